/*
 * Drives the main window through command ids, menu items, toolbar buttons and key presses, and
 * checks that menus, greyed states, titles and focus follow the active window. Each test builds
 * and starts its own program, opens the windows it needs, then checks what the window shows or
 * what the fixture's scripted questions and print service recorded. WindowsFixture adds a graph
 * kind of document, which can be registered only once the program has started. ProbeTarget ties
 * three commands to state that a test can change, and has to leave the frame's targets before it
 * is destroyed.
 */
#include <QtTest>

#include <QClipboard>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "AppFixture.h"
#include "app/ChildFrame.h"
#include "app/GraphFrame.h"
#include "app/HelpWindow.h"
#include "app/MenuBuilder.h"
#include "framework/Archive.h"
#include "framework/DocumentManager.h"
#include "framework/DocumentTemplate.h"
#include "framework/View.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "settings/ProfileKeys.h"
#include "views/KvrView.h"

namespace {
// A document of the graph kind, enough to open its window.
class FakeGraphDoc : public Document
{
public:
    void Serialize(Archive&) override {}

protected:
    // Properties is the one command claimed here. Save is enabled in a graph window all the same,
    // so this is not the full list of what such a window answers.
    bool KnowsCommand(CommandId id) const override { return id == CommandId::Properties; }
};

// A view that counts its updates.
class CountingView : public QFrame, public View
{
public:
    void OnUpdate() override { ++updates; }
    // Counts calls since construction; nothing resets it.
    int updates = 0;
};

// A readings window comes from a download (New) or from a .kvr file.
enum class Window { None, Readings, ReadingsFile, Graph };

// The program with a graph kind of its own, so that every kind of window
// can be opened.
struct WindowsFixture : AppFixture {
    // Null until StartWithGraphs() has run, so NewGraph() must not be called before that.
    const DocumentTemplate* graphTemplate = nullptr;

    bool StartWithGraphs()
    {
        // Start() has to come first: the template is added to the document manager of the running
        // program. If it fails, nothing is registered and the caller's check ends the test.
        if (!Start())
            return false;
        CloseSplash();
        // The manager takes over the template and gives back a reference. Its address is kept,
        // because new graph documents are asked for by template.
        graphTemplate = &app->Documents().AddTemplate(std::make_unique<DocumentTemplate>(
            Text(TextId::GraphDocTemplate), [] { return std::make_unique<FakeGraphDoc>(); }));
        // Ties the template to a menu and to a way of making its window. From here on a new
        // document of this kind opens a CGraphFrame with the Graph menus.
        Frame().AddDocumentKind(*graphTemplate, MenuResource::Graph, [](Document& document) {
            auto* view = new CountingView;
            // The view is a QFrame and a View at once, so one pointer can fill both places.
            return new CGraphFrame(document, {view, view}, MenuResource::Graph);
        });
        return true;
    }

    // This and NewGraph() go straight to the document manager instead of through a command.
    // Callers check the result for null.
    Document* NewReadings() { return app->Documents().NewDocument(*app->ReadingsTemplate()); }
    Document* NewGraph() { return app->Documents().NewDocument(*graphTemplate); }

    // Window::None matches no branch and opens nothing. A failing check returns from this method
    // only, so the test that called it runs on, already marked as failed.
    void Open(Window window)
    {
        if (window == Window::Readings)
            QVERIFY(NewReadings());
        else if (window == Window::ReadingsFile)
            QVERIFY(app->Documents().OpenDocumentFile(TestFile("two-readings.kvr")));
        else if (window == Window::Graph)
            QVERIFY(NewGraph());
    }
};

// An application target whose commands depend on what the tests change:
// Cut on the active list's selection, Paste on the clipboard, the meter
// clock on the active document's modified flag.
class ProbeTarget : public CommandTarget
{
public:
    // Only a reference is kept, so the frame has to outlive the probe.
    explicit ProbeTarget(const CMainFrame& frame) : m_frame(frame) {}

