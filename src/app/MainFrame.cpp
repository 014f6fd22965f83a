#include "app/MainFrame.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "app/CommandPictures.h"
#include "app/DocumentFrame.h"
#include "app/HelpWindow.h"
#include "app/KeyLocks.h"
#include "app/MenuBuilder.h"
#include "app/SplashWindow.h"
#include "framework/CommandRoute.h"
#include "framework/Document.h"
#include "framework/DocumentManager.h"
#include "framework/Prompter.h"
#include "framework/RecentFileList.h"
#include "framework/Text.h"
#include "framework/View.h"
#include "resources/Accelerators.h"
#include "resources/CommandIds.h"
#include "resources/CommandPrompts.h"
#include "resources/Menus.h"
#include "resources/Toolbar.h"
#include "settings/ProfileKeys.h"

namespace {
// How often the toolbar and the lock indicators catch up with the program.
constexpr int kIdleUpdateMs = 250;
constexpr int kRecentFileTextWidth = 420;

QLabel* Indicator(int text, QWidget* parent)
{
    auto* label = new QLabel(Text(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + 12);
    return label;
}

// Sections of the user guide for context help.
QString HelpSection(const DocumentFrame* frame)
{
    if (!frame)
        return QStringLiteral("start");
    return frame->MenuResource() == MenuResource::Graph ? QStringLiteral("charts") : QStringLiteral("readings");
}
} // namespace

std::unique_ptr<CMainFrame> CMainFrame::Create(ProfileStore& profile, Prompter& prompter, DocumentManager& documents,
                                               bool showSplash)
{
    if (!prompter.AskYesNo(Text(TextId::Disclaimer), PromptIcon::Error, true))
        return nullptr;
    std::unique_ptr<CMainFrame> frame(new CMainFrame(profile, documents));
    frame->CreateBars();
    if (showSplash)
        frame->ShowSplash();
    return frame;
}

CMainFrame::CMainFrame(ProfileStore& profile, DocumentManager& documents)
    : m_profile(profile), m_documents(documents), m_mdi(new QMdiArea(this))
{
    setWindowTitle(Text(TextId::AppTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/kelvora.svg")));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { SubWindowActivated(); });

    BuildMenus();
    BuildAccelerators();
    ShowMenuBar(MenuResource::NoDocument);

    m_help = new HelpWindow(this);
    m_idleUpdate.setInterval(kIdleUpdateMs);
    connect(&m_idleUpdate, &QTimer::timeout, this, &CMainFrame::UpdateCommandStates);
    m_idleUpdate.start();
}

CMainFrame::~CMainFrame()
{
    // The frames go with the MDI area; their views must not outlive the
    // documents' knowledge of them.
    for (DocumentFrame* frame : m_frames)
        frame->Detach();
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
    for (int command : ToolbarButtons()) {
        if (command == ToolbarSeparator) {
            m_toolBar->addSeparator();
            continue;
        }
        const QString prompt = Text(CommandPrompt(command));
        QAction* action = m_toolBar->addAction(CommandPicture(command), prompt.section(u'\n', 1, 1));
        action->setData(command);
        action->setStatusTip(prompt.section(u'\n', 0, 0));
        action->setToolTip(prompt.section(u'\n', 1, 1));
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    QStatusBar* bar = statusBar();
    auto* ready = new QLabel(Text(TextId::StatusReady), bar);
    ready->setTextFormat(Qt::PlainText);
    bar->addWidget(ready, 1);
    m_capsIndicator = Indicator(TextId::IndicatorCaps, bar);
    m_numIndicator = Indicator(TextId::IndicatorNum, bar);
    m_scrollIndicator = Indicator(TextId::IndicatorScroll, bar);
    bar->addPermanentWidget(m_capsIndicator);
    bar->addPermanentWidget(m_numIndicator);
    bar->addPermanentWidget(m_scrollIndicator);
    UpdateIndicators();
}

void CMainFrame::BuildMenus()
{
    const auto run = [this](int command) { RunCommand(command); };
    for (int resource : {MenuResource::NoDocument, MenuResource::Readings, MenuResource::Graph}) {
        QList<QMenu*>& menus = m_menuBars[resource];
        for (const MenuEntry& entry : MenuBar(resource)) {
            QMenu* menu = BuildMenu(entry, this, run);
            menus.append(menu);
            // Submenus are brought up to date as they open, too.
            const auto track = [this](QMenu* m, const auto& self) -> void {
                connect(m, &QMenu::aboutToShow, this, [this, m] { UpdateMenu(m); });
                for (QAction* action : m->actions())
                    if (action->menu())
                        self(action->menu(), self);
            };
            track(menu, track);
        }
    }
}

void CMainFrame::BuildAccelerators()
{
    for (const Accelerator& accelerator : Accelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QString::fromLatin1(accelerator.Keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        const int command = accelerator.Command;
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        addAction(action);
    }
}

void CMainFrame::ShowSplash()
{
    auto* splash = new SplashWindow(this);
    splash->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = splash->frameGeometry();
        area.moveCenter(screen->availableGeometry().center());
        splash->move(area.topLeft());
    }
    splash->show();
}

void CMainFrame::ShowMenuBar(int resource)
{
    if (resource == m_currentMenu)
        return;
    QMenuBar* bar = menuBar();
    bar->clear(); // removes the menus' actions; the menus themselves stay ours
    for (QMenu* menu : m_menuBars[resource])
        bar->addMenu(menu);
    m_currentMenu = resource;
}

void CMainFrame::SubWindowActivated()
{
    // The focus leaving the MDI area (a dialog, the toolbar) deactivates
    // its window; that window stays the one that commands go to.
    auto* frame = qobject_cast<DocumentFrame*>(m_mdi->currentSubWindow());
    if (!frame)
        frame = m_lastActive.data();
    if (frame && !frame->GetDocument())
        frame = nullptr;
    m_lastActive = frame;
    ShowMenuBar(frame ? frame->MenuResource() : MenuResource::NoDocument);
    const Document* document = frame ? frame->GetDocument() : nullptr;
    setWindowTitle(document ? Text(TextId::AppTitle) + QStringLiteral(" - ") + document->GetTitle()
                            : Text(TextId::AppTitle));
    UpdateCommandStates();
}

DocumentFrame* CMainFrame::ActiveFrame() const
{
    DocumentFrame* frame = m_lastActive.data();
    return (frame && frame->GetDocument()) ? frame : nullptr;
}

Document* CMainFrame::ActiveDocument() const
{
    const DocumentFrame* frame = ActiveFrame();
    return frame ? frame->GetDocument() : nullptr;
}

std::vector<DocumentFrame*> CMainFrame::FramesOf(const Document& document) const
{
    std::vector<DocumentFrame*> frames;
    for (DocumentFrame* frame : m_frames)
        if (frame->GetDocument() == &document)
            frames.push_back(frame);
    return frames;
}

std::vector<CommandTarget*> CMainFrame::Route() const
{
    std::vector<CommandTarget*> targets;
    if (DocumentFrame* frame = ActiveFrame()) {
        if (View* view = frame->GetActiveView())
            targets.push_back(view);
        targets.push_back(frame->GetDocument());
        targets.push_back(frame);
    }
    targets.push_back(const_cast<CMainFrame*>(this));
    targets.insert(targets.end(), m_applicationTargets.begin(), m_applicationTargets.end());
    return targets;
}

bool CMainFrame::IsCommandEnabled(int id) const
{
    return CommandRoute(Route()).IsEnabled(id);
}

bool CMainFrame::RunCommand(int id)
{
    const bool ran = CommandRoute(Route()).Run(id);
    UpdateCommandStates();
    return ran;
}

void CMainFrame::UpdateCommandStates()
{
    if (!m_toolBar)
        return;
    for (QAction* action : m_toolBar->actions())
        if (const int command = ActionCommand(action))
            action->setEnabled(IsCommandEnabled(command));
    UpdateIndicators();
}

void CMainFrame::UpdateMenu(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        const int command = ActionCommand(action);
        if (command == 0)
            continue;
        action->setEnabled(IsCommandEnabled(command));
        if (command == CommandId::ViewToolbar)
            action->setChecked(m_toolBar->isVisible());
        else if (command == CommandId::ViewStatusBar)
            action->setChecked(statusBar()->isVisible());
    }
    UpdateRecentFiles(menu);
    UpdateWindowList(menu);
}

void CMainFrame::UpdateRecentFiles(QMenu* menu)
{
    const QStringList entries = m_documents.RecentFiles().Entries();
    for (QAction* action : menu->actions()) {
        if (action->property(RecentFilePlaceholderMark).toBool()) {
            action->setVisible(entries.isEmpty());
            continue;
        }
        const int index = ActionCommand(action) - CommandId::RecentFileFirst;
        if (index < 0 || index >= RecentFileList::MaxEntries)
            continue;
        action->setVisible(index < entries.size());
        if (index < entries.size()) {
            const QString path = QDir::toNativeSeparators(entries[index]);
            action->setText(NumberedMenuText(
                index + 1, menu->fontMetrics().elidedText(path, Qt::ElideMiddle, kRecentFileTextWidth)));
        }
    }
}

void CMainFrame::UpdateWindowList(QMenu* menu)
{
    if (!menu->property(WindowListMark).toBool())
        return;
    for (QAction* action : menu->actions())
        if (action->property(WindowListMark).toBool())
            delete action;
    if (m_frames.empty())
        return;
    menu->addSeparator()->setProperty(WindowListMark, true);
    int number = 0;
    for (DocumentFrame* frame : m_frames) {
        QAction* action = menu->addAction(NumberedMenuText(++number, frame->windowTitle()));
        action->setProperty(WindowListMark, true);
        action->setCheckable(true);
        action->setChecked(frame == ActiveFrame());
        QPointer<DocumentFrame> target(frame);
        connect(action, &QAction::triggered, this, [this, target] {
            if (target)
                m_mdi->setActiveSubWindow(target);
        });
    }
}

void CMainFrame::UpdateIndicators()
{
    const KeyLocks locks = ReadKeyLocks();
    m_capsIndicator->setEnabled(locks.Caps);
    m_numIndicator->setEnabled(locks.Num);
    m_scrollIndicator->setEnabled(locks.Scroll);
}

void CMainFrame::AddDocumentKind(const DocumentTemplate& documentTemplate, int menuResource, FrameFactory factory)
{
    m_kinds[&documentTemplate] = DocumentKind{menuResource, std::move(factory)};
}

bool CMainFrame::OpenWindow(Document& document)
{
    const auto kind = m_kinds.find(document.GetTemplate());
    if (kind == m_kinds.end())
        return false;
    DocumentFrame* frame = kind->second.Factory(document);
    if (!frame)
        return false;
    frame->SetCloseRequest([this](DocumentFrame& closing) { return CloseFrame(closing); });
    m_frames.push_back(frame);
    m_mdi->addSubWindow(frame);
    // The whole area: the default main window is small, and a readings window
    // needs the height of its statistics pane and the width of its columns.
    const QSize area = m_mdi->viewport()->size();
    frame->resize(std::max(area.width(), 480), std::max(area.height(), 320));
    UpdateTitles(document);
    frame->show();
    m_mdi->setActiveSubWindow(frame);
    // A download's link window had the focus; give it back to the program's
    // own window, so that the keys reach the new document at once.
    activateWindow();
    SubWindowActivated();
    return true;
}

void CMainFrame::ActivateWindow(Document& document)
{
    const std::vector<DocumentFrame*> frames = FramesOf(document);
    if (frames.empty())
        return;
    if (frames.front()->isMinimized())
        frames.front()->showNormal();
    m_mdi->setActiveSubWindow(frames.front());
}

void CMainFrame::TitleChanged(Document& document)
{
    UpdateTitles(document);
    SubWindowActivated();
}

void CMainFrame::UpdateTitles(const Document& document)
{
    const std::vector<DocumentFrame*> frames = FramesOf(document);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Several windows of one document are told apart by a number.
        const QString title =
            frames.size() > 1 ? QStringLiteral("%1:%2").arg(document.GetTitle()).arg(i + 1) : document.GetTitle();
        frames[i]->setWindowTitle(title);
    }
}

void CMainFrame::Forget(DocumentFrame& frame)
{
    frame.Detach();
    m_frames.erase(std::remove(m_frames.begin(), m_frames.end(), &frame), m_frames.end());
    if (m_lastActive == &frame)
        m_lastActive = nullptr;
    frame.hide();
    frame.deleteLater();
}

void CMainFrame::CloseWindows(Document& document)
{
    for (DocumentFrame* frame : FramesOf(document))
        Forget(*frame);
    SubWindowActivated();
}

bool CMainFrame::CloseFrame(DocumentFrame& frame)
{
    Document* document = frame.GetDocument();
    if (!document)
        return true;
    if (FramesOf(*document).size() > 1) {
        Forget(frame);
        UpdateTitles(*document);
        SubWindowActivated();
        return true;
    }
    // The last window of a document closes the document, asking to save it.
    return m_documents.Close(*document);
}

void CMainFrame::OpenAnotherWindow()
{
    if (Document* document = ActiveDocument())
        OpenWindow(*document);
}

void CMainFrame::ArrangeIcons()
{
    // Minimised windows in a row along the bottom of the area.
    int x = 0;
    const int bottom = m_mdi->viewport()->height();
    for (QMdiSubWindow* window : m_mdi->subWindowList()) {
        if (!window->isMinimized())
            continue;
        window->move(x, bottom - window->height());
        x += window->width();
    }
}

void CMainFrame::ShowHelp(const QString& anchor)
{
    m_help->ShowTopic(anchor);
}

CommandState CMainFrame::QueryCommand(int id) const
{
    switch (id) {
    case CommandId::ViewToolbar:
    case CommandId::ViewStatusBar:
    case CommandId::HelpTopics:
    case CommandId::Help:
    case CommandId::ContextHelp:
        return CommandState::Enabled;
    case CommandId::WindowNew:
        return ActiveFrame() ? CommandState::Enabled : CommandState::Disabled;
    case CommandId::WindowCascade:
    case CommandId::WindowTile:
    case CommandId::WindowArrange:
        return m_frames.empty() ? CommandState::Disabled : CommandState::Enabled;
    default:
        return CommandState::NotHandled;
    }
}

void CMainFrame::OnCommand(int id)
{
    switch (id) {
    case CommandId::ViewToolbar: m_toolBar->setVisible(!m_toolBar->isVisible()); break;
    case CommandId::ViewStatusBar: statusBar()->setVisible(!statusBar()->isVisible()); break;
    case CommandId::HelpTopics:
    case CommandId::Help: ShowHelp(QString()); break;
    case CommandId::ContextHelp: ShowHelp(HelpSection(ActiveFrame())); break;
    case CommandId::WindowNew: OpenAnotherWindow(); break;
    case CommandId::WindowCascade: m_mdi->cascadeSubWindows(); break;
    case CommandId::WindowTile: m_mdi->tileSubWindows(); break;
    case CommandId::WindowArrange: ArrangeIcons(); break;
    default: break;
    }
}

void CMainFrame::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // The position is the window's outer corner, title bar included, as
        // the profile has always meant it; the size is the window's own.
        const QRect placement = ReadWindowPlacement(m_profile);
        resize(placement.size());
        move(placement.topLeft());
    }
    QMainWindow::setVisible(visible);
}

QRect CMainFrame::RestoredPlacement() const
{
    QRect placement = normalGeometry();
    placement.moveTopLeft(placement.topLeft() - (geometry().topLeft() - frameGeometry().topLeft()));
    return placement;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The restored rectangle, so that a maximised window comes back at its
    // normal size; written before any save question.
    WriteWindowPlacement(m_profile, RestoredPlacement());
    if (!m_documents.CloseAll()) {
        event->ignore();
        return;
    }
    m_help->close();
    QMainWindow::closeEvent(event);
}
