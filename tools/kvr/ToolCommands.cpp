#include "ToolCommands.h"

#include <numeric>
#include <vector>

#include "DocumentJson.h"
#include "ToolArguments.h"
#include "ToolDocuments.h"
#include "ToolOutput.h"
#include "document/CommaDelimitedExport.h"
#include "document/KvrDoc.h"
#include "document/Logbook.h"
#include "document/Statistics.h"
#include "document/TextExport.h"
#include "framework/PdfPages.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "framework/WholeFile.h"
#include "graphs/GraphDoc.h"
#include "print/LogbookPages.h"
#include "settings/ProfileKeys.h"
#include "settings/SettingsCache.h"

namespace {

// An export's bytes to standard output, or to the file -o names, written
// whole as the program writes its exports.
int Deliver(const QByteArray& bytes, const QString& output, Prompter& prompter)
{
    if (output.isEmpty())
        return WriteStandardOutput(bytes, prompter) ? ToolExit::Done : ToolExit::FileFailed;
    QString reason;
    if (!WriteWholeFile(output, bytes, reason)) {
        prompter.Warning(Text(TextId::ExportWriteFailed), output + QStringLiteral(": ") + reason);
        return ToolExit::FileFailed;
    }
    return ToolExit::Done;
}

// The statistics of every reading, warning as the program does when the
// median could not be had; the report goes on without it.
StatisticsResult AllReadingsStatistics(const CKvrDoc& document, Prompter& prompter)
{
    const StatisticsOutcome statistics = ComputeStatistics(document, StatisticsMode::AllReadings);
    if (!statistics.MedianComputed)
        prompter.Warning(Text(TextId::MedianMemoryFailed));
    return statistics.Result;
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
        const StatisticsResult result = AllReadingsStatistics(document, environment.prompter);
        QString report;
        for (int n = 0; n < StatisticsLineCount; ++n)
            report += FormatStatisticsLine(document, n, result) + u'\n';
        return WriteStandardOutput(report.toUtf8(), environment.prompter) ? ToolExit::Done : ToolExit::FileFailed;
    });
}

int RunExportCsv(ToolEnvironment& environment, const ToolRequest& request)
{
    return WithDocument(environment, request, [&](const CKvrDoc& document) {
        const CommaExportOrder order = request.oldestFirst ? CommaExportOrder::OldestFirst : CommaExportOrder::NewestFirst;
        return Deliver(BuildCommaDelimitedExport(document, order), request.output, environment.prompter);
    });
}

int RunExportText(ToolEnvironment& environment, const ToolRequest& request)
{
    return WithDocument(environment, request, [&](const CKvrDoc& document) {
        // Without a list to sort them, the rows are the readings in document order.
        std::vector<ReadingIndex> rows(document.GetReadingCount());
        std::iota(rows.begin(), rows.end(), ReadingIndex(0));
        const StatisticsResult statistics = AllReadingsStatistics(document, environment.prompter);
        return Deliver(BuildTextExport(document, rows, statistics), request.output, environment.prompter);
    });
}

int RunLogbook(ToolEnvironment& environment, const ToolRequest& request)
{
    return WithDocument(environment, request, [&](const CKvrDoc& document) {
        return Deliver(BuildLogbookExport(ProfileLogbook(document, environment)), request.output, environment.prompter);
    });
}

int RunPrintLogbook(ToolEnvironment& environment, const ToolRequest& request)
{
    return WithDocument(environment, request, [&](const CKvrDoc& document) {
        LogbookPages pages(ProfileLogbook(document, environment));
        QString reason;
        if (!WritePdfPages(pages, request.output, reason)) {
            environment.prompter.Warning(Text(TextId::ExportWriteFailed),
                                         request.output + QStringLiteral(": ") + reason);
            return int(ToolExit::FileFailed);
        }
        return int(ToolExit::Done);
    });
}
