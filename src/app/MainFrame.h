#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "framework/CommandTarget.h"
#include "framework/DocumentWindows.h"

class DocumentFrame;
class DocumentManager;
class DocumentTemplate;
class HelpWindow;
class ProfileStore;
class Prompter;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

// The main window: the menu bar that matches the active window, the
// toolbar, the status bar, and the document windows inside it. It makes the
// windows of documents for the document manager, routes every command
// (view, document, frame, main window, application) and keeps its
// placement in the profile.
class CMainFrame : public QMainWindow, public CommandTarget, public DocumentWindows
{
    Q_OBJECT

public:
    // Makes the frame of a document of one kind, without a parent: the MDI
    // area takes it.
    using FrameFactory = std::function<DocumentFrame*(Document&)>;

    // Asks the disclaimer (beep, error icon) and builds the window with its
    // bars, the toolbar docked at the top. Null when the answer was not Yes;
    // the program then ends.
    static std::unique_ptr<CMainFrame> Create(ProfileStore& profile, Prompter& prompter, DocumentManager& documents,
                                              bool showSplash);
    ~CMainFrame() override;

    // The application's own command targets, asked after the main window.
    void SetApplicationTargets(std::vector<CommandTarget*> targets) { m_applicationTargets = std::move(targets); }
    void AddApplicationTarget(CommandTarget* target) { m_applicationTargets.push_back(target); }
    void RemoveApplicationTarget(CommandTarget* target) { std::erase(m_applicationTargets, target); }
    // Documents of `documentTemplate` open in frames from `factory`, with
    // menu bar `menuResource` while one of them is active.
    void AddDocumentKind(const DocumentTemplate& documentTemplate, int menuResource, FrameFactory factory);

    // The active document window, its document and view; null without one.
    DocumentFrame* ActiveFrame() const;
    Document* ActiveDocument() const;
    std::vector<DocumentFrame*> FramesOf(const Document& document) const;
    int CurrentMenuResource() const { return m_currentMenu; }
    QMdiArea* MdiArea() const { return m_mdi; }
    QToolBar* ToolBar() const { return m_toolBar; }
    HelpWindow* Help() const { return m_help; }

    // Command routing; a command nobody handles is greyed.
    bool IsCommandEnabled(int id) const;
    bool RunCommand(int id);
    // Brings menus and toolbar buttons in line with what can run now.
    void UpdateCommandStates();

    // DocumentWindows
    bool OpenWindow(Document& document) override;
    void ActivateWindow(Document& document) override;
    void TitleChanged(Document& document) override;
    void CloseWindows(Document& document) override;

    // The main window's own commands: bars, windows, help.
    CommandState QueryCommand(int id) const override;
    void OnCommand(int id) override;

    // Places the window from the profile each time it is shown.
    void setVisible(bool visible) override;
    // The normal (not maximised) rectangle as the profile keeps it: outer
    // corner, inner size.
    QRect RestoredPlacement() const;

protected:
    // Writes the restored rectangle, then closes every document (asking to
    // save); stays open when the user keeps one.
    void closeEvent(QCloseEvent* event) override;

private:
    struct DocumentKind {
        int MenuResource;
        FrameFactory Factory;
    };

    CMainFrame(ProfileStore& profile, DocumentManager& documents);
    void CreateBars();
    void BuildMenus();
    void BuildAccelerators();
    void ShowSplash();
    void SubWindowActivated();
    void ShowMenuBar(int resource);
    void UpdateMenu(QMenu* menu);
    void UpdateRecentFiles(QMenu* menu);
    void UpdateWindowList(QMenu* menu);
    void UpdateTitles(const Document& document);
    void UpdateIndicators();
    bool CloseFrame(DocumentFrame& frame);
    void Forget(DocumentFrame& frame);
    void OpenAnotherWindow();
    void ArrangeIcons();
    void ShowHelp(const QString& anchor);
    std::vector<CommandTarget*> Route() const;

    ProfileStore& m_profile;
    DocumentManager& m_documents;
    std::vector<CommandTarget*> m_applicationTargets;
    std::map<const DocumentTemplate*, DocumentKind> m_kinds;
    std::vector<DocumentFrame*> m_frames; // in the order they were opened
    QPointer<DocumentFrame> m_lastActive;

    QMdiArea* m_mdi;
    std::map<int, QList<QMenu*>> m_menuBars; // menu resource -> its top-level menus
    int m_currentMenu = 0;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_capsIndicator = nullptr;
    QLabel* m_numIndicator = nullptr;
    QLabel* m_scrollIndicator = nullptr;
    HelpWindow* m_help = nullptr;
    QTimer m_idleUpdate;
};
