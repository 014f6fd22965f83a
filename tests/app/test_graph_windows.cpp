// Charts from a readings window: the six chart commands, the graph window with its menu, control numbers and
// commands, saving and reopening, a second window, and the readings
// document going away.
#include <QtTest>

#include <QFile>

#include "AppFixture.h"
#include "app/DocumentFrame.h"
#include "framework/Archive.h"
#include "framework/DocumentManager.h"
#include "graphs/ChartProperties.h"
#include "graphs/DrawingChart.h"
#include "graphs/GraphDoc.h"
#include "graphs/GraphView.h"
#include "graphs/ScreenCharts.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "settings/ProfileKeys.h"
#include "views/KvrView.h"

namespace {
// Null both when no window is open and when the active one shows something other than a chart, so
// a test can check the result once.
CGraphView* ActiveGraphView(const CMainFrame& frame)
{
    DocumentFrame* active = frame.ActiveFrame();
    return active ? dynamic_cast<CGraphView*>(active->GetActiveView()) : nullptr;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that can't be opened and an empty one look the same here. Callers that compare two
    // files must first check that one of them has content, or two failed reads would count as
    // equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Taken from the chart component and not from the document, so it tells what the chart was really
// given. Without a model the result is empty, which a comparison of two views must rule out first.
std::vector<float> PlottedValues(const CGraphView& view)
{
    const ChartModel* model = ScreenChartComponent().Model(view.Chart());
    return model ? model->Floats(ChartProperty::YValues) : std::vector<float>();
}

struct GraphAppFixture : AppFixture {
    // Null until StartWithReadings has succeeded. The document is held by the application's
    // document manager, so a test that closes it must not use this pointer afterwards.
    CKvrDoc* readings = nullptr;

    // On true, the readings window is the active one and the message list is empty, which the
    // chart commands and the message checks in the tests start from.
    bool StartWithReadings()
    {
        if (!Start())
            return false;
        CloseSplash();
        // The cast gives null both when the file doesn't open and when it opens as another kind of
        // document; either way the start counts as failed.
        readings = dynamic_cast<CKvrDoc*>(app->Documents().OpenDocumentFile(TestFile("two-readings.kvr")));
        prompter.messages.clear(); // the disclaimer
        return readings != nullptr;
    }
};
} // namespace

// Each test works on fixtures of its own, but CGraphView::OpenChartCount() is static and so shared
// by all of them. A chart left over from one test would show up in the counts of the next.
class TestGraphWindows : public QObject
{
    Q_OBJECT

private slots:
    void chartCommandsOfTheReadingsWindow_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("main") << int(CommandId::MainChart) << true;
        QTest::newRow("target") << int(CommandId::TargetChart) << true;
        QTest::newRow("day of week") << int(CommandId::DayOfWeekChart) << true;
        QTest::newRow("time range") << int(CommandId::TimeRangeChart) << true;
        QTest::newRow("xy scatter") << int(CommandId::XyScatterChart) << true;
        QTest::newRow("stacked bar") << int(CommandId::StackedBarChart) << true;
    }
    void chartCommandsOfTheReadingsWindow()
    {
        QFETCH(int, command);
        QFETCH(bool, enabled);
        GraphAppFixture f;
        QVERIFY(f.StartWithReadings());
        // Nothing has been run yet, so the answer is for the readings window that opening the file
        // brought to the front.
        QCOMPARE(f.Frame().IsCommandEnabled(CommandId(command)), enabled);
    }

