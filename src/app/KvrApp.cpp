/*
 * Builds the application in order of dependence, then answers the commands that need no document.
 * InitInstance makes the recent-file list, the document manager and its templates before the main
 * window, and shows the window only once the command targets and document kinds are registered.
 * The templates are given callbacks that install command actions on their documents. What a new
 * document needs from here is parked in members for the length of one NewDocument call: the source
 * document and chart kind for a graph, the fill function for a readings document.
 */
#include "app/KvrApp.h"

#include <algorithm>

#include <QDesktopServices>
#include <QStatusBar>
#include <QUrl>

#include "app/AboutBox.h"
#include "app/ChildFrame.h"
#include "app/CommandLine.h"
#include "app/DialogCommands.h"
#include "app/GraphDocuments.h"
#include "app/HistoryCommands.h"
#include "app/MailTool.h"
#include "app/MainFrame.h"
#include "app/ProfileRecentFiles.h"
#include "app/SummaryReport.h"
#include "document/ExportCommands.h"
#include "document/KvrDoc.h"
#include "document/ReadingsTemplate.h"
#include "framework/DocumentManager.h"
#include "framework/DocumentTemplate.h"
#include "framework/FileCommands.h"
#include "framework/PrintService.h"
#include "framework/Prompter.h"
#include "framework/RecentFileList.h"
#include "framework/Text.h"
#include "graphs/ChartKindTable.h"
#include "print/LogbookPrint.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "views/ReadingPanes.h"

namespace {
// Says nothing: the sample window it serves is never shown.
class SilentPrompter : public Prompter
{
public:
    void Show(PromptIcon, const QString&, const QString&) override {}
    bool AskYesNo(const QString&, PromptIcon, bool) override { return false; }
};
} // namespace

// The callbacks read m_mainFrame when they run, since the window does not exist until
// InitInstance; a pointer copied here would stay null.
CKvrApp::CKvrApp(Services services)
    : m_services(services), m_settings(services.Profile, services.Messages), m_mail(std::make_unique<MailTool>())
    , m_dialogCommands(std::make_unique<DialogCommands>(
          m_settings, services.Messages, [this] { return m_mainFrame.get(); }, [this] { RefreshReadingViews(); }))
{
}

CKvrApp::~CKvrApp()
{
    // The windows go first: their views belong to the documents.
    m_mainFrame.reset();
    // Reset by hand because m_download is declared after m_documents and would otherwise be
    // destroyed first, while the readings template still holds its address.
    m_documents.reset();
}

bool CKvrApp::InitInstance(const QStringList& arguments)
{
    // 1. The cached settings.
    m_settings.Load();

    // 2. Whether the splash may show.
    const StartupCommand command = ParseCommandLine(arguments);

    // 3. The recent-file list of five entries.
    m_recentFileStore = std::make_unique<ProfileRecentFiles>(m_services.Profile);
    // The list is given a bare pointer to the store, which is declared earlier in the class and so
    // is destroyed later.
    m_recentFiles = std::make_unique<RecentFileList>(m_recentFileStore.get());
    m_documents = std::make_unique<DocumentManager>(m_services.Messages, m_services.Files, m_services.SaveQuestions,
                                                    *m_recentFiles);

    // 4. The readings template, then the graph template.
    m_readingsTemplate = &m_documents->AddTemplate(
        MakeReadingsTemplate(m_settings, m_services.Messages, &m_download,
                             [this](CKvrDoc& document) { InstallReadingsCommands(document); }));
    // Without a graph kind, m_chartKinds stays empty and m_graphTemplate null, so readings
    // documents get no chart actions and OpenGraphDocument returns null.
    const std::optional<GraphDocumentKind> graphKind = GraphDocumentKindFor(*this);
    if (graphKind) {
        m_chartKinds = graphKind->ChartKinds;
        // `make` is copied into the lambda because graphKind is a local that ends with
        // InitInstance, while the template calls the lambda later. A null graph is passed on as it
        // is.
        auto makeGraph = [this, make = graphKind->MakeDocument] {
            std::unique_ptr<Document> graph = make();
            if (graph)
                InstallDocumentCommands(*graph);
            return graph;
        };
        m_graphTemplate = &m_documents->AddTemplate(
            std::make_unique<DocumentTemplate>(Text(TextId::GraphDocTemplate), makeGraph));
    }

    // 5. The main window: disclaimer, toolbar, status bar, docking, splash.
    m_mainFrame = CMainFrame::Create(m_services.Profile, m_services.Messages, *m_documents, command.SplashAllowed());
    // Null means the disclaimer was refused; nothing has been shown as the main window yet.
    if (!m_mainFrame)
        return false;
    m_fileCommands = std::make_unique<FileCommands>(*m_documents, [this] { return m_mainFrame->ActiveDocument(); });
    m_mainFrame->SetApplicationTargets({this, m_fileCommands.get(), m_dialogCommands.get()});
    CreateHistoryCommands();
    // Must come before step 9, the first point where a document is opened through the manager.
    m_documents->SetWindows(&m_mainFrame->Windows());

    // 6. The file types are known to the desktop through the installed
    //    .desktop entry and MIME types; opening from there is step 9.

    // 7. The menus of each kind of window.
    m_mainFrame->AddDocumentKind(*m_readingsTemplate, MenuResource::Readings, [this](Document& document) {
        // The cast holds because this factory is registered for the readings template alone.
        return new CChildFrame(static_cast<CKvrDoc&>(document), m_services.Messages, m_services.Printing,
                               MenuResource::Readings);
    });
    if (graphKind)
        m_mainFrame->AddDocumentKind(*m_graphTemplate, MenuResource::Graph, graphKind->MakeFrame);
    // Has to be set before show(): the main window works out its default size while it is being
    // made visible.
    m_mainFrame->SetDefaultAreaSize(ReadingsWindowSize());

    // 10. Show the main window, and only then
    // 8, 9. open the named file, if any, as the Open command would: the
    //       document's window takes the size of the shown window's area. A
    //       plain start opens nothing and never starts a download.
    m_mainFrame->show();
    if (!command.FileToOpen.isEmpty() && !m_documents->OpenDocumentFile(command.FileToOpen)) {
        // Hiding does not pass through closeEvent, so this exit writes no window placement and
        // asks no save question.
        m_mainFrame->hide();
        return false;
    }
    return true;
}

