// Each print on paper without room for one of its lines prints nothing and
// says so once (A10 with wide margins gave a thousand blank pages), in the
// program's print service and in the PDF files kvr writes.
#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "document/Logbook.h"
#include "document/ReadingsFixture.h"
#include "document/ShownReadings.h"
#include "document/SummaryFigures.h"
#include "framework/PdfPages.h"
#include "framework/PrinterService.h"
#include "framework/Text.h"
#include "print/LogbookPages.h"
#include "print/ReadingsPrint.h"
#include "print/SummaryPage.h"

namespace {
const LogbookRanges Ranges{{{630, 830}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};

enum class Kind { Readings, Logbook, Summary };

// A thousand readings, four a day.
std::unique_ptr<CKvrDoc> ThousandReadings(ReadingsFixture& f)
{
    QList<Reading> readings;
    // i / 4 numbers the day and i % 4 the reading within it, at 700, 1100, 1500 and 1900; 1500
    // lies outside all four ranges. The dates run from 31 back to 4 December and then repeat, so
    // the subtraction never leaves the month. Values go from 80 to 229.
    for (int i = 0; i < 1000; ++i)
        readings.append({uint8_t(i / 4 % 7), 20261231 - i / 4 % 28, 700 + i % 4 * 400, uint32_t(80 + i % 150), 0});
    return f.DocWith(readings);
}

// Builds a new print of the chosen kind over the whole document. Only the readings print is given
// the prompter.
std::unique_ptr<PagedDocument> PrintOf(Kind kind, const CKvrDoc& doc, Prompter& prompter)
{
    switch (kind) {
    case Kind::Readings: {
        std::vector<ReadingIndex> rows(doc.GetReadingCount());
        // Lists every reading in the document's own order.
        for (ReadingIndex r = 0; r < rows.size(); ++r)
            rows[r] = r;
        return std::make_unique<ReadingsPrint>(MakeReadingsReport(doc, rows, std::vector<bool>(rows.size(), false)), 0,
                                               prompter);
    }
    case Kind::Logbook: return std::make_unique<LogbookPages>(MakeLogbookText(doc, Ranges, '\\'));
    // The summary is built after the switch, so that the function returns a print on every path.
    case Kind::Summary: break;
    }
    const ShownReadings shown = MakeShownReadings(doc);
    return std::make_unique<SummaryDocument>(ComputeSummaryFigures(shown, DefaultSummaryPeriod(shown), Ranges),
                                             SummaryHeaderOf(shown, 20261231));
}

QPageLayout PageOf(QPageSize::PageSizeId size, double margins)
{
    return QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(margins, margins, margins, margins),
                       QPageLayout::Millimeter);
}
} // namespace

// Lets Kind be a column of the test data. It has to stand at global scope, after the enum and
// before the first use in a column.
Q_DECLARE_METATYPE(Kind)

class TestPaperTooSmall : public QObject
{
    Q_OBJECT

private slots:
    void printsNothingAndSaysSo_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QPageLayout>("page");
        QTest::addColumn<bool>("printed");
        // A10 is 26 by 37 mm, so margins of 10 mm leave 6 by 17 mm to print on.
        const QPageLayout a10 = PageOf(QPageSize::A10, 10);
        const QPageLayout a4 = PageOf(QPageSize::A4, 15);
        QTest::newRow("readings print, A10") << Kind::Readings << a10 << false;
        QTest::newRow("logbook, A10") << Kind::Logbook << a10 << false;
        QTest::newRow("summary, A10") << Kind::Summary << a10 << false;
        // The summary's figures stand side by side: an A6 page is too narrow.
        QTest::newRow("summary, A6") << Kind::Summary << PageOf(QPageSize::A6, 10) << false;
        // The A4 and Letter rows are the counterpart: the same documents must print there, so a
        // refusal is due to the paper and not to the readings.
        QTest::newRow("readings print, A4") << Kind::Readings << a4 << true;
        QTest::newRow("logbook, A4") << Kind::Logbook << a4 << true;
        QTest::newRow("summary, A4") << Kind::Summary << a4 << true;
        QTest::newRow("summary, Letter") << Kind::Summary << PageOf(QPageSize::Letter, 15) << true;
    }
    void printsNothingAndSaysSo()
    {
        QFETCH(Kind, kind);
        QFETCH(QPageLayout, page);
        QFETCH(bool, printed);
        ReadingsFixture f;
        auto doc = ThousandReadings(f);
        QTemporaryDir dir;

        // The program's print, on a PDF printer with that page.
        PrinterService service(f.prompter);
        const QString printedFile = dir.filePath(QStringLiteral("printed.pdf"));
        // The printer writes to a file in the temporary folder, so whether anything was printed
        // can be told from the file's existence.
        service.Printer().setOutputFormat(QPrinter::PdfFormat);
        service.Printer().setOutputFileName(printedFile);
        service.Printer().setPageLayout(page);
        auto print = PrintOf(kind, *doc, f.prompter);
        QCOMPARE(service.PrintWithoutDialog(nullptr, *print), printed);
        // A refused print must not leave an empty file behind.
        QCOMPARE(QFile::exists(printedFile), printed);
        // Comparing the whole list makes sure that the message comes once and not once for each
        // page or line.
        QCOMPARE(f.prompter.Texts(), printed ? QStringList() : QStringList{Text(TextId::PrintPageTooSmall)});

        // kvr's PDF file.
        const QString written = dir.filePath(QStringLiteral("written.pdf"));
        QString reason;
        // A second print is built, so nothing the first run left in its object can affect this
        // one. The temporary lives until the call has returned.
        QCOMPARE(WritePdfPages(*PrintOf(kind, *doc, f.prompter), written, reason, page), printed);
        QCOMPARE(QFile::exists(written), printed);
        // Here the refusal comes back as a reason for the caller, with a text of its own, and a
        // successful write leaves the reason empty.
        QCOMPARE(reason, printed ? QString() : Text(TextId::PdfPageTooSmall));
    }
};

// QPrinter needs an application object, so it is made before the tests run.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TestPaperTooSmall test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_paper_too_small.moc"
