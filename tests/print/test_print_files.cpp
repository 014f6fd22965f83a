// What each print offers in the print dialog when it goes to a PDF file (a
// file of its own: the readings print, the logbook and the summary of one
// document beside each other), and the title its PDF file carries.
#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "document/Logbook.h"
#include "document/ReadingsFixture.h"
#include "document/ShownReadings.h"
#include "document/SummaryFigures.h"
#include "framework/PdfPages.h"
#include "framework/PrintJob.h"
#include "framework/PrinterService.h"
#include "print/LogbookPages.h"
#include "print/LogbookPrint.h"
#include "print/ReadingsPrint.h"
#include "print/SummaryPage.h"
#include "support/PdfText.h"
#include "support/ScriptedRangesQuestion.h"

namespace {
const LogbookRanges Ranges{{{630, 830}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};

// Notes in `offered` the file the next print dialog offers; the dialog is
// then cancelled.
void OfferedByTheNextDialog(QString& offered)
{
    offered = QStringLiteral("(no print dialog)");
    QTimer::singleShot(0, [&offered] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            offered = file->text();
        dialog->reject();
    });
}

std::unique_ptr<CKvrDoc> Titled(ReadingsFixture& f, const QString& title)
{
    auto doc = f.DocWith({{2, 19990413, 930, 120, 2}, {1, 19990412, 1745, 140, 0}});
    doc->SetTitle(title);
    return doc;
}

SummaryDocument SummaryOf(const CKvrDoc& doc)
{
    const ShownReadings shown = MakeShownReadings(doc);
    SummaryDocument summary(ComputeSummaryFigures(shown, DefaultSummaryPeriod(shown), Ranges),
                            SummaryHeaderOf(shown, 19990414));
    NameSummaryPage(summary, doc.GetTitle());
    return summary;
}
} // namespace

class TestPrintFiles : public QObject
{
    Q_OBJECT

private slots:
    // The three prints of one document, one after the other on the
    // program's one printer, each offered in the folder of the last file.
    void eachPrintOffersItsOwnFile_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("stem");
        QTest::newRow("a saved document") << "readings.kvr"
                                          << "readings";
        QTest::newRow("a download's title") << "(KV0000001)[12-22-2026]"
                                            << "(KV0000001)[12-22-2026]";
        QTest::newRow("a dot that is no extension") << "J. Doe"
                                                    << "J. Doe";
    }
    void eachPrintOffersItsOwnFile()
    {
        QFETCH(QString, title);
        QFETCH(QString, stem);
        ReadingsFixture f;
        auto doc = Titled(f, title);
        PrinterService service(f.prompter);
        QTemporaryDir folder;
        service.Printer().setOutputFormat(QPrinter::PdfFormat);
        service.Printer().setOutputFileName(folder.filePath(QStringLiteral("last.pdf")));

        ReadingsPrint print(MakeReadingsReport(*doc, {0, 1}, {false, false}), 0, f.prompter);
        print.SetName(doc->GetTitle()); // as the readings list names it
        QString readingsFile;
        OfferedByTheNextDialog(readingsFile);
        QVERIFY(!service.Print(nullptr, print, PrintChoices{}));
        QCOMPARE(readingsFile, folder.filePath(stem + QStringLiteral(".pdf")));

        ScriptedRangesQuestion ranges{Ranges};
        QString logbookFile;
        OfferedByTheNextDialog(logbookFile);
        RunLogbookPrint(*doc, ranges.Question(), f.store, service, nullptr);
        QCOMPARE(logbookFile, folder.filePath(stem + QStringLiteral("-logbook.pdf")));

        SummaryDocument summary = SummaryOf(*doc);
        QString summaryFile;
        OfferedByTheNextDialog(summaryFile);
        QVERIFY(!service.Print(nullptr, summary, PrintChoices{}));
        QCOMPARE(summaryFile, folder.filePath(stem + QStringLiteral("-summary.pdf")));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // The first print of a run, before any PDF file, names its file too
    // (Qt's dialog offered a folder, or the job's name cut at its last dot).
    void firstPrintOffersAFileInTheHomeFolder()
    {
        ReadingsFixture f;
        auto doc = Titled(f, QStringLiteral("readings.kvr"));
        PrinterService service(f.prompter);
        service.Printer().setOutputFormat(QPrinter::PdfFormat);
        service.Printer().setOutputFileName(QString());
        QTemporaryDir elsewhere;
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        QString offered;
        OfferedByTheNextDialog(offered);
        ScriptedRangesQuestion ranges{Ranges};
        RunLogbookPrint(*doc, ranges.Question(), f.store, service, nullptr);
        QDir::setCurrent(current);
        QCOMPARE(offered, QDir::home().filePath(QStringLiteral("readings-logbook.pdf")));
    }

    // The logbook's dialog offers no range; one given all the same (a page
    // of a preview, a printer set up so) is printed, not every page.
    void logbookPrintsTheRangeGiven()
    {
        ReadingsFixture f;
        QList<Reading> readings;
        for (int day = 0; day < 300; ++day)
            readings.append({uint8_t(day % 7), 20261231 - day % 28 - day / 28 * 100, 700, uint32_t(100 + day), 0});
        auto doc = f.DocWith(readings);
        LogbookPages pages(MakeLogbookText(*doc, Ranges, '\\'));
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("logbook.pdf")));
        printer.setPageLayout(DefaultPageLayout());
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        const PrintJobResult result = RunPrintJob(printer, pages);
        QCOMPARE(int(result.kind), int(PrintJobResult::Kind::Printed));
        QVERIFY(result.pageCount > 3);
        const QStringList printed = PdfText(printer.outputFileName()).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(printed.size(), 1);
        const std::vector<QString> lines = LogbookPrintLines(MakeLogbookText(*doc, Ranges, '\\'));
        // Page 2 begins with line L of the logbook: each day here is one line
        // and its dash line, and a day cell (day and date) opens each.
        size_t first = size_t(pages.LinesPerPage());
        if (lines[first].startsWith(u'-'))
            ++first;
        QVERIFY2(printed[0].contains(lines[first].left(12)), qPrintable(lines[first] + u'\n' + printed[0]));
        QVERIFY(!printed[0].contains(QStringLiteral("Meter serial number")));
    }

    // A PDF file is titled after what it holds, in the program and in kvr.
    void pdfFileTitledAfterItsDocument()
    {
        ReadingsFixture f;
        auto doc = Titled(f, QStringLiteral("readings.kvr"));
        LogbookPages pages(MakeLogbookText(*doc, Ranges, '\\'));
        NameLogbookPages(pages, doc->GetTitle());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("logbook.pdf"));
        QString reason;
        QVERIFY2(WritePdfPages(pages, path, reason), qPrintable(reason));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        QVERIFY(info.waitForFinished(-1));
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Title: +readings.kvr logbook\n"))), qPrintable(text));
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TestPrintFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_print_files.moc"
