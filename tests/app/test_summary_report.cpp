// "Summary Report..." in a readings window: the period dialog opening on the
// default period, its refusal of a reversed period, the page in the preview,
// and a document without readings.
#include <QtTest>

#include <QDateEdit>

#include "app/AppFixture.h"
#include "dialogs/SummaryPeriodDlg.h"
#include "resources/CommandIds.h"
#include "support/PdfText.h"

namespace {
// A download that the meter answered with no readings at all.
class EmptyDownload : public DownloadRunner
{
public:
    int RunDownload(CKvrDoc& document) override
    {
        document.AllocateRecords(0);
        document.CompleteDownload(QDateTime(QDate(2024, 3, 5), QTime(14, 6)));
        return 1;
    }
};

// Runs the command; while the period dialog is open, `act` gets it.
bool WithPeriodDialog(AppFixture& f, const std::function<void(CSummaryPeriodDlg&)>& act)
{
    return WithModalDialog(f, CommandId::SummaryReport, act).seen;
}

} // namespace

class TestSummaryReport : public QObject
{
    Q_OBJECT

private slots:
    void previewOfTheChosenPeriod()
    {
        AppFixture f;
        QVERIFY(f.Start({TestFile("two-readings.kvr")}));
        QVERIFY(f.Frame().IsCommandEnabled(CommandId::SummaryReport));
        f.prompter.messages.clear(); // the disclaimer
        const bool seen = WithPeriodDialog(f, [](CSummaryPeriodDlg& dialog) {
            // The 14 days ending on the newest reading's day, month first as the document shows dates.
            QCOMPARE(dialog.FromEdit()->date(), QDate(2000, 3, 2));
            QCOMPARE(dialog.ToEdit()->date(), QDate(2000, 3, 15));
            QCOMPARE(dialog.FromEdit()->displayFormat(), QStringLiteral("MM-dd-yyyy"));
            dialog.FromEdit()->setDate(QDate(2000, 3, 15));
            dialog.accept();
        });
        QVERIFY(seen);
        QCOMPARE(f.printing.previews, 1);
        QCOMPARE(f.printing.pageCounts, QVector<int>{1});
        // Its own name, so that its PDF file is not offered the readings print's.
        QCOMPARE(f.printing.names, QStringList{QStringLiteral("two-readings.kvr summary")});
        const QString text = PdfTextOf(f.printing.pdf, QStringLiteral("5.4"));
        QVERIFY2(text.contains(QStringLiteral("Period: 03-15-2000 to 03-15-2000 (1 day)")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Name: Müller, Ann")), qPrintable(text));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    void reversedPeriodIsRefusedAndTheDialogStays()
    {
        AppFixture f;
        QVERIFY(f.Start({TestFile("two-readings.kvr")}));
        f.prompter.messages.clear(); // the disclaimer
        bool stayed = false;
        QVERIFY(WithPeriodDialog(f, [&](CSummaryPeriodDlg& dialog) {
            dialog.ToEdit()->setDate(QDate(2000, 3, 1));
            dialog.accept();
            stayed = dialog.isVisible();
        }));
        QVERIFY(stayed);
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].text, Text(TextId::SummaryPeriodReversed));
        QCOMPARE(f.prompter.messages[0].icon, PromptIcon::Warning);
        // Cancelled afterwards: nothing is shown.
        QCOMPARE(f.printing.previews, 0);
    }

    void documentWithoutReadingsSaysSo()
    {
        AppFixture f;
        EmptyDownload empty;
        QVERIFY(f.Start({}, false));
        f.app->SetDownloadRunner(&empty);
        QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
        QVERIFY(f.Frame().ActiveDocument());
        f.prompter.messages.clear(); // the disclaimer
        QVERIFY(!WithPeriodDialog(f, [](CSummaryPeriodDlg&) {}));
        QCOMPARE(f.printing.previews, 0);
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].text, Text(TextId::SummaryNoReadings));
    }
};

QTEST_MAIN(TestSummaryReport)
#include "test_summary_report.moc"
