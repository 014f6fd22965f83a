// The readings report as a print job: the print choice taken from the
// setting or asked once per print and per preview before anything is laid
// out, and a real print to PDF whose columns line up when read back.
#include <QFontInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

#include "document/ReadingsFixture.h"
#include "framework/PdfPages.h"
#include "framework/Text.h"
#include "print/ReadingsPrint.h"
#include "resources/StringTable.h"
#include "support/PdfText.h"
#include "support/RecordingPrintService.h"

namespace {
// Answers as scripted and notes how many layouts the service had made when
// it was asked.
class WatchingPrompter : public ScriptedPrompter
{
public:
    explicit WatchingPrompter(const RecordingPrintService& service) : m_service(service) {}
    bool AskYesNo(const QString& text, PromptIcon icon, bool beep) override
    {
        // The count is taken before the base class answers, so the entry shows the state at the
        // moment of the question. The service's pageCounts gets one entry per layout, which makes
        // its size the number of layouts so far.
        layoutsWhenAsked.append(int(m_service.pageCounts.size()));
        return ScriptedPrompter::AskYesNo(text, icon, beep);
    }
    QList<int> layoutsWhenAsked;

private:
    // Held by reference, so the service must outlive the prompter; the test declares the service
    // first for that.
    const RecordingPrintService& m_service;
};

// Two readings, the first of them selected, the second over the meter's range.
ReadingsReport TwoReadings(ReadingsFixture& f, std::unique_ptr<CKvrDoc>& doc)
{
    // The caller keeps the document through its own pointer. The first reading is a Tuesday with
    // 120 mg/dL and event 2, printed as TUE, 120.0 and Pre Breakfast; the second, a Monday, has
    // the stored value 0, which prints as HIGH.
    doc = f.DocWith({{2, 19990413, 930, 120, 2}, {1, 19990412, 1745, 0, 0}});
    // The two lists run in parallel: row 0 goes with true and is selected, row 1 goes with false.
    return MakeReadingsReport(*doc, {0, 1}, {true, false});
}

// Gives an empty string when no line contains the text, and the first such line when several do.
QString LineWith(const QStringList& lines, const QString& text)
{
    return lines.filter(text).value(0);
}
} // namespace

class TestReadingsPrint : public QObject
{
    Q_OBJECT

private slots:
    void promptForChoiceAsksOncePerPrintAndPreview()
    {
        ReadingsFixture f;
        std::unique_ptr<CKvrDoc> doc;
        RecordingPrintService service;
        WatchingPrompter prompter(service);
        // The answers are used up in order: the preview takes false, which means the selected
        // readings, and the print takes true, which means all of them. The setting 2 passed below
        // is the one that leads to a question.
        prompter.answers = {false, true};
        ReadingsPrint print(TwoReadings(f, doc), 2, prompter);

        service.Preview(nullptr, print);
        QCOMPARE(print.Choice(), PrintChoice::SelectedReadings);
        service.Print(nullptr, print, PrintChoices{});
        QCOMPARE(print.Choice(), PrintChoice::AllReadings);

        QCOMPARE(prompter.messages.size(), 2);
        for (const ScriptedPrompter::Message& message : prompter.messages) {
            QCOMPARE(message.text, Text(TextId::PrintAllQuestion));
            QCOMPARE(message.icon, PromptIcon::Question);
            QVERIFY(message.question);
        }
        // Each time before the pages were laid out.
        QCOMPARE(prompter.layoutsWhenAsked, (QList<int>{0, 1}));
        // No plan is left behind once both jobs are over.
        QVERIFY(!print.Plan().has_value());
    }

    void cancelledPrintDialogAsksNothing()
    {
        ReadingsFixture f;
        std::unique_ptr<CKvrDoc> doc;
        RecordingPrintService service;
        // The service then acts as if the user had cancelled the dialog, and Print returns false.
        // The question must come after that point, or a cancelled print would still bother the
        // user.
        service.accept = false;
        ScriptedPrompter prompter;
        ReadingsPrint print(TwoReadings(f, doc), 2, prompter);
        QVERIFY(!service.Print(nullptr, print, PrintChoices{}));
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(service.pageCounts.isEmpty());
    }