    CommandState QueryCommand(CommandId id) const override
    {
        if (id == CommandId::EditCut) {
            // Without an active frame the cast gets a null pointer and gives null again, as it
            // does for a view of another kind. Both cases end up as Disabled.
            const auto* list = dynamic_cast<const CKvrView*>(
                m_frame.ActiveFrame() ? m_frame.ActiveFrame()->GetActiveView() : nullptr);
            return list && list->SelectedCount() > 0 ? CommandState::Enabled : CommandState::Disabled;
        }
        if (id == CommandId::EditPaste)
            return QGuiApplication::clipboard()->text().isEmpty() ? CommandState::Disabled : CommandState::Enabled;
        if (id == CommandId::SetMeterClock) {
            const Document* document = m_frame.ActiveDocument();
            return document && document->IsModified() ? CommandState::Enabled : CommandState::Disabled;
        }
        // Everything else is left unhandled, so the probe decides no button but the three above.
        return CommandState::NotHandled;
    }

private:
    const CMainFrame& m_frame;
};

// Null when no button carries the command, so callers check the result before using it.
QAction* ToolbarButton(const CMainFrame& frame, CommandId command)
{
    for (QAction* action : frame.ToolBar()->actions())
        if (ActionCommand(action) == command)
            return action;
    return nullptr;
}

// Works on its own copy of the list, so the caller's stays as it was.
QStringList WithoutTabs(QStringList items)
{
    for (QString& item : items)
        item = item.section(u'\t', 0, 0);
    return items;
}
} // namespace

// Lets QTest carry a Window in a data column. The macro has to stand outside any namespace, hence
// its place after the unnamed one.
Q_DECLARE_METATYPE(Window)

class TestMainFrame : public QObject
{
    Q_OBJECT
private slots:
    // QTest pairs a _data slot with the test of the same name by that name alone, so the two have
    // to be renamed together.
    void menusFollowTheActiveWindow_data();
    void menusFollowTheActiveWindow();
    void greyedCommands_data();
    void greyedCommands();
    void menuItemsShowTheirState();
    void printSetupInEveryWindow_data();
    void printSetupInEveryWindow();
    void toolbarInItsOrder();
    void toolbarFollowsTheProgramAtOnce();
    void keysSendTheirCommands();
    void nextPaneMovesTheFocus();
    void placementWrittenOnCloseFromMaximised();
    void exitAsksToSaveEveryModifiedDocument();
    void recentFilesInTheFileMenu();
    void secondWindowOfADocument();
    void windowMenuListsTheWindows();
    void closingTheLastWindowAsksToSave();
    void refreshRedrawsReadingViewsOnly();
    void csvExportFromTheFileMenu();
    void readingsPrintGoesToTheProgramsPrintService();
};

void TestMainFrame::menusFollowTheActiveWindow_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("viewItems");
    // Each View menu ends with these two items, whichever window is active, so the rows append
    // them to their own lists.
    const QStringList bars{"T&oolbar", "St&atus Bar"};
    QTest::newRow("no window") << Window::None << QStringList{"&File", "&View", "&Options", "&Help"} << bars;
    QTest::newRow("readings")
        << Window::Readings << QStringList{"&File", "&Edit", "&View", "&Options", "&Window", "&Help"}
        << QStringList{"&Main Chart",        "&Target Chart",      "Day Of &Week Chart",   "Time &Range Chart",
                       "XY &Scatter Chart", "Stacked &Bar Chart", "S&ummary Report...", "&Document Properties"} +
                  bars;
    QTest::newRow("graph") << Window::Graph << QStringList{"&File", "&Edit", "&View", "&Options", "&Window", "&Help"}
                           << QStringList{"&Chart Properties", "Chart &Data..."} + bars;
}

void TestMainFrame::menusFollowTheActiveWindow()
{
    QFETCH(Window, window);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, viewItems);
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    f.Open(window);

    QCOMPARE(TopLevelMenuTitles(f.Frame()), menus);
    // The whole lists are compared, so an extra item or a changed order fails as much as a missing
    // one.
    QCOMPARE(VisibleItems(TopLevelMenu(f.Frame(), TextId::MenuView)), viewItems);
    // Only readings windows have the logbook.
    const QStringList fileItems = WithoutTabs(VisibleItems(TopLevelMenu(f.Frame(), TextId::MenuFile)));
    // This looks for whole items, not parts of them, so the keys after the tabs had to be cut off
    // first. Both sides are false for no window and for a graph.
    QCOMPARE(fileItems.contains("&Log Book Format"), window == Window::Readings);
    QCOMPARE(fileItems.contains("E&xit"), true);
}

