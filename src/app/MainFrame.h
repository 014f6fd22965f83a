#pragma once
#include <memory>
#include <vector>

#include <QMainWindow>

#include "app/DocumentWindowArea.h"
#include "framework/CommandTarget.h"

class CommandRouting;
class DocumentFrame;
class DocumentManager;
class DocumentTemplate;
class EmptyWorkspaceHint;
class HelpWindow;
class MainMenuBar;
class ProfileStore;
class Prompter;
class QLabel;
class QToolBar;

// The main window: the toolbar, the status bar and the placement, around
// the document windows (DocumentWindowArea), the menu bar of the active
// window (MainMenuBar) and the routing of every command (CommandRouting).
// Its own commands are the bars, the Window menu and help.
class CMainFrame : public QMainWindow, public CommandTarget
{
    Q_OBJECT

public:
    using FrameFactory = DocumentWindowArea::FrameFactory;

    // Asks the disclaimer (beep, error icon) and builds the window with its
    // bars, the toolbar docked at the top. Null when the answer was not Yes;
    // the program then ends.
    static std::unique_ptr<CMainFrame> Create(ProfileStore& profile, Prompter& prompter, DocumentManager& documents,
                                              bool showSplash);
    ~CMainFrame() override;

    // The application's own command targets, asked after the main window.
    void SetApplicationTargets(std::vector<CommandTarget*> targets);
    void AddApplicationTarget(CommandTarget* target);
    void RemoveApplicationTarget(CommandTarget* target);
    // Documents of `documentTemplate` open in frames from `factory`, with
    // menu bar `menuResource` while one of them is active.
    void AddDocumentKind(const DocumentTemplate& documentTemplate, int menuResource, FrameFactory factory);

    // The document windows, for the document manager.
    DocumentWindowArea& Windows() const { return *m_windows; }
    // The active document window, its document; null without one.
    DocumentFrame* ActiveFrame() const { return m_windows->ActiveFrame(); }
    Document* ActiveDocument() const { return m_windows->ActiveDocument(); }
    std::vector<DocumentFrame*> FramesOf(const Document& document) const { return m_windows->FramesOf(document); }
    int CurrentMenuResource() const;
    QMdiArea* MdiArea() const { return m_windows; }
    QToolBar* ToolBar() const { return m_toolBar; }
    // The user guide's window; null until help was first asked for.
    HelpWindow* Help() const { return m_help; }

    // Command routing; a command nobody handles is greyed.
    bool IsCommandEnabled(CommandId id) const;
    bool RunCommand(CommandId id);
    // After a change the routing cannot see (a download installed).
    void UpdateCommandStates();

    // The main window's own commands: bars, windows, help.
    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

    // The size of the document area where the profile keeps no size of the
    // main window: room for a readings window. Without it, 640 by 480.
    void SetDefaultAreaSize(const QSize& size) { m_defaultAreaSize = size; }
    // Places the window from the profile, fitted to the screen, each time it
    // is shown.
    void setVisible(bool visible) override;
    // The normal (not maximised) rectangle as the profile keeps it: outer
    // corner, inner size.
    QRect RestoredPlacement() const;

protected:
    // Refused while a meter link is open. Otherwise writes the restored
    // rectangle, then closes every document (asking to save); stays open
    // when the user keeps one.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CMainFrame(ProfileStore& profile, DocumentManager& documents);
    void CreateBars();
    void BuildAccelerators();
    void ShowSplash();
    void ActiveWindowChanged();
    void UpdateIndicators();
    void ShowHelp(const QString& section);
    bool IsChecked(CommandId command) const;
    QSize DefaultSize();

    ProfileStore& m_profile;
    DocumentManager& m_documents;
    DocumentWindowArea* m_windows;
    CommandRouting* m_commands;
    MainMenuBar* m_menus;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_capsIndicator = nullptr;
    QLabel* m_numIndicator = nullptr;
    QLabel* m_scrollIndicator = nullptr;
    HelpWindow* m_help = nullptr;
    EmptyWorkspaceHint* m_emptyHint = nullptr;
    bool m_placed = false; // shown at least once, so its placement is worth keeping
    QSize m_defaultAreaSize;
    QString m_title; // the title the window shows, whatever a maximised document window makes of it
};
