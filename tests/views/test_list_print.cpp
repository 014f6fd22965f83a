// Print and Print Preview of the readings list: the document hands them to
// the list, which prints its rows in their order with the rows the print
// setting chooses, through the print service, and changes nothing.
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "resources/CommandIds.h"
#include "support/PdfText.h"
#include "support/RecordingPrintService.h"
#include "views/ListFixture.h"

namespace {
// Four readings, newest first; sorted by value the rows read 4, 2, 1, 3.
std::unique_ptr<CKvrDoc> FourReadings(ReadingsFixture& f)
{
    return f.DocWith({{2, 19990413, 930, 120, 2},
                      {1, 19990412, 800, 85, 0},
                      {0, 19990411, 1745, 180, 12},
                      {6, 19990410, 2359, 40, 9}});
}

// The reading numbers the pages list, top to bottom, read back from the PDF.
QList<int> PrintedNumbers(const QByteArray& pdf)
{
    QList<int> numbers;
    for (const QString& line : PdfTextOf(pdf, QStringLiteral("6")).split(u'\n')) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        // A reading line: its number, the day, the date "MM-DD-1999".
        if (words.size() > 3 && words[2].endsWith(QStringLiteral("-1999")))
            numbers.append(words[0].toInt());
    }
    return numbers;
}

struct PrintFixture : ListFixture {
    RecordingPrintService printing;

    // The list sorted by value with the rows 1 and 3 selected (readings 2 and 3).
    void OpenSorted()
    {
        Open(FourReadings(*this));
        List().SetPrintService(&printing);
        List().SortByColumn(6);
        SelectRows({1, 3});
    }
};
} // namespace

class TestListPrint : public QObject
{
    Q_OBJECT

private slots:
    void printSettingChoosesTheRows_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("all items") << 0 << QList<bool>{} << QList<int>{4, 2, 1, 3};
        QTest::newRow("selected items") << 1 << QList<bool>{} << QList<int>{2, 3};
        QTest::newRow("asked: all") << 2 << QList<bool>{true} << QList<int>{4, 2, 1, 3};
        QTest::newRow("asked: selected") << 2 << QList<bool>{false} << QList<int>{2, 3};
    }
    void printSettingChoosesTheRows()
    {
        QFETCH(int, setting);
        QFETCH(QList<bool>, answers);
        PrintFixture f;
        f.settings.SetPrintChoice(setting);
        f.OpenSorted();
        f.prompter.answers = answers;
        for (CommandId command : {CommandId::FilePrint, CommandId::FilePrintPreview}) {
            f.prompter.answers = answers;
            QCOMPARE(f.doc->QueryCommand(command), CommandState::Enabled);
            f.doc->OnCommand(command);
            QTEST(PrintedNumbers(f.printing.pdf), "numbers");
        }
        QCOMPARE(f.printing.printDialogs.size(), 1);
        QVERIFY(f.printing.printDialogs[0].PageRange);
        QCOMPARE(f.printing.previews, 1);
        QCOMPARE(f.prompter.messages.size(), setting == 2 ? 2 : 0);
    }

    void printingChangesNothing()
    {
        PrintFixture f;
        f.settings.SetPrintChoice(1);
        f.OpenSorted();
        const std::vector<ReadingIndex> rows = f.Rows();
        f.doc->OnCommand(CommandId::FilePrint);
        f.doc->OnCommand(CommandId::FilePrintPreview);
        QCOMPARE(f.printing.starts, 2);
        QCOMPARE(f.Rows(), rows);
        QCOMPARE(f.List().SelectedReadings(), (std::vector<ReadingIndex>{1, 2}));
        QVERIFY(!f.doc->IsModified());
    }

    void withoutPrintServiceThePrintCommandsAreGreyed()
    {
        ListFixture f;
        f.Open(FourReadings(f));
        QCOMPARE(f.doc->QueryCommand(CommandId::FilePrint), CommandState::Disabled);
        QCOMPARE(f.doc->QueryCommand(CommandId::FilePrintPreview), CommandState::Disabled);
    }
};

QTEST_MAIN(TestListPrint)
#include "test_list_print.moc"