void TestMainFrame::greyedCommands_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("enabled");
    using enum CommandId;
    // Nothing handles these anywhere.
    for (int command : {int(EditUndo), int(EditCut), int(EditPaste)}) {
        // The command's number goes into the row name to keep the names distinct: three commands
        // in three windows make nine rows.
        QTest::addRow("%d no window", command) << Window::None << command << false;
        QTest::addRow("%d readings", command) << Window::Readings << command << false;
        QTest::addRow("%d graph", command) << Window::Graph << command << false;
    }
    QTest::newRow("New") << Window::None << int(FileNew) << true;
    QTest::newRow("Open") << Window::Graph << int(FileOpen) << true;
    QTest::newRow("Close, no window") << Window::None << int(FileClose) << false;
    QTest::newRow("Save, readings") << Window::Readings << int(FileSave) << true;
    QTest::newRow("Save, graph") << Window::Graph << int(FileSave) << true;
    QTest::newRow("New Window, no window") << Window::None << int(WindowNew) << false;
    QTest::newRow("New Window, graph") << Window::Graph << int(WindowNew) << true;
    QTest::newRow("Tile, readings") << Window::Readings << int(WindowTile) << true;
    QTest::newRow("next pane, readings") << Window::Readings << int(NextPane) << true;
    // Every readings document has the exports, however it came; a graph window has none.
    for (Window readings : {Window::Readings, Window::ReadingsFile}) {
        // Names the source in the row, since the same six commands are checked for both kinds of
        // readings window, twelve rows in all.
        const char* from = readings == Window::Readings ? "new" : "file";
        QTest::addRow("export newest first, %s readings", from) << readings << int(ExportNewestFirst) << true;
        QTest::addRow("export oldest first, %s readings", from) << readings << int(ExportOldestFirst) << true;
        QTest::addRow("text export, %s readings", from) << readings << int(ExportText) << true;
        QTest::addRow("csv export, %s readings", from) << readings << int(ExportPlainCsv) << true;
        QTest::addRow("print, %s readings", from) << readings << int(FilePrint) << true;
        QTest::addRow("print preview, %s readings", from) << readings << int(FilePrintPreview) << true;
    }
    QTest::newRow("print, no window") << Window::None << int(FilePrint) << false;
    QTest::newRow("export, graph") << Window::Graph << int(ExportNewestFirst) << false;
    QTest::newRow("text export, graph") << Window::Graph << int(ExportText) << false;
    QTest::newRow("csv export, graph") << Window::Graph << int(ExportPlainCsv) << false;
    QTest::newRow("logbook, graph") << Window::Graph << int(LogbookExport) << false;
    QTest::newRow("next pane, graph") << Window::Graph << int(NextPane) << false;
    // Meter commands have no handler yet.
    QTest::newRow("meter clock") << Window::None << int(SetMeterClock) << false;
    QTest::newRow("strip code 16") << Window::Readings << int(StripCodeLast) << false;
    QTest::newRow("Help Topics") << Window::None << int(HelpTopics) << true;
    QTest::newRow("About") << Window::Graph << int(HelpAbout) << true;
    QTest::newRow("Exit") << Window::Readings << int(AppExit) << true;
    QTest::newRow("Toolbar") << Window::None << int(ViewToolbar) << true;
}

void TestMainFrame::greyedCommands()
{
    QFETCH(Window, window);
    QFETCH(int, command);
    QFETCH(bool, enabled);
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    f.Open(window);

    // Enabled commands are only asked about, not run: Exit, for one, would close the program in
    // the middle of the test.
    QCOMPARE(f.Frame().IsCommandEnabled(CommandId(command)), enabled);
    if (!enabled)
        QVERIFY(!f.Frame().RunCommand(CommandId(command))); // a greyed command never runs
}

void TestMainFrame::printSetupInEveryWindow_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("no window") << Window::None;
    QTest::newRow("readings") << Window::Readings;
    QTest::newRow("graph") << Window::Graph;
}

