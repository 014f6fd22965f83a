/*
 * Prints a small two-page document to a real PDF and reads the text back to check pages and
 * columns. The document measures its font on the device in Begin and places its texts from those
 * sizes in PrintPage, so Begin has to run first. Other tests check which font really serves as
 * Courier New, and that a missing folder gives a reason and no file.
 */
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "framework/PageDrawing.h"
#include "framework/PagedDocument.h"
#include "framework/PdfPages.h"
#include "support/PdfText.h"

namespace {
const PageFont CourierFont{QStringLiteral("Courier New"), 0, false};

// Two pages of two columns each, at the positions a text printer uses.
class TwoPages : public PagedDocument
{
public:
    int begins = 0;
    int ends = 0;
    int lineHeight = 0;
    int Begin(QPaintDevice& device) override
    {
        ++begins;
        font = CourierFont;
        // Ten points in device pixels, at 72 points to the inch: 1200 dots per inch give 12000 /
        // 72 = 166, the fraction dropped.
        font.PixelHeight = device.logicalDpiY() * 10 / 72;
        lineHeight = LineHeight(font, device);
        // The second column starts where ten characters end, which the PDF test later counts in
        // the text.
        columnX = TextWidth(font, device, QStringLiteral("0123456789"));
        return 2;
    }
    void PrintPage(QPainter& painter, int page) override
    {
        PageLayout layout;
        layout.Fonts = {font};
        layout.Texts.push_back({0, 2 * lineHeight, QStringLiteral("PAGE%1").arg(page)});
        layout.Texts.push_back({columnX, 3 * lineHeight, QStringLiteral("right")});
        layout.Lines.push_back({0, 4 * lineHeight, columnX, 4 * lineHeight});
        DrawPageLayout(painter, layout);
    }
    void End() override { ++ends; }

private:
    PageFont font;
    int columnX = 0;
};

} // namespace

class PageDrawingTest : public QObject
{
    Q_OBJECT
private slots:
    // Without Liberation Mono the columns of every text print would drift.
    void CourierNewHasCourierMetrics()
    {
        QFont font(CourierFont.Family);
        font.setStyleHint(QFont::TypeWriter);
        // QFontInfo names the font actually found, while QFont would only repeat the family asked
        // for.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Mono"));
    }

    void PdfHoldsEveryPageAndColumn()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("pages.pdf"));
        TwoPages document;
        QString reason;
        QVERIFY2(WritePdfPages(document, path, reason), qPrintable(reason));
        QCOMPARE(document.begins, 1);
        QCOMPARE(document.ends, 1);
        QVERIFY(document.lineHeight > 0);
        const QStringList pages = PdfText(path, QStringLiteral("6")).split(QLatin1Char('\f'));
        // At least two: a form feed after the last page would leave one more, empty piece.
        QVERIFY(pages.size() >= 2);
        QVERIFY(pages[0].contains(QStringLiteral("PAGE1")));
        QVERIFY(pages[1].contains(QStringLiteral("PAGE2")));
        // The second text starts where ten characters of the first font end.
        const QStringList lines = pages[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString right = lines.filter(QStringLiteral("right")).value(0);
        const QString first = lines.filter(QStringLiteral("PAGE1")).value(0);
        // The two texts stand on different lines, so taking the difference of their positions
        // cancels a shared left margin.
        QCOMPARE(right.indexOf(QStringLiteral("right")) - first.indexOf(QStringLiteral("PAGE1")), 10);
    }

    void UnwritableFolderFailsWithReasonAndNoFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("missing/pages.pdf"));
        TwoPages document;
        QString reason;
        QVERIFY(!WritePdfPages(document, path, reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

int main(int argc, char* argv[])
{
    // Fonts need a QGuiApplication, so it exists before the tests run.
    QGuiApplication application(argc, argv);
    PageDrawingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_page_drawing.moc"