    void aChartCommandOpensAGraphWindow_data()
    {
        QTest::addColumn<int>("command");
        // The number expected in the graph data's ChartKind. It rises by one per row, from 5 to
        // 10; a file with 11 is used further down as a kind that has no chart.
        QTest::addColumn<int>("kind");
        QTest::newRow("main") << int(CommandId::MainChart) << 5;
        QTest::newRow("target") << int(CommandId::TargetChart) << 6;
        QTest::newRow("day of week") << int(CommandId::DayOfWeekChart) << 7;
        QTest::newRow("time range") << int(CommandId::TimeRangeChart) << 8;
        QTest::newRow("xy scatter") << int(CommandId::XyScatterChart) << 9;
        QTest::newRow("stacked bar") << int(CommandId::StackedBarChart) << 10;
    }
    void aChartCommandOpensAGraphWindow()
    {
        QFETCH(int, command);
        QFETCH(int, kind);
        GraphAppFixture f;
        QVERIFY(f.StartWithReadings());
        QVERIFY(f.Frame().RunCommand(CommandId(command)));

        CGraphView* view = ActiveGraphView(f.Frame());
        QVERIFY(view);
        auto* graph = dynamic_cast<CGraphDoc*>(view->GetDocument());
        QVERIFY(graph);
        QCOMPARE(graph->Data().ChartKind, kind);
        // With no setting changed, the chart takes in all readings of the document, which are two
        // in this file.
        QCOMPARE(graph->Data().ChartedCount, f.readings->GetReadingCount());
        // A new graph is in no file yet, so it counts as modified from the start. Tests that close
        // one unsaved clear the flag first.
        QVERIFY(graph->IsModified());
        // The bracket marks the title of a graph made from readings. Once reopened from a file,
        // the title is the file name, as saveReopenSave shows.
        QVERIFY(graph->GetTitle().startsWith(QLatin1Char('[')));
        QVERIFY(!f.app->DocumentForNextGraph());
        QCOMPARE(f.Frame().CurrentMenuResource(), int(MenuResource::Graph));
        QVERIFY(view->Chart());
        // The first open chart gets 100; controlNumbersFollowTheOpenCharts checks how the numbers
        // go on from there.
        QCOMPARE(ScreenChartComponent().ControlNumber(view->Chart()), 100);
        QVERIFY(ScreenChartComponent().IsBuilt(view->Chart()));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // The enabled rows are commands that work on the chart itself. Export, Select All and the
    // chart commands belong to the readings window and must be off, so a further chart can be made
    // only after going back to the readings.
    void commandsOfTheGraphWindow_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("chart properties") << int(CommandId::Properties) << true;
        QTest::newRow("print") << int(CommandId::FilePrint) << true;
        QTest::newRow("print preview") << int(CommandId::FilePrintPreview) << true;
        QTest::newRow("copy") << int(CommandId::EditCopy) << true;
        QTest::newRow("save") << int(CommandId::FileSave) << true;
        QTest::newRow("export newest first") << int(CommandId::ExportNewestFirst) << false;
        QTest::newRow("export oldest first") << int(CommandId::ExportOldestFirst) << false;
        QTest::newRow("export text") << int(CommandId::ExportText) << false;
        QTest::newRow("export csv") << int(CommandId::ExportPlainCsv) << false;
        QTest::newRow("select all") << int(CommandId::EditSelectAll) << false;
        QTest::newRow("main chart") << int(CommandId::MainChart) << false;
        QTest::newRow("stacked bar chart") << int(CommandId::StackedBarChart) << false;
    }
    void commandsOfTheGraphWindow()
    {
        QFETCH(int, command);
        QFETCH(bool, enabled);
        GraphAppFixture f;
        QVERIFY(f.StartWithReadings());
        QVERIFY(f.Frame().RunCommand(CommandId::MainChart));
        // Without this check a chart that failed to open would leave the readings window in front,
        // and the rows would be tested against the wrong window.
        QVERIFY(ActiveGraphView(f.Frame()));
        QCOMPARE(f.Frame().IsCommandEnabled(CommandId(command)), enabled);
    }

