#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <QSize>
#include <QStringList>

#include "document/DownloadRunner.h"
#include "framework/CommandTarget.h"
#include "settings/SettingsCache.h"

class CKvrDoc;
class CMainFrame;
class DialogCommands;
class Document;
class DocumentManager;
class DocumentTemplate;
class FileChooser;
class FileCommands;
class HistoryCommands;
class MailTool;
class ProfileRecentFiles;
class PrintService;
class ProfileStore;
class Prompter;
class RecentFileList;
class SaveQuestion;

// The application object: the settings cache, the two kinds of document,
// the main window, the commands that need no document, and the hand-over of
// a readings document to a new graph document.
class CKvrApp : public CommandTarget
{
public:
    // What the program talks to; main() passes the real ones, tests fakes.
    struct Services {
        ProfileStore& Profile;
        Prompter& Messages;
        FileChooser& Files;
        SaveQuestion& SaveQuestions;
        PrintService& Printing;
    };

    explicit CKvrApp(Services services);
    ~CKvrApp() override;
    CKvrApp(const CKvrApp&) = delete;
    CKvrApp& operator=(const CKvrApp&) = delete;

    // Start-up. `arguments` leave out the program's name. False when the
    // program must end at once: the disclaimer was refused, a bar could not
    // be made, or the file named on the command line could not be opened.
    bool InitInstance(const QStringList& arguments);

    // The meter download behind "New"; without one, "New" is greyed.
    void SetDownloadRunner(DownloadRunner* download);

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    DocumentManager& Documents() const { return *m_documents; }
    const DocumentTemplate* ReadingsTemplate() const { return m_readingsTemplate; }
    const DocumentTemplate* GraphTemplate() const { return m_graphTemplate; }
    ProfileStore& Profile() const { return m_services.Profile; }
    Prompter& Messages() const { return m_services.Messages; }
    PrintService& Printing() const { return m_services.Printing; }

    // Makes and shows a chart of `kind` (5 to 10) from a readings document.
    // The document and kind are parked here for the graph document to take
    // while it is created. Null when no graph could be made.
    Document* OpenGraphDocument(int kind, CKvrDoc& document);
    CKvrDoc* DocumentForNextGraph() const { return m_documentForNextGraph; }
    int ChartKindForNextGraph() const { return m_chartKindForNextGraph; }

    // Redraws every view of every open readings document, after a change
    // of the shown settings.
    void RefreshReadingViews();

    // The cached settings: the options sheet and the documents change and
    // read them here, through the cache's own setters and getters.
    SettingsCache& Settings() { return m_settings; }

    // New, Print Setup, About, the settings dialogs, the web page, Exit.
    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

private:
    void InstallDocumentCommands(Document& document);
    void InstallReadingsCommands(CKvrDoc& document);
    void SendByMail(Document& document);
    // The size of a readings window that shows all of its list and pane.
    QSize ReadingsWindowSize();
    void OpenWebPage();
    // "Add To History" and "Open History...", and the history after each download.
    void CreateHistoryCommands();
    // "New (Meter Download)"; the download then goes into the history.
    void NewDownload();
    // A readings document filled by `fill` instead of the meter.
    CKvrDoc* NewFilledReadingsDocument(std::function<bool(CKvrDoc&)> fill);
    void ShowAbout();

    Services m_services;
    SettingsCache m_settings;
    std::unique_ptr<ProfileRecentFiles> m_recentFileStore;
    std::unique_ptr<RecentFileList> m_recentFiles;
    std::unique_ptr<MailTool> m_mail;
    std::unique_ptr<DialogCommands> m_dialogCommands;
    // Documents outlive the main window, whose views refer to them.
    std::unique_ptr<DocumentManager> m_documents;
    std::unique_ptr<FileCommands> m_fileCommands;
    std::unique_ptr<HistoryCommands> m_history;
    std::unique_ptr<CMainFrame> m_mainFrame;
    const DocumentTemplate* m_readingsTemplate = nullptr;
    const DocumentTemplate* m_graphTemplate = nullptr;
    // The download is installed after start-up (it needs the main window),
    // so documents are given this, which runs the one installed at the time.
    struct InstalledDownload : DownloadRunner {
        int RunDownload(CKvrDoc& document) override
        {
            // A fill that fails has said why: nothing more to say (-1, as cancelled).
            if (Fill)
                return Fill(document) ? 1 : -1;
            return Installed ? Installed->RunDownload(document) : 0;
        }
        DownloadRunner* Installed = nullptr;
        // Parked while a readings document from the history is made.
        std::function<bool(CKvrDoc&)> Fill;
    };
    InstalledDownload m_download;
    CKvrDoc* m_documentForNextGraph = nullptr;
    int m_chartKindForNextGraph = 0;
    std::vector<int> m_chartKinds; // the kinds the chart commands can make
};