// The one page set-up of the run, over the main window.
void TestMainFrame::printSetupInEveryWindow()
{
    QFETCH(Window, window);
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    f.Open(window);
    QVERIFY(f.Frame().IsCommandEnabled(CommandId::FilePrintSetup));
    QVERIFY(f.Frame().RunCommand(CommandId::FilePrintSetup));
    QCOMPARE(f.printing.pageSetups, 1);
    // The parent is the main window even while a child window is active.
    QCOMPARE(f.printing.parents, QVector<QWidget*>{&f.Frame()});
}

void TestMainFrame::menuItemsShowTheirState()
{
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    QMenu* file = TopLevelMenu(f.Frame(), TextId::MenuFile);
    // The result is dropped on purpose. The call is made to bring the items up to date, as showing
    // the menu does, before their state is read.
    VisibleItems(file);
    QVERIFY(MenuItem(file, Text(TextId::MenuNewDownload))->isEnabled());
    QVERIFY(MenuItem(file, Text(TextId::MenuPrintSetup))->isEnabled());

    // Without a download, New has nothing to run.
    f.app->SetDownloadRunner(nullptr);
    // Has to be repeated after the change, so that the check below does not read the state from
    // the first call.
    VisibleItems(file);
    QVERIFY(!MenuItem(file, Text(TextId::MenuNewDownload))->isEnabled());

    QMenu* view = TopLevelMenu(f.Frame(), TextId::MenuView);
    VisibleItems(view);
    QVERIFY(MenuItem(view, Text(TextId::MenuToolbar))->isChecked());
    f.Frame().RunCommand(CommandId::ViewToolbar);
    // isHidden() tells whether the toolbar itself was hidden, whereas isVisible() would also be
    // false when only its parent is not shown.
    QVERIFY(f.Frame().ToolBar()->isHidden());
    VisibleItems(view);
    QVERIFY(!MenuItem(view, Text(TextId::MenuToolbar))->isChecked());
}

void TestMainFrame::toolbarInItsOrder()
{
    AppFixture f;
    QVERIFY(f.Start());
    QStringList buttons;
    for (QAction* action : f.Frame().ToolBar()->actions()) {
        if (action->isSeparator()) {
            // Separators go into the list as ";", so the grouping is compared together with the
            // order.
            buttons.append(";");
            continue;
        }
        // A button without an icon would otherwise pass unnoticed, as the comparison below knows
        // only tool tips.
        QVERIFY2(!action->icon().isNull(), qPrintable(action->toolTip()));
        buttons.append(action->toolTip());
    }
    const QStringList expected{"New (Meter Download)", "Open", "Save", ";", "Print", "Print Preview", ";",
                               "Send By E-mail", ";", "Cut", "Copy", "Paste", ";", "Clock", ";", "Properties", ";",
                               "Main Chart", "Target Chart", "Day Of Week Chart", "Time Range Chart",
                               "XY Scatter Chart", "Stacked Bar Chart", ";", "Help Topics"};
    QCOMPARE(buttons, expected);
    QCOMPARE(f.Frame().ToolBar()->allowedAreas(), Qt::AllToolBarAreas);
    QVERIFY(f.Frame().ToolBar()->isFloatable());

    // Greyed buttons follow the routing, too.
    for (QAction* action : f.Frame().ToolBar()->actions())
        if (!action->isSeparator())
            QCOMPARE(action->isEnabled(), f.Frame().IsCommandEnabled(ActionCommand(action)));
}