    // The graph window prints one page through the program's print service.
    void printGoesThroughTheProgramsService()
    {
        GraphAppFixture f;
        QVERIFY(f.StartWithReadings());
        QVERIFY(f.Frame().RunCommand(CommandId::MainChart));
        QVERIFY(f.Frame().RunCommand(CommandId::FilePrint));
        QVERIFY(f.Frame().RunCommand(CommandId::FilePrintPreview));
        QCOMPARE(f.printing.printDialogs.size(), 1);
        QCOMPARE(f.printing.previews, 1);
        // One entry for the print and one for the preview, each of one page. The parentheses keep
        // the comma in the braces from splitting the macro's arguments.
        QCOMPARE(f.printing.pageCounts, (QVector<int>{1, 1}));
        QCOMPARE(f.printing.parents.front(), ActiveGraphView(f.Frame()));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // Chart Properties opens the chart properties dialog over the window.
    void chartPropertiesOpensItsDialog()
    {
        GraphAppFixture f;
        QVERIFY(f.StartWithReadings());
        QVERIFY(f.Frame().RunCommand(CommandId::MainChart));
        QString shown;
        // Set up before the command, because the dialog is modal and RunCommand doesn't return
        // until it is closed. The timer fires inside the dialog's own event loop, notes the
        // caption and closes it. If no dialog is up at that moment, the caption stays empty and
        // the comparison below fails.
        QTimer::singleShot(0, [&shown] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                shown = dialog->windowTitle();
                dialog->close();
            }
        });
        QVERIFY(f.Frame().RunCommand(CommandId::Properties));
        QCOMPARE(shown, Text(TextId::ChartPropertiesCaption));
        QVERIFY(f.Frame().ActiveDocument()->IsModified()); // as a new chart is, no more
    }

    void noSelectionLeavesNothing()
    {
        GraphAppFixture f;
        QVERIFY(f.StartWithReadings());
        // With this setting the command wants selected readings. Opening the file selects none, so
        // it must stop with a message.
        f.app->Settings().SetGraphReadingsSetting(1);
        // Counted beforehand to show that the refused command leaves no window behind. The checks
        // after it ask the same of the documents, where only the readings remain, and of the
        // charts.
        const size_t frames = f.Frame().Windows().Frames().size();
        QVERIFY(f.Frame().RunCommand(CommandId::MainChart));
        QCOMPARE(f.prompter.Texts(), QStringList{Text(TextId::GraphNoSelection)});
        QCOMPARE(f.Frame().Windows().Frames().size(), frames);
        QCOMPARE(int(f.app->Documents().Documents().size()), 1);
        QCOMPARE(CGraphView::OpenChartCount(), 0);
    }

    void controlNumbersFollowTheOpenCharts()
    {
        GraphAppFixture f;
        QVERIFY(f.StartWithReadings());
        std::vector<Document*> graphs;
        for (int expected : {100, 101, 102}) {
            // After the first round a graph window is active, and the chart commands are disabled
            // there. Each round has to go back to the readings first.
            f.Frame().Windows().ActivateWindow(*f.readings);
            QVERIFY(f.Frame().RunCommand(CommandId::TargetChart));
            CGraphView* view = ActiveGraphView(f.Frame());
            QVERIFY(view);
            QCOMPARE(ScreenChartComponent().ControlNumber(view->Chart()), expected);
            // The documents are kept, not the views, because closing goes through the document
            // manager and takes a document.
            graphs.push_back(view->GetDocument());
        }
        QCOMPARE(CGraphView::OpenChartCount(), 3);
        for (Document* graph : graphs) {
            // A new graph is modified; with the flag cleared, Close has no changes to ask about.
            graph->SetModifiedFlag(false);
            QVERIFY(f.app->Documents().Close(*graph));
        }
        // Widgets given to deleteLater go only when their DeferredDelete event is delivered, and
        // no event loop is running here to do it. Sent by hand, the events let the chart count
        // fall to 0.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(CGraphView::OpenChartCount(), 0);
        f.Frame().Windows().ActivateWindow(*f.readings);
        QVERIFY(f.Frame().RunCommand(CommandId::MainChart));
        // The numbering starts again at 100 and does not go on with 103 once all charts are
        // closed.
        QCOMPARE(ScreenChartComponent().ControlNumber(ActiveGraphView(f.Frame())->Chart()), 100);
    }

    // A second window on the same graph shows the same chart, also after
    // the readings document has gone.
    void aSecondWindowShowsTheSameChart()
    {
        GraphAppFixture f;
        QVERIFY(f.StartWithReadings());
        QVERIFY(f.Frame().RunCommand(CommandId::MainChart));
        CGraphView* first = ActiveGraphView(f.Frame());
        QVERIFY(first);
        // The readings go before the second window opens, so its chart can come only from what the
        // graph document holds itself.
        f.readings->SetModifiedFlag(false);
        QVERIFY(f.app->Documents().Close(*f.readings));
        f.Frame().Windows().ActivateWindow(*first->GetDocument());
        QVERIFY(f.Frame().RunCommand(CommandId::WindowNew));
        CGraphView* second = ActiveGraphView(f.Frame());
        // The new window must have a view of its own; finding the first one again would make the
        // comparisons below true for nothing.
        QVERIFY(second && second != first);
        QCOMPARE(second->GetDocument(), first->GetDocument());
        // Checked first because two empty lists would also be equal.
        QVERIFY(!PlottedValues(*first).empty());
        QCOMPARE(PlottedValues(*second), PlottedValues(*first));
        QCOMPARE(ScreenChartComponent().ControlNumber(second->Chart()), 101);
    }

    // What each of the four later kinds holds: its values, counted from the
    // two readings, and the title every chart of the file has.
    void theDataOfEachKind_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("xValues");
        // One value for each day of the week, though the file has just two readings.
        QTest::newRow("day of week") << int(CommandId::DayOfWeekChart) << 7 << 0;
        QTest::newRow("time range") << int(CommandId::TimeRangeChart) << 5 << 0;
        // The one kind here with x values: an x and a y for each of the two readings.
        QTest::newRow("xy scatter") << int(CommandId::XyScatterChart) << 2 << 2;
        // Five values for each of the five time range groups, 5 * 5 = 25.
        QTest::newRow("stacked bar") << int(CommandId::StackedBarChart) << 25 << 0;
    }
    void theDataOfEachKind()
    {
        QFETCH(int, command);
        QFETCH(int, values);
        QFETCH(int, xValues);
        GraphAppFixture f;
        QVERIFY(f.StartWithReadings());
        // The numbers in the table hold for two readings. A changed test file fails here and not
        // in a less clear comparison further down.
        QCOMPARE(f.readings->GetReadingCount(), 2u);
        // Opened for its title alone, which the chart under test must share.
        QVERIFY(f.Frame().RunCommand(CommandId::MainChart));
        const QString mainTitle = f.Frame().ActiveDocument()->GetTitle();
        f.Frame().Windows().ActivateWindow(*f.readings);
        QVERIFY(f.Frame().RunCommand(CommandId(command)));
        CGraphView* view = ActiveGraphView(f.Frame());
        QVERIFY(view);
        const GraphData& data = static_cast<CGraphDoc*>(view->GetDocument())->Data();
        QCOMPARE(view->GetDocument()->GetTitle(), mainTitle);
        QCOMPARE(int(data.YValues.size()), values);
        QCOMPARE(int(data.XValues.size()), xValues);
        // The document's values and those the chart was given are counted separately, so data that
        // is built but doesn't reach the chart is noticed.
        QCOMPARE(int(PlottedValues(*view).size()), values);
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // The stacked bar's grouping as the setting says; "ask" asks, and Yes
    // means time ranges. The file's meter has the extended events.
    void theStackedBarGrouping_data()
    {
        // 0 groups by time ranges, 1 by events, and 2 leaves the choice to the question.
        QTest::addColumn<int>("setting");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("byEvents");
        QTest::addColumn<int>("groups");
        QTest::newRow("time ranges") << 0 << QList<bool>{} << false << 0 << 5;
        QTest::newRow("events") << 1 << QList<bool>{} << false << 1 << 16;
        QTest::newRow("ask, yes") << 2 << QList<bool>{true} << true << 0 << 5;
        QTest::newRow("ask, no") << 2 << QList<bool>{false} << true << 1 << 16;
    }
    void theStackedBarGrouping()
    {
        QFETCH(int, setting);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, asked);
        QFETCH(int, byEvents);
        QFETCH(int, groups);
        GraphAppFixture f;
        QVERIFY(f.StartWithReadings());
        f.app->Settings().SetStackedBarGroupsSetting(setting);
        // Has to be in place before the command, which asks while it runs.
        f.prompter.answers = answers;
        QVERIFY(f.Frame().RunCommand(CommandId::StackedBarChart));
        // With a fixed grouping nothing may be asked, so the expected list is empty. Comparing the
        // whole list also catches a second question.
        const QStringList expected = asked ? QStringList{Text(TextId::StackedGroupingQuestion)} : QStringList{};
        QCOMPARE(f.prompter.Texts(), expected);
        if (asked)
            QVERIFY(f.prompter.messages.front().question);
        auto* graph = dynamic_cast<CGraphDoc*>(f.Frame().ActiveDocument());
        QVERIFY(graph);
        QCOMPARE(graph->Data().ByEvents, byEvents);
        QCOMPARE(graph->Data().GroupCount, groups);
        // Five values a group: 5 * 5 = 25 by time ranges, 5 * 16 = 80 by events.
        QCOMPARE(int(graph->Data().YValues.size()), 5 * groups);
    }

    // Made, saved, reopened from the file and saved again: the same bytes,
    // whatever happened to the readings document in between.
    void saveReopenSave_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("stackedGrouping");
        QTest::newRow("main") << int(CommandId::MainChart) << 0;
        QTest::newRow("target") << int(CommandId::TargetChart) << 0;
        QTest::newRow("day of week") << int(CommandId::DayOfWeekChart) << 0;
        QTest::newRow("time range") << int(CommandId::TimeRangeChart) << 0;
        QTest::newRow("xy scatter") << int(CommandId::XyScatterChart) << 0;
        QTest::newRow("stacked bar, time ranges") << int(CommandId::StackedBarChart) << 0;
        QTest::newRow("stacked bar, events") << int(CommandId::StackedBarChart) << 1;
    }
    void saveReopenSave()
    {
        QFETCH(int, command);
        QFETCH(int, stackedGrouping);
        GraphAppFixture f;
        QVERIFY(f.StartWithReadings());
        // Set before the chart is made, since the grouping becomes part of the graph's data and so
        // of the saved file.
        f.app->Settings().SetStackedBarGroupsSetting(stackedGrouping);
        QVERIFY(f.Frame().RunCommand(CommandId(command)));
        Document* graph = f.Frame().ActiveDocument();
        QVERIFY(graph);
        const QString path = f.folder.filePath(QStringLiteral("chart.kvg"));
        // Taken before the save, because the suggested file name is built from the title the graph
        // has at that time.
        const QString title = graph->GetTitle();
        f.files.answers = {path};
        QVERIFY(f.Frame().RunCommand(CommandId::FileSave));
        QCOMPARE(f.files.requests.back().suggestedName, title + QStringLiteral(".kvg"));
        QCOMPARE(f.files.requests.back().defaultSuffix, QStringLiteral("kvg"));
        QVERIFY(!graph->IsModified());
        const QByteArray saved = FileBytes(path);
        // FileBytes gives nothing for a file it can't read, so without this check two failed reads
        // would pass as the same bytes at the end.
        QVERIFY(!saved.isEmpty());

        // Both documents are closed, so the reopened graph has neither the readings nor its
        // earlier self to draw on. The graph needs no cleared flag, as saving has just done that.
        f.readings->SetModifiedFlag(false);
        QVERIFY(f.app->Documents().Close(*f.readings));
        QVERIFY(f.app->Documents().Close(*graph));
        // Removes the old windows that are waiting for deletion before the file is opened again.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Document* reopened = f.app->Documents().OpenDocumentFile(path);
        QVERIFY(dynamic_cast<CGraphDoc*>(reopened));
        QVERIFY(!reopened->IsModified());
        QCOMPARE(reopened->GetTitle(), QStringLiteral("chart.kvg"));
        QVERIFY(ActiveGraphView(f.Frame()));
        // A second name leaves the first file as it was. A field lost or altered by loading would
        // make the two files differ.
        const QString again = f.folder.filePath(QStringLiteral("again.kvg"));
        f.files.answers = {again};
        QVERIFY(f.Frame().RunCommand(CommandId::FileSaveAs));
        QCOMPARE(FileBytes(again), saved);
        QVERIFY(f.prompter.messages.isEmpty());
    }

    void openOffersGraphFiles()
    {
        GraphAppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.app->GraphTemplate());
        f.files.answers = {QString()};
        // The result is not checked: no file is named, and the test is about what the dialog was
        // asked to offer.
        f.Frame().RunCommand(CommandId::FileOpen);
        QVERIFY(!f.files.requests.isEmpty());
        QStringList patterns;
        // The patterns of all filters are put together, so it doesn't matter which filter holds
        // which one.
        for (const FileFilter& filter : f.files.requests.back().filters)
            patterns += filter.Patterns;
        QVERIFY(patterns.contains(QStringLiteral("*.kvg")));
        QVERIFY(patterns.contains(QStringLiteral("*.kvr")));
    }

    void aGraphFileOnTheCommandLine()
    {
        // Kept outside both fixtures, because the file written by the first program run must still
        // be there for the second.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chart.kvg"));
        {
            // The block ends the first application before the second one starts.
            GraphAppFixture f;
            QVERIFY(f.StartWithReadings());
            QVERIFY(f.Frame().RunCommand(CommandId::TargetChart));
            f.files.answers = {path};
            QVERIFY(f.Frame().RunCommand(CommandId::FileSave));
        }
        GraphAppFixture f;
        // The path goes in as a start argument, so the graph opens during start-up and with no
        // readings document.
        QVERIFY(f.Start({path}));
        QVERIFY(dynamic_cast<CGraphDoc*>(f.Frame().ActiveDocument()));
        QCOMPARE(f.Frame().CurrentMenuResource(), int(MenuResource::Graph));
    }

    void aKindWithoutAChartOpensWithItsMessages()
    {
        GraphAppFixture f;
        QVERIFY(f.Start());
        f.CloseSplash();
        f.prompter.messages.clear(); // the disclaimer
        // KVR_TEST_DATA_DIR has to be defined by the build as a quoted string, since the compiler
        // joins it with the literal after it.
        const QString path = QStringLiteral(KVR_TEST_DATA_DIR "/graphs/unknown-kind-11.kvg");
        // Opening still gives a document: a kind that can't be drawn is reported, not refused.
        QVERIFY(f.app->Documents().OpenDocumentFile(path));
        // The order counts: first the loading reports the kind, then the view reports that it
        // could not create a chart.
        QCOMPARE(f.prompter.Texts(),
                 (QStringList{Text(TextId::GraphLoadKindError), Text(TextId::GraphCreateFailed)}));
        CGraphView* view = ActiveGraphView(f.Frame());
        // The window is there but has no chart, so Print and Properties, which are enabled for a
        // drawn chart, must be off.
        QVERIFY(view && !view->Chart());
        QVERIFY(!f.Frame().IsCommandEnabled(CommandId::FilePrint));
        QVERIFY(!f.Frame().IsCommandEnabled(CommandId::Properties));
        QCOMPARE(CGraphView::OpenChartCount(), 0);
    }
};

// Makes a main function with a QApplication, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGraphWindows)
#include "test_graph_windows.moc"
