#include "ToolCommands.h"

#include <numeric>
#include <vector>

#include "DocumentJson.h"
#include "ToolArguments.h"
#include "ToolDocuments.h"
#include "ToolOutput.h"
#include "document/CommaDelimitedExport.h"
#include "document/KvrDoc.h"
#include "document/PlainCsvExport.h"
#include "document/ShownReadings.h"
#include "document/Logbook.h"
#include "document/Statistics.h"
#include "document/TextExport.h"
#include "framework/PdfPages.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "framework/WholeFile.h"
#include "graphs/GraphDoc.h"
#include "print/ReadingsPrint.h"
#include "print/LogbookPages.h"
#include "settings/ProfileKeys.h"
#include "settings/SettingsCache.h"

namespace {

// An export's bytes to standard output, or to the file -o names, written
// whole as the program writes its exports.
int Deliver(const QByteArray& bytes, const QString& output, Prompter& prompter,
            TextBytes encoding = TextBytes::Windows1252)
{
    if (output.isEmpty())
        return WriteStandardOutput(bytes, prompter, encoding) ? ToolExit::Done : ToolExit::FileFailed;
    QString reason;
    if (!WriteWholeFile(output, bytes, reason)) {
        prompter.Warning(Text(TextId::ExportWriteFailed), output + QStringLiteral(": ") + reason);
        return ToolExit::FileFailed;
    }
    return ToolExit::Done;
}

// The statistics of every reading, warning as the program does when the
// median could not be had; the report goes on without it.
StatisticsOutcome AllReadingsStatistics(const CKvrDoc& document, Prompter& prompter)
{
    const StatisticsOutcome statistics = ComputeStatistics(document, StatisticsMode::AllReadings);
    if (!statistics.MedianComputed)
        prompter.Warning(Text(TextId::MedianMemoryFailed));
    return statistics;
}

// Every reading in document order, as a list that was never sorted shows them.
std::vector<ReadingIndex> DocumentOrder(const CKvrDoc& document)
{
    std::vector<ReadingIndex> rows(document.GetReadingCount());
    std::iota(rows.begin(), rows.end(), ReadingIndex(0));
    return rows;
}

// The logbook as the program makes it with the ranges and the delimiter
// the profile holds (kvr shows no time ranges dialog), warning as the
// export does when the median could not be had.
LogbookText ProfileLogbook(const CKvrDoc& document, ToolEnvironment& environment)
{
    const ProfileStore& store = environment.settings.Store();
    bool medianComputed = true;
    LogbookText logbook =
        MakeLogbookText(document, ReadLogbookRanges(store), char(ReadDelimiter(store)), &medianComputed);
    if (!medianComputed)
        environment.prompter.Warning(Text(TextId::MedianMemoryFailed));
    return logbook;
}

// Runs `command` on the document the request names, opened as the program
// opens it; a file that does not open has had its message.
template <typename Command>
int WithDocument(ToolEnvironment& environment, const ToolRequest& request, Command command)
{
    ArgumentFileChooser chooser(QString(), environment.prompter);
    ToolDocuments documents(environment.settings, environment.prompter, chooser);
    const CKvrDoc* document = documents.OpenReadings(request.file);
    if (!document)
        return ToolExit::FileFailed;
    return command(*document);
}

} // namespace

int RunDump(ToolEnvironment& environment, const ToolRequest& request)
{
    ArgumentFileChooser chooser(QString(), environment.prompter);
    ToolDocuments documents(environment.settings, environment.prompter, chooser);
    const Document* document = documents.OpenDocument(request.file);
    QByteArray json;
    if (const auto* readings = dynamic_cast<const CKvrDoc*>(document))
        json = DocumentToJson(*readings);
    else if (const auto* graph = dynamic_cast<const CGraphDoc*>(document))
        json = GraphToJson(*graph);
    else
        return ToolExit::FileFailed;
    return WriteStandardOutput(json, environment.prompter) ? ToolExit::Done : ToolExit::FileFailed;
}

int RunStats(ToolEnvironment& environment, const ToolRequest& request)
{
    return WithDocument(environment, request, [&](const CKvrDoc& document) {
        const StatisticsOutcome statistics = AllReadingsStatistics(document, environment.prompter);
        QByteArray out;
        if (request.json) {
            out = StatisticsToJson(MakeShownHeader(document), statistics);
        } else {
            QString report;
            for (int n = 0; n < StatisticsLineCount; ++n)
                report += FormatStatisticsLine(document, n, statistics.Result) + u'\n';
            out = report.toUtf8();
        }
        return WriteStandardOutput(out, environment.prompter) ? ToolExit::Done : ToolExit::FileFailed;
    });
}

int RunExportCsv(ToolEnvironment& environment, const ToolRequest& request)
{
    return WithDocument(environment, request, [&](const CKvrDoc& document) {
        if (request.plain)
            return Deliver(BuildPlainCsvExport(document), request.output, environment.prompter, TextBytes::Utf8);
        const CommaExportOrder order = request.oldestFirst ? CommaExportOrder::OldestFirst : CommaExportOrder::NewestFirst;
        return Deliver(BuildCommaDelimitedExport(document, order), request.output, environment.prompter);
    });
}

int RunExportText(ToolEnvironment& environment, const ToolRequest& request)
{
    return WithDocument(environment, request, [&](const CKvrDoc& document) {
        // Without a list to sort them, the rows are the readings in document order.
        const StatisticsResult statistics = AllReadingsStatistics(document, environment.prompter).Result;
        return Deliver(BuildTextExport(document, DocumentOrder(document), statistics), request.output,
                       environment.prompter);
    });
}

int RunLogbook(ToolEnvironment& environment, const ToolRequest& request)
{
    return WithDocument(environment, request, [&](const CKvrDoc& document) {
        return Deliver(BuildLogbookExport(ProfileLogbook(document, environment)), request.output, environment.prompter);
    });
}

namespace {
// A PDF file written whole; a failed write tells the reason once.
int WritePrint(PagedDocument& pages, const ToolRequest& request, Prompter& prompter)
{
    QString reason;
    if (!WritePdfPages(pages, request.output, reason)) {
        prompter.Warning(Text(TextId::PrintPdfWriteFailed), request.output + QStringLiteral(": ") + reason);
        return ToolExit::FileFailed;
    }
    return ToolExit::Done;
}
} // namespace

int RunPrint(ToolEnvironment& environment, const ToolRequest& request)
{
    return WithDocument(environment, request, [&](const CKvrDoc& document) {
        if (request.logbook) {
            LogbookPages pages(ProfileLogbook(document, environment));
            NameLogbookPages(pages, document.GetTitle());
            return WritePrint(pages, request, environment.prompter);
        }
        // No list: the rows in document order, none of them selected; the
        // profile's choice would ask, and kvr asks nothing.
        const std::vector<ReadingIndex> rows = DocumentOrder(document);
        const int32_t choice = int32_t(request.selectedNone ? PrintChoice::SelectedReadings : PrintChoice::AllReadings);
        ReadingsPrint print(MakeReadingsReport(document, rows, std::vector<bool>(rows.size(), false)), choice,
                            environment.prompter);
        print.SetName(document.GetTitle());
        return WritePrint(print, request, environment.prompter);
    });
}