// Measures a throwaway document and frame. The sample is made directly, not through m_documents,
// so it never counts as an open document. The frame is declared after the sample and is therefore
// destroyed before it.
QSize CKvrApp::ReadingsWindowSize()
{
    // The columns and the statistics form are as wide for every document as
    // for an empty one.
    SilentPrompter silent;
    CKvrDoc sample(m_settings, silent);
    CChildFrame frame(sample, silent, m_services.Printing, MenuResource::Readings);
    const QSize size = frame.NeededSize();
    frame.Detach();
    return size;
}

// Documents hold the address of m_download, not of the runner, so those already open use the new
// one too. "New" depends on it, hence the refresh; the window may not exist yet. Null greys "New"
// again.
void CKvrApp::SetDownloadRunner(DownloadRunner* download)
{
    m_download.Installed = download;
    if (m_mainFrame)
        m_mainFrame->UpdateCommandStates();
}

// Used for readings and graph documents alike. With no mail tool, no action is installed here.
void CKvrApp::InstallDocumentCommands(Document& document)
{
    if (m_mail->IsAvailable())
        document.SetCommandAction(CommandId::FileSendMail, [this, &document] { SendByMail(document); });
}

void CKvrApp::InstallReadingsCommands(CKvrDoc& document)
{
    InstallDocumentCommands(document);
    InstallReadingExportCommands(document, m_services.Files, m_services.Messages);
    m_dialogCommands->InstallOn(document);
    // Copied into both logbook actions, as this local is gone by the time they run; it captures
    // only the application object.
    const LogbookRangesQuestion askRanges = [this] { return m_dialogCommands->AskLogbookRanges(); };
    document.SetCommandAction(CommandId::LogbookExport, [this, &document, askRanges] {
        RunLogbookExport(document, askRanges, m_services.Profile, m_services.Files, m_services.Messages);
    });
    document.SetCommandAction(CommandId::LogbookPrint, [this, &document, askRanges] {
        RunLogbookPrint(document, askRanges, m_services.Profile, m_services.Printing, m_mainFrame.get());
    });
    // The date is taken when the command runs, so a document left open past midnight reports the
    // new day.
    document.SetCommandAction(CommandId::SummaryReport, [this, &document] {
        RunSummaryReport(document, m_services.Printing, m_services.Messages, m_mainFrame.get(),
                         QDate::currentDate());
    });
    // Only kinds the graph side can make get an action: if m_chartKinds holds 5 and 7, the row for
    // 6 is skipped.
    for (const ChartKindRow& chart : ChartKindTable()) {
        if (std::find(m_chartKinds.begin(), m_chartKinds.end(), chart.Kind) != m_chartKinds.end())
            document.SetCommandAction(chart.Command,
                                      [this, &document, kind = chart.Kind] { OpenGraphDocument(kind, document); });
    }
}

