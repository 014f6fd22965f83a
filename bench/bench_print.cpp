// The prints of a meter's worth of readings (1,000,000): the summary as
// `kvr summary` makes it, against writing its one page alone; the print
// preview of the readings, against printing the same pages to a PDF file.
#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include "BenchReadings.h"
#include "BenchTiming.h"
#include "document/Logbook.h"
#include "document/ShownReadings.h"
#include "document/SummaryFigures.h"
#include "framework/DocumentFile.h"
#include "framework/PdfPages.h"
#include "framework/PrinterService.h"
#include "print/ReadingsPrint.h"
#include "print/SummaryPage.h"

namespace {
constexpr uint32_t MeterWorth = 1000000;
// A preview of this many readings takes seconds a run.
constexpr int PreviewRuns = 5;
constexpr int32_t MadeDate = 20240101;

// Closes the preview as soon as it is up: it has been laid out by then.
void ClosePreviewOnceShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QPrintPreviewDialog*>(widget) && widget->isVisible())
            widget->close();
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::FilledDocument filled(MeterWorth);
    CKvrDoc& doc = filled.doc;
    const QString pdf = filled.dir.filePath(QStringLiteral("out.pdf"));
    const LogbookRanges ranges = ReadLogbookRanges(filled.store);
    std::printf("%u readings\n", unsigned(doc.GetReadingCount()));

    // What `kvr summary` does once the file is open: the snapshot, the
    // period, the figures and the page, written to a PDF file.
    QString reason;
    const auto summaryOf = [&](int32_t from, int32_t to) {
        const ShownReadings readings = MakeShownReadings(doc);
        const SummaryPeriod period = ChosenSummaryPeriod(readings, from, to);
        SummaryDocument summary(ComputeSummaryFigures(readings, period, ranges), SummaryHeaderOf(readings, MadeDate));
        NameSummaryPage(summary, doc.GetTitle());
        WritePdfPages(summary, pdf, reason);
    };
    // The same page with its figures made beforehand: the PDF alone.
    std::unique_ptr<SummaryDocument> page;
    const auto pageOf = [&](int32_t from, int32_t to) {
        const ShownReadings readings = MakeShownReadings(doc);
        const SummaryPeriod period = ChosenSummaryPeriod(readings, from, to);
        page = std::make_unique<SummaryDocument>(ComputeSummaryFigures(readings, period, ranges),
                                                 SummaryHeaderOf(readings, MadeDate));
        NameSummaryPage(*page, doc.GetTitle());
    };
    const auto writePage = [&] { WritePdfPages(*page, pdf, reason); };
    // Every reading (the file's readings lie between 1990 and 2019), and
    // the default 14 days.
    bench::Report("kvr summary, every reading", "its page alone to PDF",
                  bench::Measure(
                      {}, [&] { summaryOf(19900101, 20191231); }, [&] { pageOf(19900101, 20191231); }, writePage),
                  3.0);
    bench::Report("kvr summary, the last 14 days", "its page alone to PDF",
                  bench::Measure(
                      {}, [&] { summaryOf(0, 0); }, [&] { pageOf(0, 0); }, writePage),
                  3.0);

    // The program as a user runs it, file and all, against the same program
    // making the one-page summary of a file of 100 readings.
    const QString kvr = QStringLiteral(KVR_BINARY_DIR "/tools/kvr/kvr");
    const QString large = filled.dir.filePath(QStringLiteral("large.kvr"));
    const QString small = filled.dir.filePath(QStringLiteral("small.kvr"));
    bench::FilledDocument few(100);
    if (QFile::exists(kvr) && SaveDocumentFile(doc, large).Ok() && SaveDocumentFile(few.doc, small).Ok()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), filled.dir.path());
        const auto run = [&](const QString& file) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(kvr, {QStringLiteral("summary"), file, QStringLiteral("-o"), pdf, QStringLiteral("--from"),
                                QStringLiteral("1990-01-01"), QStringLiteral("--to"), QStringLiteral("2019-12-31")});
            process.waitForFinished(-1);
        };
        bench::Report("kvr summary, the program", "kvr summary of 100 readings",
                      bench::Measure(
                          {}, [&] { run(large); }, {}, [&] { run(small); }));
    }

    // The preview of every reading, until its window is shown, against the
    // same pages printed to a PDF file.
    PrinterService printing(filled.prompter);
    std::vector<ReadingIndex> rows(doc.GetReadingCount());
    for (ReadingIndex r = 0; r < rows.size(); ++r)
        rows[r] = r;
    ReadingsPrint readings(MakeReadingsReport(doc, rows, std::vector<bool>(rows.size())), 0, filled.prompter);
    // Asked often, not once: its progress takes events while it lays out.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, &ClosePreviewOnceShown);
    const auto preview = [&] {
        closer.start();
        printing.Preview(nullptr, readings);
        closer.stop();
    };
    const auto printToPdf = [&] { WritePdfPages(readings, pdf, reason); };
    bench::Report("print preview of every reading", "the same pages to PDF",
                  bench::Measure({}, preview, {}, printToPdf, PreviewRuns));
    return 0;
}
