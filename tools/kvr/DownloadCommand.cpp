#include <QFile>
#include <QFileInfo>

#include "TerminalMonitor.h"
#include "ToolArguments.h"
#include "ToolCommands.h"
#include "ToolDocuments.h"
#include "ToolHistory.h"
#include "ToolOutput.h"
#include "document/DownloadRunner.h"
#include "document/KvrDoc.h"
#include "framework/Document.h"
#include "framework/DocumentTemplate.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "history/HistoryDocument.h"
#include "meter/link/DownloadTypeChooser.h"
#include "meter/link/EventLoopPump.h"
#include "meter/link/MeterDownload.h"
#include "meter/transport/CapturingPort.h"
#include "meter/transport/ChosenPortOpener.h"
#include "meter/transport/LinkTrace.h"
#include "meter/transport/LinkTraceFile.h"
#include "meter/transport/MilliClock.h"
#include "meter/transport/TracingPort.h"
#include "model/MeterResult.h"
#include "settings/SettingsCache.h"

namespace {

// The command line has chosen already: there is only the datalog to download.
class DatalogOnly : public DownloadTypeChooser
{
public:
    std::optional<int32_t> ChooseDownloadType() override { return Datalog; }
};

// Keeps the download's result code, which the document turns into its
// message and the tool into its exit status.
class ResultKeeper : public DownloadRunner
{
public:
    explicit ResultKeeper(DownloadRunner& inner) : m_inner(inner) {}
    // The assignment is also the return value, so the caller gets the inner runner's code
    // unchanged.
    int RunDownload(CKvrDoc& document) override { return result = m_inner.RunDownload(document); }

    // Stays 0 if no download was run, which FailureStatus reports as Cancelled.
    int result = 0;

private:
    DownloadRunner& m_inner;
};

// A failed download ends with the size of its result code: 4 and 5 for the
// link, 10 to 90 for the exchange.
int FailureStatus(int result)
{
    // Failure codes are negative and the exit status is their size, so -4 ends as 4. A code of 0
    // or more can get here when no document was made; it must not become status 0, so it counts as
    // cancelled.
    if (result == int(MeterResult::Cancelled) || result >= 0)
        return ToolExit::Cancelled;
    return -result;
}

// A file that is not open means no capture was asked for, which counts as success.
bool FinishCapture(QFile& capture, Prompter& prompter)
{
    if (!capture.isOpen())
        return true;
    // The flush brings out a late failure such as a full disk, and error() covers writes that
    // failed while the download was running.
    const bool written = capture.flush() && capture.error() == QFileDevice::NoError;
    // The reason is read before close, which resets the file's error state.
    if (!written)
        prompter.Warning(QStringLiteral("Could not write the capture file."),
                         capture.fileName() + QStringLiteral(": ") + capture.errorString());
    capture.close();
    return written;
}

// The trace goes in place of the file only once it is whole.
bool FinishTrace(const QString& path, WholeTraceFile& trace, Prompter& prompter)
{
    QString reason;
    if (path.isEmpty() || trace.Save(path, reason))
        return true;
    prompter.Warning(QStringLiteral("Could not write the trace file."), path + QStringLiteral(": ") + reason);
    return false;
}

} // namespace

int RunDownload(ToolEnvironment& environment, const ToolRequest& request)
{
    Prompter& prompter = environment.prompter;
    QFile capture(request.capture);
    WholeTraceFile traceFile;
    ChosenPortOpener chosenPort(environment.settings.Store(), prompter,
                                {request.port, request.device, PortHints::CommandLine});
    CapturingPortOpener capturingPort(chosenPort, capture);
    PortOpener& capturedPort = request.capture.isEmpty() ? static_cast<PortOpener&>(chosenPort) : capturingPort;
    SystemMilliClock clock;
    LinkTraceWriter trace(traceFile.Device(), clock);
    TracingPortOpener tracingPort(capturedPort, trace);
    PortOpener& ports = request.trace.isEmpty() ? capturedPort : static_cast<PortOpener&>(tracingPort);
    ConsoleLinkOwner owner;
    EventLoopPump pump;
    DatalogOnly downloadType;
    MeterDownload download({ports, owner, clock, pump}, downloadType, prompter);
    ResultKeeper keeper(download);
    ArgumentFileChooser chooser(request.output, prompter);
    ToolDocuments documents(environment.settings, prompter, chooser, &keeper);

    // Refused before the meter is asked, so that no download is lost to it.
    OutputTarget target{OutputTarget::Kind::Folder, QStringLiteral(".")};
    if (!request.output.isEmpty()) {
        target = ResolveOutputTarget(request.output, documents.Readings().Extension());
        if (target.kind == OutputTarget::Kind::Refused) {
            ShowRefusedOutput(target.path, prompter);
            return ToolExit::FileFailed;
        }
    }
    // A download takes up to a minute; a folder that cannot take its file
    // is found out before, not after it.
    QStringList folders{TargetFolder(target)};
    if (!request.trace.isEmpty())
        folders << QFileInfo(request.trace).path();
    for (const QString& folder : folders) {
        if (QString reason; !CanWriteIn(folder, reason)) {
            prompter.Warning(Text(TextId::ToolDownloadFolderUnwritable).arg(folder), reason);
            return ToolExit::FileFailed;
        }
    }
    // A history that refuses is found out before the meter is asked, too.
    std::unique_ptr<HistoryStore> history;
    if (request.history) {
        history = OpenToolHistory(request, HistoryAccess::ReadWrite, prompter);
        if (!history)
            return ToolExit::FileFailed;
    }
    if (!request.capture.isEmpty() && !capture.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        prompter.Warning(QStringLiteral("Could not write the capture file."),
                         request.capture + QStringLiteral(": ") + capture.errorString());
        return ToolExit::FileFailed;
    }

    Document* document = documents.Manager().NewDocument(documents.Readings());
    const bool captured = FinishCapture(capture, prompter) & FinishTrace(request.trace, traceFile, prompter);
    if (!document) {
        if (keeper.result == int(MeterResult::Cancelled))
            prompter.Information(QStringLiteral("Download cancelled; nothing was saved."));
        return FailureStatus(keeper.result);
    }
    if (!documents.Manager().SaveAs(*document))
        return ToolExit::FileFailed;
    if (!WriteStandardOutput(document->GetPathName().toLocal8Bit() + '\n', prompter))
        return ToolExit::FileFailed;
    if (history) {
        const ImportOutcome kept =
            ImportDocument(*history, static_cast<const CKvrDoc&>(*document), HistorySource::Download());
        if (!kept.failure.Ok()) {
            ShowHistoryFailure(kept.failure, prompter, Text(TextId::ToolDownloadNotKept).arg(document->GetPathName()));
            return ToolExit::FileFailed;
        }
        prompter.Information(ImportSummaryText(kept));
    }
    return captured ? ToolExit::Done : ToolExit::FileFailed;
}