// No timer: each check comes straight after the change, without the event
// loop running in between.
void TestMainFrame::toolbarFollowsTheProgramAtOnce()
{
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    // The actions are looked up once and kept. The checks below thus also show that the state
    // changes on the same objects and the toolbar is not built anew.
    QAction* save = ToolbarButton(f.Frame(), CommandId::FileSave);
    QAction* newDownload = ToolbarButton(f.Frame(), CommandId::FileNew);
    QVERIFY(save && newDownload);
    QVERIFY(!save->isEnabled());
    QVERIFY(newDownload->isEnabled());

    // A window opens, closes; the download goes.
    Document* document = f.app->Documents().OpenDocumentFile(TestFile("two-readings.kvr"));
    QVERIFY(document);
    QVERIFY(save->isEnabled());
    QVERIFY(f.app->Documents().Close(*document));
    QVERIFY(!save->isEnabled());
    f.app->SetDownloadRunner(nullptr);
    QVERIFY(!newDownload->isEnabled());

    // The selection of the active list, the clipboard, the modified flag.
    ProbeTarget probe(f.Frame());
    // This replaces the whole list, so the program has to be named again beside the probe or its
    // own commands would be lost.
    f.Frame().SetApplicationTargets({f.app.get(), &probe});
    QAction* cut = ToolbarButton(f.Frame(), CommandId::EditCut);
    QAction* paste = ToolbarButton(f.Frame(), CommandId::EditPaste);
    QVERIFY(f.app->Documents().OpenDocumentFile(TestFile("two-readings.kvr")));
    auto* list = dynamic_cast<CKvrView*>(f.Frame().ActiveFrame()->GetActiveView());
    QVERIFY(list);
    // A freshly opened list has nothing selected, so Cut starts out greyed.
    QVERIFY(!cut->isEnabled());
    list->SelectAllReadings();
    QVERIFY(cut->isEnabled());
    list->clearSelection();
    QVERIFY(!cut->isEnabled());

    // The clipboard is shared with the rest of the system and may hold text from elsewhere, so the
    // test empties it before the first check.
    QGuiApplication::clipboard()->clear();
    QVERIFY(!paste->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("120"));
    QVERIFY(paste->isEnabled());
    QGuiApplication::clipboard()->clear();
    QVERIFY(!paste->isEnabled());

    QAction* clock = ToolbarButton(f.Frame(), CommandId::SetMeterClock);
    // A document read from a file starts unmodified, and the probe therefore greys the clock.
    QVERIFY(!clock->isEnabled());
    f.Frame().ActiveDocument()->SetModifiedFlag(true);
    QVERIFY(clock->isEnabled());
    f.Frame().ActiveDocument()->SetModifiedFlag(false);
    QVERIFY(!clock->isEnabled());
    // The probe was declared after the fixture and is destroyed before it. Left in the list, it
    // would be a dangling pointer while the frame is torn down.
    f.Frame().SetApplicationTargets({f.app.get()}); // the probe goes first
}

