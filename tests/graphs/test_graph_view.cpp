// The graph view: the calls that make its chart, in order; its chart window
// sized and focused with the view; a chart that cannot be made; print and
// preview of one page into a PDF; copy at the view's size; the plotted
// values saved from the chart; destruction.
#include <QtTest>

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include "framework/Text.h"
#include "graphs/ChartDataDialog.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartProperties.h"
#include "graphs/ChartPropertiesDialog.h"
#include "graphs/ChartWindows.h"
#include "graphs/GraphDocFixture.h"
#include "graphs/GraphFixtures.h"
#include "graphs/GraphView.h"
#include "graphs/RecordingChart.h"
#include "graphs/SystemChartClipboard.h"
#include "resources/CommandIds.h"
#include "support/PdfText.h"
#include "support/RecordingPrintService.h"

namespace {
// A recording chart with real windows and the system clipboard.
struct ViewFixture : GraphDocFixture {
    QTemporaryDir folder;
    // Built from `folder`, so it must stay declared after it. The temporary directory removes
    // itself and the PDF with the fixture.
    QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
    ChartWindows windows;
    SystemChartClipboard clipboard;
    // Holds the addresses of `windows` and `clipboard`, so both are declared first and destroyed
    // after it. `graph` comes last and is destroyed first.
    RecordingChartComponent charts{&windows, &clipboard};
    RecordingPrintService printing;
    std::unique_ptr<CGraphDoc> graph;

    // The recorder and the windows refer to each other. The recorder gets its pointer as a member
    // initializer, the windows get theirs here, once `charts` exists.
    ViewFixture() { windows.SetComponent(&charts); }

    // Builds the document and a view on it that has had its initial update. The document stays in
    // `graph` and the view refers to it, so a test must drop the view before it calls this again
    // or lets the fixture go. Returns null if the document could not be made, which is why callers
    // check the result first.
    std::unique_ptr<CGraphView> MakeView(int32_t kind)
    {
        // Given newest first, but the graph holds the values by date, oldest first: 60, 150, 100.
        // They also put one reading below, one above and one within the target range of 80 to 120.
        Fill({{19990412, 800, 100}, {19990411, 800, 150}, {19990401, 800, 60}});
        graph = NewGraph(kind);
        if (!graph)
            return nullptr;
        auto view = std::make_unique<CGraphView>(*graph, CGraphView::Services{charts, prompter, printing});
        // The size must be set before the initial update, because the chart is created there at
        // the view's size: the recorded call reads 600x400.
        view->resize(600, 400);
        view->OnInitialUpdate();
        return view;
    }

    QWidget* ChartWindowOf(const CGraphView& view) const { return windows.Window(view.Chart()); }

    // The names of the recorded calls in order, without handles or values, for tests that care
    // only about which calls were made.
    QStringList Operations() const
    {
        QStringList operations;
        for (const ChartCall& call : charts.Calls)
            operations << call.Operation;
        return operations;
    }
};

// Asks the `pdfinfo` program for the page count by reading its "Pages:" line. Without such a line,
// as when the program cannot be started or the file is not readable as a PDF, the result is -1,
// which no expected count matches.
int PdfPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(-1);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
} // namespace