    void settingChoosesWithoutAsking_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<PrintChoice>("choice");
        QTest::newRow("all items") << 0 << PrintChoice::AllReadings;
        QTest::newRow("selected items") << 1 << PrintChoice::SelectedReadings;
        // An unknown number falls back to all readings, and it does so silently: the prompter has
        // no message afterwards.
        QTest::newRow("a number of no meaning") << 7 << PrintChoice::AllReadings;
    }
    void settingChoosesWithoutAsking()
    {
        QFETCH(int, setting);
        ReadingsFixture f;
        std::unique_ptr<CKvrDoc> doc;
        RecordingPrintService service;
        ScriptedPrompter prompter;
        ReadingsPrint print(TwoReadings(f, doc), setting, prompter);
        service.Preview(nullptr, print);
        QTEST(print.Choice(), "choice");
        QVERIFY(prompter.messages.isEmpty());
        // One entry for the one preview, and its value 1 is the number of pages.
        QCOMPARE(service.pageCounts, QVector<int>{1});
    }

    void pdfColumnsLineUp()
    {
        QFont courier(QStringLiteral("Courier New"));
        courier.setStyleHint(QFont::TypeWriter);
        // The column checks below compare character positions, which needs a fixed-pitch font. A
        // machine that resolves the family differently stops here rather than at a puzzling column
        // mismatch.
        QCOMPARE(QFontInfo(courier).family(), QStringLiteral("Liberation Mono"));

        ReadingsFixture f;
        std::unique_ptr<CKvrDoc> doc;
        ReadingsReport report = TwoReadings(f, doc);
        report.Title = QStringLiteral("Readings of April");
        ScriptedPrompter prompter;
        // Setting 0 prints all readings, so the unselected HIGH row is on the page too. The title
        // has to be set before this line, as the report is moved from here on.
        ReadingsPrint print(std::move(report), 0, prompter);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("report.pdf"));
        QString reason;
        QVERIFY2(WritePdfPages(print, path, reason), qPrintable(reason));

        const QStringList lines = PdfText(path, QStringLiteral("6")).split(u'\n');
        const QString header = LineWith(lines, QStringLiteral("Readings of April"));
        const QString columns = LineWith(lines, QStringLiteral("Event/Insulin Type"));
        const QString first = LineWith(lines, QStringLiteral("Pre Breakfast"));
        const QString high = LineWith(lines, QStringLiteral("HIGH"));
        // Missing lines must stop the test here: indexOf gives -1 on an empty string, and two such
        // results would compare as equal.
        QVERIFY2(!header.isEmpty() && !columns.isEmpty() && !first.isEmpty() && !high.isEmpty(),
                 qPrintable(lines.join(u'\n')));
        // The text read back may have blanks before the margin, so positions are measured from
        // this column and not from 0.
        const qsizetype left = header.indexOf(QStringLiteral("Readings"));
        // The page text ends the 81-character line.
        QCOMPARE(header.indexOf(QStringLiteral("Page 1")) + 6 - left, 81);
        // Shows that the blanks are really there: the title has 17 characters and the page text 6,
        // which leaves 81 - 17 - 6 = 58 blanks between them.
        QVERIFY(header.indexOf(QStringLiteral("April")) < header.indexOf(QStringLiteral("Page 1")) - 40);
        // Every line starts at the left margin, and the values stand under their captions.
        QCOMPARE(first.indexOf(QStringLiteral("  1      TUE")), left);
        // The caption line starts with one blank before "No.", hence the 1 taken off.
        QCOMPARE(columns.indexOf(QStringLiteral("No.")) - 1, left);
        QCOMPARE(first.indexOf(QStringLiteral("TUE")), columns.indexOf(QStringLiteral("DOW")));
        QCOMPARE(first.indexOf(QStringLiteral("04-13-1999")), columns.indexOf(QStringLiteral("MM-DD-YYYY")));
        QCOMPARE(first.indexOf(QStringLiteral("AM  9:30")), columns.indexOf(QStringLiteral("Time")));
        QCOMPARE(first.indexOf(QStringLiteral("120.0")), columns.indexOf(QStringLiteral("mg/dL")));
        QCOMPARE(high.indexOf(QStringLiteral("MON")), columns.indexOf(QStringLiteral("DOW")));
        // Both rows must reach the event column at the same place, although one shows HIGH where
        // the other shows a number.
        QCOMPARE(high.indexOf(QStringLiteral("0 )  None")), first.indexOf(QStringLiteral("2 )  Pre Breakfast")));
        // A missing line gives -1 here, which can't equal left, so it fails as well.
        QCOMPARE(LineWith(lines, QStringLiteral("Meter serial number:")).indexOf(QStringLiteral("Meter")), left);
    }
};

// A main of its own creates the QGuiApplication first, since Qt's font classes need one.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    TestReadingsPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_readings_print.moc"