void TestMainFrame::keysSendTheirCommands()
{
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    // Shortcuts work only in the active window, so the keys below would be lost without this and
    // the wait after it.
    QApplication::setActiveWindow(&f.Frame());
    QVERIFY(QTest::qWaitForWindowActive(&f.Frame()));

    QTest::keyClick(&f.Frame(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(f.download.runs, 1);
    QVERIFY(f.Frame().ActiveDocument());

    // Greyed: nothing happens, nothing is asked.
    QTest::keyClick(&f.Frame(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&f.Frame(), Qt::Key_Insert, Qt::ShiftModifier);
    // The one message is the disclaimer from the start. A second one would mean that a greyed key,
    // or the download, had said something.
    QCOMPARE(f.prompter.messages.size(), 1);

    QTest::keyClick(&f.Frame(), Qt::Key_F1);
    QVERIFY(f.Frame().Help()->isVisible());
    QCOMPARE(f.Frame().Help()->CurrentSource(), QStringLiteral("qrc:/help/guide.html"));
    QTest::keyClick(&f.Frame(), Qt::Key_F1, Qt::ShiftModifier);
    // With a readings window active, Shift+F1 goes to the guide's section on readings, where plain
    // F1 opens the guide at its beginning.
    QCOMPARE(f.Frame().Help()->CurrentSource(), QStringLiteral("qrc:/help/guide.html#readings"));
}

void TestMainFrame::nextPaneMovesTheFocus()
{
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    QApplication::setActiveWindow(&f.Frame());
    QVERIFY(QTest::qWaitForWindowActive(&f.Frame()));
    QVERIFY(f.NewReadings());
    auto* frame = dynamic_cast<CChildFrame*>(f.Frame().ActiveFrame());
    QVERIFY(frame);
    // Kept to compare with at the end, when the focus has gone round and come back.
    View* list = frame->GetActiveView();
    QVERIFY(list);

    QVERIFY(f.Frame().RunCommand(CommandId::NextPane));
    // Focus may arrive only after some events, so the check is retried. It may rest on the pane
    // itself or on a widget inside it, and isAncestorOf() is false for the pane itself.
    QTRY_VERIFY(frame->StatisticsPane()->isAncestorOf(QApplication::focusWidget())
                || frame->StatisticsPane() == QApplication::focusWidget());
    QVERIFY(!frame->GetActiveView()); // the statistics pane is no view: commands go to the document
    QVERIFY(f.Frame().IsCommandEnabled(CommandId::EditSelectAll));

    QVERIFY(f.Frame().RunCommand(CommandId::PreviousPane));
    QCOMPARE(frame->GetActiveView(), list);
}

void TestMainFrame::placementWrittenOnCloseFromMaximised()
{
    AppFixture f;
    // Gives the window a known normal size before the start, for the restored placement to be
    // compared with.
    QVERIFY(WriteWindowPlacement(f.profile, QRect(100, 120, 700, 500)));
    QVERIFY(f.Start());
    f.Frame().showMaximized();
    QTRY_VERIFY(f.Frame().isMaximized());
    QTRY_VERIFY(f.Frame().size() != QSize(700, 500)); // really maximised, not just flagged

    QVERIFY(f.Frame().close());
    // What is written is the restored rectangle, not the size of the maximised window.
    QCOMPARE(ReadWindowPlacement(f.profile), QRect(100, 120, 700, 500));

    // The next start: the restored size, not maximised.
    AppFixture again;
    // The second program has a profile of its own, so the placement is carried over by hand to act
    // as its next start.
    QVERIFY(WriteWindowPlacement(again.profile, ReadWindowPlacement(f.profile)));
    QVERIFY(again.Start());
    QVERIFY(!again.Frame().isMaximized());
    QCOMPARE(again.Frame().RestoredPlacement(), QRect(100, 120, 700, 500));
}

void TestMainFrame::exitAsksToSaveEveryModifiedDocument()
{
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    // Each run downloads once and leaves an unsaved document, so there are two to ask about.
    QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
    QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
    QCOMPARE(f.download.runs, 2);
    // Known numbers for the placement check: a 660 by 490 window at 10, 20.
    f.Frame().resize(660, 490);
    f.Frame().move(10, 20);

    // Cancel at the second question: nothing closes, and the placement is
    // written before any question.
    f.saveQuestions.answers = {SaveChoice::Discard, SaveChoice::Cancel};
    // The command counts as run even when the exit is called off; only the visible window and the
    // open documents tell the difference.
    QVERIFY(f.Frame().RunCommand(CommandId::AppExit));
    QCOMPARE(f.saveQuestions.questions.size(), 2);
    QVERIFY(f.Frame().isVisible());
    QCOMPARE(int(f.app->Documents().Documents().size()), 2);
    QCOMPARE(ReadWindowPlacement(f.profile), QRect(10, 20, 660, 490));

    // Emptied so that the count of 2 below belongs to the second attempt alone.
    f.saveQuestions.questions.clear();
    f.saveQuestions.answers = {SaveChoice::Discard, SaveChoice::Discard};
    QVERIFY(f.Frame().RunCommand(CommandId::AppExit));
    QCOMPARE(f.saveQuestions.questions.size(), 2);
    QVERIFY(!f.Frame().isVisible());
    QVERIFY(f.app->Documents().Documents().empty());
}

void TestMainFrame::recentFilesInTheFileMenu()
{
    AppFixture f;
    QVERIFY(f.Start());
    QMenu* file = TopLevelMenu(f.Frame(), TextId::MenuFile);
    // With no recent files the menu shows one greyed item in their place.
    QVERIFY(VisibleItems(file).contains(Text(TextId::MenuRecentFile)));
    QVERIFY(!MenuItem(file, Text(TextId::MenuRecentFile))->isEnabled());

    // A file with '&' in its name must not lose the letter to a mnemonic.
    const QString path = f.folder.filePath(QStringLiteral("A&B.kvr"));
    QVERIFY(QFile::copy(TestFile("two-readings.kvr"), path));
    QVERIFY(f.app->Documents().OpenDocumentFile(path));
    Document* document = f.Frame().ActiveDocument();
    QVERIFY(document);
    // Closed again, so that the document found active at the end can only have come from the
    // recent file entry.
    QVERIFY(f.app->Documents().Close(*document));

    const QStringList items = VisibleItems(TopLevelMenu(f.Frame(), TextId::MenuFile));
    QVERIFY(!items.contains(Text(TextId::MenuRecentFile)));
    // The first "&" marks the digit as the mnemonic, while one in the path is doubled to show as
    // itself: "A&B.kvr" is listed as "A&&B.kvr".
    QVERIFY2(items.contains("&1 " + QString(path).replace("&", "&&")), qPrintable(items.join('|')));
    QVERIFY(f.Frame().RunCommand(CommandId::RecentFileFirst));
    QVERIFY(f.Frame().ActiveDocument());
    // The path comes back with its single "&", so the doubling is for display only.
    QCOMPARE(f.Frame().ActiveDocument()->GetPathName(), path);
}

void TestMainFrame::secondWindowOfADocument()
{
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    Document* document = f.NewReadings();
    QVERIFY(document);
    const QString title = document->GetTitle();
    // Counted instead of written down as a number, so the test holds however many views a readings
    // window has.
    const int viewsOfOneWindow = int(document->GetViews().size());
    QVERIFY(viewsOfOneWindow > 0);
    QVERIFY(f.Frame().RunCommand(CommandId::WindowNew));

    std::vector<DocumentFrame*> frames = f.Frame().FramesOf(*document);
    QCOMPARE(int(frames.size()), 2);
    // Titles are numbered only while a document has more than one window; further down the
    // remaining window has lost its ":1".
    QCOMPARE(frames[0]->windowTitle(), title + ":1");
    QCOMPARE(frames[1]->windowTitle(), title + ":2");
    // Every window adds its own set of views to the one document, and closing the window takes
    // that set away again.
    QCOMPARE(int(document->GetViews().size()), 2 * viewsOfOneWindow);

    // Closing one of the two asks nothing and keeps the document.
    QVERIFY(frames[1]->close());
    QVERIFY(f.saveQuestions.questions.isEmpty());
    QCOMPARE(int(f.Frame().FramesOf(*document).size()), 1);
    QCOMPARE(f.Frame().FramesOf(*document).front()->windowTitle(), title);
    QCOMPARE(int(document->GetViews().size()), viewsOfOneWindow);
}

void TestMainFrame::windowMenuListsTheWindows()
{
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    Document* readings = f.NewReadings();
    Document* graph = f.NewGraph();
    QVERIFY(readings && graph);
    // The window opened last is the active one, so the graph's entry is the one to be checked.
    QCOMPARE(f.Frame().ActiveDocument(), graph);

    QMenu* window = TopLevelMenu(f.Frame(), TextId::MenuWindow);
    const QStringList items = VisibleItems(window);
    // Four fixed commands fill places 0 to 3. The windows follow in the order they were opened,
    // readings at 4 and graph at 5.
    const QStringList expected{"&New Window", "&Cascade", "&Tile", "&Arrange Icons",
                               "&1 " + readings->GetTitle(), "&2 " + graph->GetTitle()};
    QCOMPARE(items, expected);
    QVERIFY(MenuItem(window, expected[5])->isChecked());
    // Shown twice: still one entry per window.
    QCOMPARE(VisibleItems(window), expected);

    MenuItem(window, expected[4])->trigger();
    QCOMPARE(f.Frame().ActiveDocument(), readings);
    // Choosing the entry changes the menus along with the window.
    QCOMPARE(f.Frame().CurrentMenuResource(), int(MenuResource::Readings));
}

void TestMainFrame::closingTheLastWindowAsksToSave()
{
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    Document* document = f.NewReadings();
    // A download starts out modified, and without that the close would have nothing to ask.
    QVERIFY(document && document->IsModified());
    DocumentFrame* frame = f.Frame().FramesOf(*document).front();

    f.saveQuestions.answers = {SaveChoice::Cancel};
    // close() returns false when the window refuses it, here because of the Cancel.
    QVERIFY(!frame->close());
    QCOMPARE(f.saveQuestions.questions.size(), 1);
    QCOMPARE(int(f.app->Documents().Documents().size()), 1);
    QCOMPARE(f.Frame().CurrentMenuResource(), int(MenuResource::Readings));

    f.saveQuestions.answers = {SaveChoice::Discard};
    // The result is left unchecked; the lines below judge by the empty document list. Neither
    // `frame` nor `document` is used after this.
    frame->close();
    QVERIFY(f.app->Documents().Documents().empty());
    QCOMPARE(f.Frame().CurrentMenuResource(), int(MenuResource::NoDocument));
    // With no document left, the title is the bare program name again.
    QCOMPARE(f.Frame().windowTitle(), QStringLiteral("Kelvora"));
}

void TestMainFrame::refreshRedrawsReadingViewsOnly()
{
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    Document* readings = f.NewReadings();
    Document* graph = f.NewGraph();
    QVERIFY(readings && graph);

    CountingView readingsView;
    // Joined to the document directly, without a window of its own, so its counter shows just what
    // the document sends to its views.
    readings->AddView(readingsView);
    // The graph's first view is the one made by the factory in StartWithGraphs(), hence the cast.
    auto* graphView = dynamic_cast<CountingView*>(graph->GetViews().front());
    QVERIFY(graphView);

    f.app->RefreshReadingViews();

    // Exactly one also shows that adding the view does not update it.
    QCOMPARE(readingsView.updates, 1);
    QCOMPARE(graphView->updates, 0);
}

// The menu item after the text export, its file question, and the file.
void TestMainFrame::csvExportFromTheFileMenu()
{
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    f.Open(Window::ReadingsFile);
    QMenu* file = TopLevelMenu(f.Frame(), TextId::MenuFile);
    const QStringList items = WithoutTabs(VisibleItems(file));
    const qsizetype textExport = items.indexOf(Text(TextId::MenuExportText));
    // A missing item gives -1, and the lookup below would then quietly read the first item of the
    // menu.
    QVERIFY(textExport >= 0);
    // value() gives an empty string past the end of the list, so a missing item fails the
    // comparison and does not read out of bounds.
    QCOMPARE(items.value(textExport + 1), "Export &To CSV...");
    QAction* csv = MenuItem(file, "Export &To CSV...");
    QVERIFY(csv && csv->isEnabled());

    const QString path = f.folder.filePath("readings.csv");
    f.files.answers = {path};
    f.prompter.messages.clear();
    csv->trigger();
    QCOMPARE(f.files.requests.size(), 1);
    QCOMPARE(f.files.requests[0].filters, ParseFileFilters("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||"));
    QCOMPARE(f.files.requests[0].defaultSuffix, "csv");
    QCOMPARE(f.prompter.Texts(), QStringList{"Export of data was successful."});
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Read without text conversion, so the line ends are compared byte for byte. The rows run
    // oldest first, 14 March before 15 March.
    QCOMPARE(written.readAll(), QByteArray("date_time,value,unit,event_code,event_name,over_range\n"
                                           "2000-03-14T22:15,600,mg/dL,9,Bedtime,0\n"
                                           "2000-03-15T11:30,145,mg/dL,2,Pre Breakfast,0\n"));

    // Cancelled: nothing written, nothing said.
    QVERIFY(QFile::remove(path));
    // The single scripted path was used up by the first export, so this time the question gets no
    // file.
    csv->trigger();
    QCOMPARE(f.files.requests.size(), 2);
    QVERIFY(!QFile::exists(path));
    // Still the one success message from the first export.
    QCOMPARE(f.prompter.messages.size(), 1);
}

void TestMainFrame::readingsPrintGoesToTheProgramsPrintService()
{
    WindowsFixture f;
    QVERIFY(f.StartWithGraphs());
    f.Open(Window::ReadingsFile);
    QVERIFY(f.Frame().RunCommand(CommandId::FilePrint));
    QCOMPARE(f.printing.printDialogs.size(), 1);
    // "%PDF" is how a PDF file begins, so pages were really produced and not just a dialog shown.
    QVERIFY(f.printing.pdf.startsWith("%PDF"));
    QVERIFY(f.Frame().RunCommand(CommandId::FilePrintPreview));
    QCOMPARE(f.printing.previews, 1);
    // One page for the print and one for the preview. The extra parentheses are needed because the
    // macro would otherwise split its arguments at the comma inside the braces.
    QCOMPARE(f.printing.pageCounts, (QVector<int>{1, 1}));
}

QTEST_MAIN(TestMainFrame)
#include "test_main_frame.moc"