// Each test makes its own ViewFixture, so recorded calls and prompts start empty. The count of
// open charts is static and outlives a fixture, so tests compare it with the value they read
// before making a view.
class TestGraphView : public QObject
{
    Q_OBJECT

private slots:
    // The order of the Parts: create, the common settings, the kind's
    // settings, rebuild, render at the window's size.
    void initialUpdate_data()
    {
        // Three kinds share chart type 352 (main, day of week and stacked bar), so the type alone
        // does not tell them apart; their own settings do.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::newRow("main") << 5 << 352;
        QTest::newRow("target") << 6 << 354;
        QTest::newRow("day of week") << 7 << 352;
        QTest::newRow("xy") << 9 << 356;
        QTest::newRow("stacked bar") << 10 << 352;
    }
    void initialUpdate()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        ViewFixture f;
        // Also fixes the control number expected below, which is 100 plus the charts already open:
        // with none open the new chart gets 100, with one open 101.
        const int before = CGraphView::OpenChartCount();
        const std::unique_ptr<CGraphView> view = f.MakeView(kind);
        QVERIFY(view && view->Chart());
        QCOMPARE(CGraphView::OpenChartCount(), before + 1);
        const std::vector<ChartCall>& calls = f.charts.Calls;
        // One create, thirteen common settings, the rebuild and the render make 16, so more than
        // 16 means the kind sent at least one setting of its own. It also keeps the fixed indexes
        // below within the vector.
        QVERIFY(calls.size() > 16);
        QCOMPARE(ChartCallText(calls.front()),
                 QStringLiteral("CreateChart 0 type %1 visible 600x400 control %2").arg(type).arg(100 + before));
        // The thirteen common settings follow at once, 2155 first and 3050 last.
        QCOMPARE(calls[1].Property, int(ChartProperty::CommonFlag2155));
        QCOMPARE(calls[13].Property, int(ChartProperty::YMinimumMode));
        QCOMPARE(ChartCallText(calls[calls.size() - 2]), QStringLiteral("Rebuild 0 "));
        QCOMPARE(ChartCallText(calls.back()), QStringLiteral("RenderAt 0 0x0"));
        // The settings are sent as one batch, with a single rebuild after the last of them.
        QCOMPARE(f.Operations().count(QStringLiteral("Rebuild")), 1);
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(!f.graph->GetViews().empty());
    }

    // A failed create must leave a view that still works as a window: one error message, no
    // further calls to the component, and chart commands switched off.
    void withoutAChartWindow()
    {
        ViewFixture f;
        // Has to be set before MakeView, since the chart is created during the initial update.
        f.charts.FailCreate = true;
        const int before = CGraphView::OpenChartCount();
        {
            // The inner scope ends the view's life before the last two checks, so they cover its
            // destructor too.
            const std::unique_ptr<CGraphView> view = f.MakeView(ChartKind::Main);
            QVERIFY(view && !view->Chart());
            QCOMPARE(f.prompter.Texts(), QStringList{Text(TextId::GraphCreateFailed)});
            QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Error);
            QCOMPARE(f.Operations(), QStringList{QStringLiteral("CreateChart")});
            QCOMPARE(CGraphView::OpenChartCount(), before);
            for (CommandId command : {CommandId::FilePrint, CommandId::FilePrintPreview, CommandId::EditCopy})
                QCOMPARE(view->QueryCommand(command), CommandState::Disabled);
            QCOMPARE(f.graph->QueryCommand(CommandId::Properties), CommandState::Disabled);
            // Resizing and focusing normally reach the chart window. With no chart they must make
            // no component call, which the list of operations shows after the scope.
            view->resize(300, 200);
            view->setFocus();
            // Saving has the document's own values to write: the head with
            // "First", "Last" and the serial number, then three values.
            QCOMPARE(GraphDocFixture::Store(*f.graph).size(), 20 + 6 + 5 + 1 + 10 + 16 + 8 + 3 * 4);
        }
        // Still the one failed create: no DestroyChart is sent for a chart that never existed, and
        // the count is not lowered for it either.
        QCOMPARE(f.Operations(), QStringList{QStringLiteral("CreateChart")});
        QCOMPARE(CGraphView::OpenChartCount(), before);
    }

    void theChartWindowFollowsTheView()
    {
        ViewFixture f;
        const std::unique_ptr<CGraphView> view = f.MakeView(ChartKind::Main);
        QVERIFY(view);
        QWidget* window = f.ChartWindowOf(*view);
        QVERIFY(window);
        // The chart window is a child of the view and fills it from the corner, so its geometry
        // can be compared with the view's own size.
        QCOMPARE(window->parentWidget(), view.get());
        QCOMPARE(window->geometry(), QRect(0, 0, 600, 400));
        // A hidden widget hears of its size only when it is shown.
        view->show();
        // Drops the calls made while creating and showing the chart, so that the empty list below
        // speaks for the resize alone.
        f.charts.Calls.clear();
        view->resize(750, 320);
        QCOMPARE(window->geometry(), QRect(0, 0, 750, 320));
        QCOMPARE(f.charts.WindowSize(view->Chart()), QSize(750, 320));
        QVERIFY(f.charts.Calls.empty()); // resized, not rebuilt

        view->activateWindow();
        // A widget gets keyboard focus only in an active window, and activation is up to the
        // window system, so the test waits for it before setting the focus.
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        view->setFocus();
        // Focus set on the view ends up on the chart window. The check is retried while events are
        // processed, as the hand-over need not be finished when setFocus returns.
        QTRY_VERIFY(window->hasFocus());
    }

    // The view and the chart window that takes its focus are charts with a
    // name and the numbers they show, on the accessibility bus; a document
    // that changes brings them along.
    void theChartIsNamedAndDescribed()
    {
        ViewFixture f;
        const std::unique_ptr<CGraphView> view = f.MakeView(ChartKind::Target);
        QVERIFY(view);
        QWidget* window = f.ChartWindowOf(*view);
        QVERIFY(window);
        const QString name = QStringLiteral("Target Chart: Last, First [123456789]");
        // From the readings 60, 100 and 150: one on each side of the range and one in it. Each
        // share is cut to a whole percent, so the three add up to 99.
        const QString description = QStringLiteral("3 readings, 04-01-1999 to 04-12-1999. Target 80.0 to 120.0 "
                                                   "mg/dL: 1 below (33%), 1 within (33%), 1 above (33%).");
        // Both widgets are checked because the focus moves from the view to its chart window, and
        // a screen reader must find the same texts on either.
        for (QWidget* widget : {static_cast<QWidget*>(view.get()), window}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::Chart);
            QCOMPARE(accessible->text(QAccessible::Name), name);
            QCOMPARE(accessible->text(QAccessible::Description), description);
        }

        // A second view on the same document that is given no OnInitialUpdate here, so the update
        // below runs with a view in that state around.
        CGraphView another(*f.graph, CGraphView::Services{f.charts, f.prompter, f.printing});
        GraphData day = f.graph->Data();
        day.ChartKind = ChartKind::DayOfWeek;
        // The document is changed by loading stored bytes into it, so the new kind passes through
        // the file format as it would on opening.
        QCOMPARE(f.Load(*f.graph, StoreGraph(day)), Archive::Status::Ok);
        f.graph->UpdateAllViews();
        // The view's name and the window's description are checked, which shows that the update
        // reached both widgets.
        QVERIFY(view->accessibleName().startsWith(QStringLiteral("Day Of Week Chart: ")));
        QVERIFY(window->accessibleDescription().contains(QStringLiteral("by day of week")));
    }

    // View's Chart Data: the numbers in a table, and Copy puts them on the
    // clipboard as text; there even where the chart could not be drawn.
    void chartDataAsATable()
    {
        ViewFixture f;
        f.charts.FailCreate = true;
        const std::unique_ptr<CGraphView> view = f.MakeView(ChartKind::DayOfWeek);
        QVERIFY(view && !view->Chart());
        // Unlike print, preview and copy, this command needs the document's numbers and not a
        // chart, so the failed create does not disable it.
        QCOMPARE(view->QueryCommand(CommandId::ChartData), CommandState::Enabled);
        view->OnCommand(CommandId::ChartData);
        // The dialog is found right after the command returns, so it is not run modally. It is a
        // child of the view.
        auto* dialog = view->findChild<ChartDataDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Chart Data"));
        const QAbstractItemModel* model = dialog->Table()->model();
        // One row for each weekday, although the three readings fall on a Monday, a Sunday and a
        // Thursday: days without readings keep their row.
        QCOMPARE(model->rowCount(), 7);
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Average mg/dL"));
        QCOMPARE(dialog->Table()->accessibleName(), view->accessibleName());
        // Emptied first so that text left by another test or program cannot pass for the copy.
        QGuiApplication::clipboard()->clear();
        dialog->CopyButton()->click();
        const QString text = QGuiApplication::clipboard()->text();
        // The chart's name is the first line, then the column titles separated by tabs.
        QVERIFY(text.startsWith(view->accessibleName() + QStringLiteral("\nDay of Week\tAverage mg/dL\tReadings\n")));
        QCOMPARE(text, ChartTableText(view->accessibleName(), ChartDataTable(f.graph->Data())));
        dialog->reject();
        // Closing the dialog also removes it from the view. The check is retried because the
        // removal may need the event loop.
        QTRY_VERIFY(!view->findChild<ChartDataDialog*>());

        GraphData unknown = f.graph->Data();
        // Kind 11 has no chart, so there is no table to show. The command's state follows the
        // document's data at once, without UpdateAllViews.
        unknown.ChartKind = 11;
        QCOMPARE(f.Load(*f.graph, StoreGraph(unknown)), Archive::Status::Ok);
        QCOMPARE(view->QueryCommand(CommandId::ChartData), CommandState::Disabled);
    }

    void destroyingTheViewDestroysItsChart()
    {
        ViewFixture f;
        const int before = CGraphView::OpenChartCount();
        std::unique_ptr<CGraphView> view = f.MakeView(ChartKind::Target);
        QVERIFY(view);
        // The handle and a QPointer to the window are kept because the view can no longer be asked
        // for them after the reset. The QPointer turns null when the widget is deleted.
        const ChartHandle chart = view->Chart();
        QPointer<QWidget> window = f.ChartWindowOf(*view);
        view.reset();
        QCOMPARE(f.charts.Calls.back().Operation, QStringLiteral("DestroyChart"));
        QVERIFY(!f.charts.Model(chart));
        QVERIFY(!window);
        QCOMPARE(CGraphView::OpenChartCount(), before);
        // The view must also leave the document's list, or a later update would reach a deleted
        // object.
        QVERIFY(f.graph->GetViews().empty());
    }

    // One page, the chart at the printable size, then the window's size
    // again; the texts are in the PDF.
    void printAndPreview_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("prints");
        QTest::newRow("print") << int(CommandId::FilePrint) << 1;
        // A preview lays its pages out again as it is zoomed or resized.
        QTest::newRow("preview") << int(CommandId::FilePrintPreview) << 2;
    }
    void printAndPreview()
    {
        QFETCH(int, command);
        QFETCH(int, prints);
        ViewFixture f;
        // Makes the print service lay a preview out twice. The print row is unaffected and still
        // expects one pass.
        f.printing.previewPasses = 2;
        const std::unique_ptr<CGraphView> view = f.MakeView(ChartKind::Main);
        QVERIFY(view);
        // From here on the list holds just the calls made by the command, so the values collected
        // below are the render sizes.
        f.charts.Calls.clear();
        QCOMPARE(view->QueryCommand(CommandId(command)), CommandState::Enabled);
        view->OnCommand(CommandId(command));
        // This is `prints` entries of the value 1, one page in each pass: {1} for print and {1, 1}
        // for preview.
        QCOMPARE(f.printing.pageCounts, QVector<int>(prints, 1));
        QCOMPARE(f.printing.ends, 1);
        QCOMPARE(f.printing.parents, QVector<QWidget*>{view.get()});
        if (command == int(CommandId::FilePrint)) {
            QCOMPARE(f.printing.printDialogs.size(), 1);
            QVERIFY(!f.printing.printDialogs.front().PageRange); // one page
        }
        // The recorded bytes go to a file because the PDF tools take a path. It is closed before
        // they run so that everything is written out.
        QFile file(f.pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(f.printing.pdf);
        file.close();

        // A writer that prints nothing: with the same resolution and page layout as the print job,
        // its width and height give the printable size in device units.
        QBuffer sizing;
        QPdfWriter writer(&sizing);
        writer.setResolution(PdfResolution);
        writer.setPageLayout(DefaultPageLayout());
        const QString printable = QStringLiteral("%1x%2").arg(writer.width()).arg(writer.height());
        QStringList renders;
        for (const ChartCall& call : f.charts.Calls)
            renders << call.Value;
        QStringList expected;
        // Each pass renders at the page's size and then at 0x0, which puts the chart back to its
        // window's size. A preview of two passes therefore gives four renders.
        for (int i = 0; i < prints; ++i)
            expected << printable << QStringLiteral("0x0");
        QCOMPARE(renders, expected);

        // Two preview passes still leave a PDF of one page. The searches below find the chart's
        // texts as text, so they were not drawn as a picture.
        QCOMPARE(PdfPages(f.pdf), 1);
        const QString text = PdfText(f.pdf);
        QVERIFY2(text.contains(QStringLiteral("Last, First [123456789]")), qPrintable(text));
        // pdftotext makes one blank of two.
        QVERIFY2(text.contains(QStringLiteral("Readings: 3; 04-01-1999 To 04-12-1999")), qPrintable(text));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // The view is resized but never shown in this test, so the expected 500x300 is its size at the
    // moment of the command and not the 600x400 the chart was created with.
    void copyTakesTheViewSize()
    {
        ViewFixture f;
        const std::unique_ptr<CGraphView> view = f.MakeView(ChartKind::Main);
        QVERIFY(view);
        view->resize(500, 300);
        QCOMPARE(view->QueryCommand(CommandId::EditCopy), CommandState::Enabled);
        view->OnCommand(CommandId::EditCopy);
        QCOMPARE(ChartCallText(f.charts.Calls.back()), QStringLiteral("CopyToClipboard 0 500x300"));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        // The clipboard carries the chart in two forms, a bitmap and an SVG, and both must have
        // the view's size.
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(image.size(), QSize(500, 300));
        const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
        // The closing quote is left out on purpose of the match, so a unit may follow the number.
        QVERIFY(svg.contains("width=\"500"));
        QVERIFY(svg.contains("Last, First [123456789]"));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // Saving reads the plotted values back from the chart of the first view.
    void savingTakesTheChartsValues()
    {
        ViewFixture f;
        const std::unique_ptr<CGraphView> view = f.MakeView(ChartKind::Main);
        QVERIFY(view);
        // Changes the middle value in the chart alone, from 150 to 123.5, so the chart and the
        // document now differ and the saved file shows which one was read. 123.5 is exact as a
        // float, so it can be compared for equality.
        f.charts.SetElement(view->Chart(), ChartProperty::YValues, 1, 123.5f);
        CGraphDoc loaded(f.prompter);
        QCOMPARE(f.Load(loaded, GraphDocFixture::Store(*f.graph)), Archive::Status::Ok);
        QCOMPARE(loaded.Data().YValues, (std::vector<float>{60, 123.5f, 100}));
        // Storing does not change the document.
        QCOMPARE(f.graph->Data().YValues, (std::vector<float>{60, 150, 100}));
    }

    // Opening the dialog for the chart's looks must not mark the document as changed.
    void chartPropertiesLeaveTheDocumentAlone()
    {
        ViewFixture f;
        const std::unique_ptr<CGraphView> view = f.MakeView(ChartKind::Target);
        QVERIFY(view);
        // Cleared first, so that the check at the end speaks for the command alone.
        f.graph->SetModifiedFlag(false);
        QCOMPARE(f.graph->QueryCommand(CommandId::Properties), CommandState::Enabled);
        f.graph->OnCommand(CommandId::Properties);
        QCOMPARE(ChartCallText(f.charts.Calls.back()), QStringLiteral("ShowPropertiesDialog 0 0 0"));
        QVERIFY(!f.graph->IsModified());
    }

    // Which settings the dialog offers for each kind of chart, and what it
    // changes.
    void propertiesDialogOffers_data()
    {
        // `style` stands for three controls that come together: plotting style, markers and line
        // width. The title size has no column because it is offered for every kind, and for the
        // target chart it is the only one of these settings.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("style");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<bool>("legend");
        QTest::newRow("main") << 5 << true << true << false;
        QTest::newRow("target") << 6 << false << false << false;
        QTest::newRow("day of week") << 7 << true << true << false;
        QTest::newRow("xy") << 9 << true << true << false;
        QTest::newRow("stacked bar") << 10 << false << true << true;
    }
    void propertiesDialogOffers()
    {
        QFETCH(int, kind);
        QFETCH(bool, style);
        QFETCH(bool, grid);
        QFETCH(bool, legend);
        ViewFixture f;
        const std::unique_ptr<CGraphView> view = f.MakeView(kind);
        QVERIFY(view);
        // A copy, so the dialog's changes stay in this test and do not touch the view's chart.
        ChartModel model = *f.charts.Model(view->Chart());
        ChartPropertiesDialog dialog(model);
        // The accessors give null for a control that the kind does not offer, hence the conditions
        // before each use further down.
        QCOMPARE(bool(dialog.PlottingStyle()), style);
        QCOMPARE(bool(dialog.Markers()), style);
        QCOMPARE(bool(dialog.LineWidth()), style);
        QCOMPARE(bool(dialog.GridLines()), grid);
        QCOMPARE(bool(dialog.Legend()), legend);
        QVERIFY(dialog.TitleSize());
        // Apply reports whether anything changed, so an untouched dialog must return false.
        QVERIFY(!dialog.Apply(model)); // as it was

        // Kept to show at the end that applying the dialog changes looks only and leaves the
        // plotted values as they were.
        const std::vector<float> values = model.Floats(ChartProperty::YValues);
        dialog.TitleSize()->setValue(150);
        if (grid)
            dialog.GridLines()->setChecked(!dialog.GridLines()->isChecked());
        if (style)
            dialog.Markers()->setCurrentIndex(dialog.Markers()->findData(int(PointMarkers::Always)));
        // Must be read before Apply overwrites it. A chart that was never sent this setting counts
        // as 0, so the flipped value is 1 - 0 = 1, and 1 - 1 = 0 where the lines were on.
        const int gridBefore = model.Int(ChartProperty::GridLines, 0);
        QVERIFY(dialog.Apply(model));
        QCOMPARE(model.Int(ChartProperty::TitleSizePercent), 150);
        if (grid)
            QCOMPARE(model.Int(ChartProperty::GridLines), 1 - gridBefore);
        if (style)
            QCOMPARE(model.Int(ChartProperty::PointMarkers), int(PointMarkers::Always));
        QCOMPARE(model.Floats(ChartProperty::YValues), values);
    }
};

// Supplies main with an application object for the widgets. The moc include below is needed
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestGraphView)
#include "test_graph_view.moc"
