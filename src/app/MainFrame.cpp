/*
 * Puts the main window together and turns its buttons and shortcuts into commands. Toolbar
 * buttons, accelerators and the empty-workspace hint all end in RunCommand, which passes the id to
 * CommandRouting; this window is itself one of the targets there, for the view, help and window
 * commands. When another document window becomes active, ActiveWindowChanged brings the hint,
 * menu, title and command states into line. The placement is read from the profile when the hidden
 * window is shown and written back in closeEvent. An application-wide event filter keeps the
 * lock-key indicators current.
 */
#include "app/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>

#include "app/CommandPictures.h"
#include "app/CommandRouting.h"
#include "app/DialogTitles.h"
#include "app/DocumentFrame.h"
#include "app/EmptyWorkspaceHint.h"
#include "app/HelpWindow.h"
#include "app/KeyLocks.h"
#include "app/MainMenuBar.h"
#include "app/MenuBuilder.h"
#include "app/SplashWindow.h"
#include "app/WindowPlacement.h"
#include "framework/Document.h"
#include "framework/DocumentManager.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "resources/CommandIds.h"
#include "resources/Commands.h"
#include "resources/Menus.h"
#include "settings/ProfileKeys.h"

namespace {
QLabel* Indicator(TextId text, QWidget* parent)
{
    auto* label = new QLabel(Text(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    // Leaves 12 pixels beyond the text: a text 30 pixels wide gets a label of at least 42.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + 12);
    return label;
}

bool IsLockKey(const QEvent* event)
{
    // The type is tested first because the cast below is valid only for key events, and the filter
    // passes in events of every type.
    if (event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock;
}

// Sections of the user guide for context help.
QString HelpSection(const DocumentFrame* frame)
{
    // No active window leads to the "start" section; any frame that is not a graph counts as
    // readings.
    if (!frame)
        return QStringLiteral("start");
    return frame->MenuResource() == MenuResource::Graph ? QStringLiteral("charts") : QStringLiteral("readings");
}
} // namespace

std::unique_ptr<CMainFrame> CMainFrame::Create(ProfileStore& profile, Prompter& prompter, DocumentManager& documents,
                                               bool showSplash)
{
    // Asked before anything is built, so a refusal leaves no window behind. The caller takes null
    // as the order to end.
    if (!prompter.AskYesNo(Text(TextId::Disclaimer), PromptIcon::Error, true))
        return nullptr;
    std::unique_ptr<CMainFrame> frame(new CMainFrame(profile, documents));
    // Comes after the constructor because each toolbar button is handed to m_commands, which is
    // made there.
    frame->CreateBars();
    if (showSplash)
        frame->ShowSplash();
    return frame;
}

CMainFrame::CMainFrame(ProfileStore& profile, DocumentManager& documents)
    : m_profile(profile), m_documents(documents), m_windows(new DocumentWindowArea(documents, this))
{
    // Set before the window title: the title change arrives in changeEvent, which puts m_title
    // back whenever the two differ.
    m_title = Text(TextId::AppTitle);
    setWindowTitle(m_title);
    setWindowIcon(ProgramPicture());
    setCentralWidget(m_windows);
    // The routing is made before the menu bar, which takes a reference to it, and asks for the
    // active frame anew through the lambda.
    m_commands = new CommandRouting([this] { return m_windows->ActiveFrame(); }, *this, this);
    m_menus = new MainMenuBar(*this, *m_commands, documents.RecentFiles(), *m_windows,
                              [this](CommandId command) { return IsChecked(command); });
    m_menus->Show(MenuResource::NoDocument);
    BuildAccelerators();
    m_emptyHint = new EmptyWorkspaceHint(
        *m_windows, [this](CommandId command) { RunCommand(command); }, [this] { return m_windows->Frames().empty(); });
    connect(m_windows, &DocumentWindowArea::ActiveWindowChanged, this, &CMainFrame::ActiveWindowChanged);
    connect(m_windows, &DocumentWindowArea::CommandStatesChanged, m_commands, &CommandRouting::UpdateStates);
    // Installed on the application, so lock keys are noticed whichever of the program's windows
    // has the keyboard. It is active before CreateBars, which is why UpdateIndicators checks for
    // missing labels.
    qApp->installEventFilter(this);
    qApp->installEventFilter(new DialogTitles(this));
}

CMainFrame::~CMainFrame()
{
    // Taken out first, so that no event sent while the members and child widgets are destroyed
    // passes through this window.
    qApp->removeEventFilter(this);
}

// Qt widgets cannot fail to be made, so neither can the bars.
void CMainFrame::CreateBars()
{
    m_toolBar = new QToolBar(Text(TextId::ToolbarTitle), this);
    m_toolBar->setObjectName(QStringLiteral("MainToolbar"));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setFloatable(true);
    m_toolBar->setMovable(true);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setIconSize(QSize(20, 20));
    for (CommandId command : ToolbarButtons()) {
        if (command == ToolbarSeparator) {
            m_toolBar->addSeparator();
            continue;
        }
        // The prompt holds two parts split by a line break: "Saves the document\nSave" gives the
        // status tip "Saves the document" and the button text and tooltip "Save". Without a break
        // the second part is empty.
        const QString prompt = Text(CommandPrompt(command));
        QAction* action = m_toolBar->addAction(CommandPicture(command), prompt.section(u'\n', 1, 1));
        // Follow receives only the action, so the command id has to be attached to it beforehand.
        SetActionCommand(action, command);
        action->setStatusTip(prompt.section(u'\n', 0, 0));
        action->setToolTip(prompt.section(u'\n', 1, 1));
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        m_commands->Follow(action);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    QStatusBar* bar = statusBar();
    auto* ready = new QLabel(Text(TextId::StatusReady), bar);
    ready->setTextFormat(Qt::PlainText);
    // The stretch of 1 gives this label the free width. A temporary message covers it, while the
    // permanent indicators on the right stay visible.
    bar->addWidget(ready, 1);
    m_capsIndicator = Indicator(TextId::IndicatorCaps, bar);
    m_numIndicator = Indicator(TextId::IndicatorNum, bar);
    m_scrollIndicator = Indicator(TextId::IndicatorScroll, bar);
    bar->addPermanentWidget(m_capsIndicator);
    bar->addPermanentWidget(m_numIndicator);
    bar->addPermanentWidget(m_scrollIndicator);
    UpdateIndicators();
}

// A shortcut works only once its action belongs to a widget, hence addAction. These actions are
// not handed to Follow, so they stay enabled and RunCommand decides what a key press does.
void CMainFrame::BuildAccelerators()
{
    for (const Accelerator& accelerator : Accelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QString::fromLatin1(accelerator.Keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        const CommandId command = accelerator.Command;
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        addAction(action);
    }
}

void CMainFrame::ShowSplash()
{
    auto* splash = new SplashWindow(this);
    // The size must be final before centring, as the position is worked out from it: a splash 400
    // wide in an area 1920 wide starts about 760 from the left. With no primary screen it keeps
    // its default place.
    splash->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = splash->frameGeometry();
        area.moveCenter(screen->availableGeometry().center());
        splash->move(area.topLeft());
    }
    splash->show();
}

// The targets are bare pointers and are not owned by this window; their owner has to keep them
// alive while commands can reach them.
void CMainFrame::SetApplicationTargets(std::vector<CommandTarget*> targets)
{
    m_commands->SetApplicationTargets(std::move(targets));
}

void CMainFrame::AddApplicationTarget(CommandTarget* target)
{
    m_commands->AddApplicationTarget(target);
}

void CMainFrame::RemoveApplicationTarget(CommandTarget* target)
{
    m_commands->RemoveApplicationTarget(target);
}

void CMainFrame::AddDocumentKind(const DocumentTemplate& documentTemplate, int menuResource, FrameFactory factory)
{
    m_windows->AddDocumentKind(documentTemplate, menuResource, std::move(factory));
}

int CMainFrame::CurrentMenuResource() const
{
    return m_menus->CurrentResource();
}

// Also runs when the last document window has gone: the null frame then selects the menu for no
// document and the plain title.
void CMainFrame::ActiveWindowChanged()
{
    m_emptyHint->Update();
    const DocumentFrame* frame = m_windows->ActiveFrame();
    m_menus->Show(frame ? frame->MenuResource() : MenuResource::NoDocument);
    const Document* document = frame ? frame->GetDocument() : nullptr;
    // m_title changes first, otherwise changeEvent would undo the new window title. The result has
    // the form "Program - Document".
    m_title = document ? Text(TextId::AppTitle) + QStringLiteral(" - ") + document->GetTitle() : Text(TextId::AppTitle);
    setWindowTitle(m_title);
    // Done last, when the menu for the new window is in place, since the active frame decides
    // which commands apply.
    m_commands->UpdateStates();
}

bool CMainFrame::IsCommandEnabled(CommandId id) const
{
    return m_commands->IsEnabled(id);
}

bool CMainFrame::RunCommand(CommandId id)
{
    return m_commands->Run(id);
}

void CMainFrame::UpdateCommandStates()
{
    m_commands->UpdateStates();
}

void CMainFrame::ShowHelp(const QString& section)
{
    // Made when first asked for: most starts never need it.
    if (!m_help)
        m_help = new HelpWindow(this);
    // Later requests reuse the same window. The section is empty for the general help commands and
    // named for context help.
    m_help->ShowTopic(section);
}

bool CMainFrame::IsChecked(CommandId command) const
{
    // The toolbar is null until CreateBars, yet the menu bar gets this check in the constructor.
    // Visibility also counts the parent, so both bars read as unchecked while the main window is
    // hidden.
    if (command == CommandId::ViewToolbar)
        return m_toolBar && m_toolBar->isVisible();
    if (command == CommandId::ViewStatusBar)
        return statusBar()->isVisible();
    return false;
}

void CMainFrame::UpdateIndicators()
{
    if (!m_capsIndicator)
        return;
    // The state is read afresh each time, not toggled per key press, so a change made elsewhere
    // cannot leave it inverted. A lock that is off shows as a disabled, greyed label.
    const KeyLocks locks = ReadKeyLocks();
    m_capsIndicator->setEnabled(locks.Caps);
    m_numIndicator->setEnabled(locks.Num);
    m_scrollIndicator->setEnabled(locks.Scroll);
}

CommandState CMainFrame::QueryCommand(CommandId id) const
{
    switch (id) {
    case CommandId::ViewToolbar:
    case CommandId::ViewStatusBar:
    case CommandId::HelpTopics:
    case CommandId::Help:
    case CommandId::ContextHelp:
        return CommandState::Enabled;
    // Another window can only be opened for an active one, while the arranging commands need just
    // one window of any kind.
    case CommandId::WindowNew:
        return m_windows->ActiveFrame() ? CommandState::Enabled : CommandState::Disabled;
    case CommandId::WindowCascade:
    case CommandId::WindowTile:
    case CommandId::WindowArrange:
        return m_windows->Frames().empty() ? CommandState::Disabled : CommandState::Enabled;
    default:
        return CommandState::NotHandled;
    }
}

void CMainFrame::OnCommand(CommandId id)
{
    switch (id) {
    // Toggles from the actual visibility, so it stays right after the user has hidden the toolbar
    // through Qt's own context menu.
    case CommandId::ViewToolbar: m_toolBar->setVisible(!m_toolBar->isVisible()); break;
    case CommandId::ViewStatusBar: statusBar()->setVisible(!statusBar()->isVisible()); break;
    case CommandId::HelpTopics:
    case CommandId::Help: ShowHelp(QString()); break;
    case CommandId::ContextHelp: ShowHelp(HelpSection(m_windows->ActiveFrame())); break;
    case CommandId::WindowNew: m_windows->OpenAnotherWindow(); break;
    case CommandId::WindowCascade: m_windows->Cascade(); break;
    case CommandId::WindowTile: m_windows->Tile(); break;
    case CommandId::WindowArrange: m_windows->ArrangeIcons(); break;
    default: break;
    }
}

// The placement is worked out here and not in the constructor, because the default area size
// arrives later. It is read again each time a hidden window is shown; showing a visible one leaves
// its place alone.
void CMainFrame::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // The position is the window's outer corner, title bar included, as
        // the profile has always meant it; the size is the window's own.
        const QRect placement = ReadFittedPlacement(m_profile, DefaultSize());
        resize(placement.size());
        move(placement.topLeft());
        // Asked of the window itself as well: a move to the corner where an
        // unshown widget already is leaves the place to the window manager.
        create();
        // windowHandle() is null until create() has made the native window.
        windowHandle()->setFramePosition(placement.topLeft());
        // Tells closeEvent that there is a real placement to save.
        m_placed = true;
    }
    QMainWindow::setVisible(visible);
}

QSize CMainFrame::DefaultSize()
{
    const QSize least(ProfileKey::Width.Default, ProfileKey::Height.Default);
    if (!m_defaultAreaSize.isValid())
        return least;
    // Laid out at the size it has now, the window's bars take what the area
    // lacks of it.
    layout()->activate();
    // What the window needs beyond the document area: a window of 800x600 with an area of 790x520
    // gives 10x80.
    const QSize bars = size() - m_windows->contentsRect().size();
    // Each dimension takes the larger value: a wanted area of 900x500 plus 10x80 is 910x580, and
    // with a least size of 640x600 the result is 910x600.
    return (m_defaultAreaSize + bars).expandedTo(least);
}

QRect CMainFrame::RestoredPlacement() const
{
    // normalGeometry() leaves out the frame, but the profile keeps the outer corner. With the
    // client at (104,130) and the frame at (100,100), the offset is (4,30), so a normal corner of
    // (204,230) is stored as (200,200). The size stays the client's.
    QRect placement = normalGeometry();
    placement.moveTopLeft(placement.topLeft() - (geometry().topLeft() - frameGeometry().topLeft()));
    return placement;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The main window is disabled only while a meter link is open. Closing
    // now would ask the save question, or end the program, from inside the
    // link's wait; the link's window has its own Cancel.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    // The restored rectangle, so that a maximised window comes back at its
    // normal size; written before any save question, and only for a window
    // that was shown.
    if (m_placed)
        WriteWindowPlacement(m_profile, RestoredPlacement());
    // False stops the close and the window stays open, with its placement already written.
    if (!m_documents.CloseAll()) {
        event->ignore();
        return;
    }
    // Only reached once the documents are closed, so an abandoned exit leaves the help window
    // open.
    if (m_help)
        m_help->close();
    QMainWindow::closeEvent(event);
}

// Putting the title back raises a second title event, but by then both titles agree and it ends
// there. ActivationChange comes on losing the focus too; isActiveWindow() picks out the gain.
void CMainFrame::changeEvent(QEvent* event)
{
    // A maximised document window adds its title to the main window's in a
    // form of its own; the main window already names the active document.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != m_title)
        setWindowTitle(m_title);
    // The lock keys may have changed while another program had the keyboard.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateIndicators();
    QMainWindow::changeEvent(event);
}

// The event is only looked at: the base class's answer is returned, so the key still reaches the
// widget it was meant for.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (IsLockKey(event))
        UpdateIndicators();
    return QMainWindow::eventFilter(watched, event);
}
