/*
 * Runs the export commands, each of which asks for a file, builds the whole content in memory,
 * writes it in one go and reports the outcome. An empty path from the chooser ends a command
 * without a message. Builders that need statistics can report a missing median, which warns the
 * user but does not stop the export.
 */
#include "document/ExportCommands.h"

#include "document/KvrDoc.h"
#include "document/PlainCsvExport.h"
#include "document/Statistics.h"
#include "document/TextExport.h"
#include "framework/FileChooser.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "framework/WholeFile.h"

namespace {
// The shared last step of every export: success is announced as well as failure, and a failure
// shows the reason passed back by WriteWholeFile.
void WriteAndReport(const QString& path, const QByteArray& bytes, Prompter& prompter)
{
    QString reason;
    if (WriteWholeFile(path, bytes, reason))
        prompter.Information(Text(TextId::ExportSucceeded));
    else
        prompter.Warning(Text(TextId::ExportWriteFailed), reason);
}

QString ChooseFile(FileChooser& chooser, TextId filterText, const QString& defaultSuffix = QString())
{
    return chooser.ChooseFileToSave(QString(), QString(), ParseFileFilters(Text(filterText)), defaultSuffix);
}
} // namespace

void RunCommaDelimitedExport(const CKvrDoc& document, CommaExportOrder order, FileChooser& chooser,
                             Prompter& prompter)
{
    // Asked before the content is built, so a cancelled choice costs no work.
    const QString path = ChooseFile(chooser, TextId::CommaExportFilter);
    if (path.isEmpty())
        return;
    WriteAndReport(path, BuildCommaDelimitedExport(document, order), prompter);
}

void RunTextExport(const CKvrDoc& document, const std::vector<ReadingIndex>& rows, FileChooser& chooser,
                   Prompter& prompter)
{
    const QString path = ChooseFile(chooser, TextId::TextExportFilter);
    if (path.isEmpty())
        return;
    // Computed from the document in AllReadings mode, independently of rows, which go to
    // BuildTextExport on their own.
    const StatisticsOutcome statistics = ComputeStatistics(document, StatisticsMode::AllReadings);
    if (!statistics.MedianComputed)
        prompter.Warning(Text(TextId::MedianMemoryFailed));
    WriteAndReport(path, BuildTextExport(document, rows, statistics.Result), prompter);
}

void RunPlainCsvExport(const CKvrDoc& document, FileChooser& chooser, Prompter& prompter)
{
    // The one export here that passes a default suffix to the chooser.
    const QString path = ChooseFile(chooser, TextId::PlainCsvExportFilter, QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    WriteAndReport(path, BuildPlainCsvExport(document), prompter);
}

// Asks for the ranges first and the file second; giving up at either question writes no file.
void RunLogbookExport(CKvrDoc& document, const LogbookRangesQuestion& askRanges, const ProfileStore& store,
                      FileChooser& chooser, Prompter& prompter)
{
    const std::optional<LogbookRanges> ranges = askRanges();
    if (!ranges)
        return;
    // Has to come before GetLogbookDelimiter is read below. It runs ahead of the file question, so
    // it has taken effect even when no file is then chosen.
    TakeLogbookDelimiter(document, store);
    const QString path = ChooseFile(chooser, TextId::LogbookFilter);
    if (path.isEmpty())
        return;
    // Starts as true, and MakeLogbookText gets its address to report a median it could not
    // compute.
    bool medianComputed = true;
    const LogbookText logbook = MakeLogbookText(document, *ranges, document.GetLogbookDelimiter(), &medianComputed);
    if (!medianComputed)
        prompter.Warning(Text(TextId::MedianMemoryFailed));
    WriteAndReport(path, BuildLogbookExport(logbook), prompter);
}