Document* CKvrApp::OpenGraphDocument(int kind, CKvrDoc& document)
{
    if (!m_graphTemplate)
        return nullptr;
    // Both values must be in place before NewDocument, because the graph's factory runs inside
    // that call. Afterwards only the pointer is cleared; the kind keeps its last value.
    m_documentForNextGraph = &document;
    m_chartKindForNextGraph = kind;
    Document* graph = m_documents->NewDocument(*m_graphTemplate);
    // Only the graph being created may use it; the readings document may close.
    m_documentForNextGraph = nullptr;
    return graph;
}

// Needs the main window, to which the finished object is added as a target. The hooks look up the
// window and active document at each call, so they follow later changes.
void CKvrApp::CreateHistoryCommands()
{
    HistoryCommands::Hooks hooks;
    hooks.ActiveDocument = [this] { return m_mainFrame->ActiveDocument(); };
    hooks.NewDocument = [this](std::function<bool(CKvrDoc&)> fill) {
        return NewFilledReadingsDocument(std::move(fill));
    };
    // A message shown without a timeout stays until replaced, so an empty text is the way to
    // remove it and bring the ready label back.
    hooks.ShowStatus = [this](const QString& text) {
        if (text.isEmpty())
            m_mainFrame->statusBar()->clearMessage();
        else
            m_mainFrame->statusBar()->showMessage(text);
    };
    hooks.Owner = [this] { return m_mainFrame.get(); };
    m_history = std::make_unique<HistoryCommands>(m_services.Profile, m_services.Messages, std::move(hooks));
    m_mainFrame->AddApplicationTarget(m_history.get());
}

void CKvrApp::NewDownload()
{
    // Fill is empty on this path, so the document is filled by the installed runner. Null means no
    // document was made, and nothing goes into the history.
    if (Document* document = m_documents->NewDocument(*m_readingsTemplate))
        m_history->KeepDownload(static_cast<CKvrDoc&>(*document));
}

CKvrDoc* CKvrApp::NewFilledReadingsDocument(std::function<bool(CKvrDoc&)> fill)
{
    // While Fill is set, RunDownload calls it instead of the meter: true becomes 1, false becomes
    // -1. It is emptied right after, or the next "New" would repeat this fill. A null document
    // stays null through the cast.
    m_download.Fill = std::move(fill);
    Document* document = m_documents->NewDocument(*m_readingsTemplate);
    m_download.Fill = nullptr;
    return static_cast<CKvrDoc*>(document);
}

void CKvrApp::RefreshReadingViews()
{
    // The dialog commands exist from construction on, before there are documents or a template.
    if (!m_documents || !m_readingsTemplate)
        return;
    for (Document* document : m_documents->DocumentsOf(*m_readingsTemplate))
        document->UpdateAllViews();
}

void CKvrApp::SendByMail(Document& document)
{
    // May still be empty after a failure, for example when the tool could not be started; the
    // warning then has only its heading text.
    QString reason;
    if (!m_mail->Send(document, reason))
        m_services.Messages.Warning(Text(TextId::SendMailFailed), reason);
}

void CKvrApp::OpenWebPage()
{
    if (!QDesktopServices::openUrl(QUrl(Text(TextId::WebPageAddress))))
        m_services.Messages.Warning(Text(TextId::WebPageFailed), Text(TextId::WebPageAddress));
}

void CKvrApp::ShowAbout()
{
    AboutBox box(m_mainFrame.get());
    box.exec();
}

// NotHandled marks a command as belonging to another target. An id enabled here needs its case in
// OnCommand as well.
CommandState CKvrApp::QueryCommand(CommandId id) const
{
    switch (id) {
    case CommandId::FileNew:
        return (m_download.Installed && m_readingsTemplate) ? CommandState::Enabled : CommandState::Disabled;
    case CommandId::FilePrintSetup:
    case CommandId::HelpAbout:
    case CommandId::WebPage:
    case CommandId::AppExit:
        return CommandState::Enabled;
    default:
        return CommandState::NotHandled;
    }
}

void CKvrApp::OnCommand(CommandId id)
{
    switch (id) {
    case CommandId::FileNew: NewDownload(); break;
    case CommandId::FilePrintSetup: m_services.Printing.PageSetup(m_mainFrame.get()); break;
    case CommandId::HelpAbout: ShowAbout(); break;
    case CommandId::WebPage: OpenWebPage(); break;
    // Goes through the window's closeEvent, so a refused save question keeps the program running.
    case CommandId::AppExit: m_mainFrame->close(); break;
    default: break;
    }
}
