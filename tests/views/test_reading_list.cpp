/*
 * Tests the list of readings as a user sees and drives it: titles, cell texts, column widths,
 * marks, sorting, selection, the unit warning and the commands of the document. The tests open a
 * small document in a fixture, act on it by mouse, keys or direct calls, and compare the result
 * with values worked out by hand. Two numberings run side by side: a reading keeps its index in
 * the document, while a row is its present place in the list, so a sort changes rows but not
 * readings. Tests that send mouse or key events first show the splitter and wait until it is
 * exposed.
 */
#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "support/ScriptedFileChooser.h"
#include "resources/CommandIds.h"
#include "views/ListFixture.h"
#include "views/ReadingRowPainter.h"

namespace {
// Six readings, newest first, chosen so that every column orders them
// differently and some keys are equal (for the order of equal keys).
std::unique_ptr<CKvrDoc> SixReadings(ReadingsFixture& f, int32_t storageUnit = 1)
{
    // The fields are weekday (0 is SUN), date as yyyymmdd, time as hhmm, value and event number.
    // The first reading is thus TUE, 13 April 1999, 9:30, 120, event 2. The weekday is data of its
    // own: reading 2 is expected as SUN because its field is 0, whatever its date. The expected
    // orders further down are derived from these numbers, so a change here means working them out
    // again.
    return f.DocWith({{2, 19990413, 930, 120, 2},
                      {1, 19990412, 0, 85, 0},
                      {0, 20000311, 1745, 180, 12},
                      {6, 19981224, 2359, 85, 9},
                      {3, 20010105, 1200, 600, 1},
                      {5, 19990102, 5, 40, 15}},
                     storageUnit);
}

// Gives the braced lists the exact type std::vector<ReadingIndex>. A test table needs that, since
// the type of a value streamed into a row must be the type of its column.
std::vector<ReadingIndex> Numbers(std::initializer_list<ReadingIndex> list)
{
    return list;
}

// The pixel checks compare these colours for equality, so they must match what the painter draws
// to the last unit. For the green, the usual relative luminance formula gives a contrast with
// white of about 3.01 at 173 and about 2.98 at 174, so 173 is the brightest pure green that keeps
// 3:1.
const QColor Blue(0, 0, 255);
// On the white list the green is darkened just enough to keep 3:1.
const QColor Green(0, 173, 0);
const QColor Red(255, 0, 0);

// The list shown in a window narrower than its columns, so that it can
// scroll sideways, with the keyboard focus.
void ShowNarrow(ListFixture& f)
{
    // QVERIFY leaves by a plain return, so a helper that uses it has to return void.
    f.splitter->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.splitter.get()));
    f.splitter->setSizes({f.splitter->width() - 220, 220});
    // Lets the new pane sizes take effect before the range of the scroll bar is read below.
    QCoreApplication::processEvents();
    f.List().setFocus();
    QVERIFY(f.List().horizontalScrollBar()->maximum() > 0);
}

// A point in viewport coordinates, 40 pixels from the left and half way down the row. The row has
// to be scrolled into view for a click there to reach it.
QPoint RowPoint(const ListFixture& f, int row)
{
    return {40, f.List().rowViewportPosition(row) + f.List().rowHeight(row) / 2};
}

// The modifiers come before the button here, but QTest::mouseClick takes the button first.
void Click(ListFixture& f, int row, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(f.List().viewport(), button, modifiers, RowPoint(f, row));
}

// The selected rows, top to bottom.
QList<int> SelectedRows(const ListFixture& f)
{
    // SelectedReadings gives reading indexes, so each row is translated by the model before the
    // lookup. Walking the rows in order makes the result ascending whatever the order of the
    // selection.
    const std::vector<ReadingIndex> selected = f.List().SelectedReadings();
    QList<int> rows;
    for (int row = 0; row < f.Model().rowCount(); ++row) {
        if (std::find(selected.begin(), selected.end(), f.Model().ReadingAt(row)) != selected.end())
            rows.append(row);
    }
    return rows;
}

// One step of the user's: a click (row, modifiers) or a key.
struct Input {
    // Values of -2 and below stand for a sort: the column is -2 - row, so -2 is column 0 and -8 is
    // column 6.
    int row = -1; // a left click on this row; -1: the key below
    Qt::KeyboardModifiers modifiers{};
    Qt::Key key = Qt::Key_unknown;
    Qt::MouseButton button = Qt::LeftButton;
    int dragTo = -1; // a press on `row` dragged to this row
};
using Inputs = QList<Input>;

Input ClickOn(int row, Qt::KeyboardModifiers modifiers = {}) { return {row, modifiers}; }
Input RightClickOn(int row) { return {row, {}, Qt::Key_unknown, Qt::RightButton}; }
Input Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { return {-1, modifiers, key}; }
// Packs the column into the row field: column 6 becomes -8, and Play gets 6 back from -2 - (-8).
// Inputs after a sort count rows in the new order: after SortBy(6) readings 0 and 2 stand in rows
// 3 and 4, so ClickOn(0) then hits reading 5.
Input SortBy(int column) { return {-2 - column}; }
Input Drag(int from, int to, Qt::KeyboardModifiers modifiers = {})
{
    return {from, modifiers, Qt::Key_unknown, Qt::LeftButton, to};
}

void Play(ListFixture& f, const Inputs& inputs)
{
    for (const Input& input : inputs) {
        // Has to be tested first: a drag also has a row of 0 or more and would otherwise be played
        // as a plain click.
        if (input.dragTo >= 0) {
            QWidget* viewport = f.List().viewport();
            QTest::mousePress(viewport, Qt::LeftButton, input.modifiers, RowPoint(f, input.row));
            // Moves through each row in between, as a hand would. Drag(4, 2) moves over rows 4 and
            // 3 here and reaches row 2 with the move after the loop.
            for (int row = input.row; row != input.dragTo; row += input.dragTo > input.row ? 1 : -1)
                QTest::mouseMove(viewport, RowPoint(f, row));
            QTest::mouseMove(viewport, RowPoint(f, input.dragTo));
            QTest::mouseRelease(viewport, Qt::LeftButton, input.modifiers, RowPoint(f, input.dragTo));
        } else if (input.row >= 0)
            Click(f, input.row, input.modifiers, input.button);
        else if (input.row <= -2)
            f.List().SortByColumn(-2 - input.row);
        else if (input.key == Qt::Key_A)
            f.List().SelectAllReadings();
        else
            QTest::keyClick(&f.List(), input.key, input.modifiers);
    }
}
} // namespace

// Makes the type usable as a column of a test table. It stands outside the unnamed namespace
// because the macro specialises a Qt template, which has to be done at global scope.
Q_DECLARE_METATYPE(Inputs)

class TestReadingList : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs slots by name: it calls titles_data first and then titles once for each row of
    // the table. Renaming one of a pair without the other breaks the link.
    void titles_data();
    void titles();
    void cellTexts_data();
    void cellTexts();
    void followsTheShownSettingsWithoutRebuilding();
    void columnWidthsAndRowHeight();
    void fitCellText_data();
    void fitCellText();
    void marks_data();
    void marks();
    void sort_data();
    void sort();
    void equalKeysKeepTheirPreviousOrder();
    void headerClicksSortAscendingOnly();
    void sortCarriesTheSelection();
    void selectionCommands_data();
    void selectionCommands();
    void selectingByMouseAndKeys_data();
    void selectingByMouseAndKeys();
    void leftAndRightOnlyScrollSideways();
    void scrollingSidewaysRepaintsTheMarks();
    void selectionChangedSignal();
    void modelStaysConsistent();
    void emptyDocument();
    void unitWarningOncePerChange();
    void documentCommandsReachTheList();
    void textExportFollowsTheList();
};

void TestReadingList::titles_data()
{
    QTest::addColumn<int>("dateOrder");
    QTest::addColumn<int>("clockFormat");
    // This is the unit the document stores, where 1 is mg/dL and 0 is mmol/L. The unit setting
    // used by other tests is numbered differently.
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("month first, A.M./P.M., mg/dL")
        << 1 << 1 << 1 << QStringList{"", "DOW", "Month", "Day", "Year", "AM/PM", "mg/dL", "Event"};
    QTest::newRow("day first, 24 hour, mmol/L")
        << 0 << 0 << 0 << QStringList{"", "DOW", "Day", "Month", "Year", "24hr.", "mmol/L", "Event"};
}

void TestReadingList::titles()
{
    QFETCH(int, dateOrder);
    QFETCH(int, clockFormat);
    QFETCH(int, unit);
    QFETCH(QStringList, titles);

    ListFixture f;
    auto doc = SixReadings(f, unit);
    // The settings are made before Open, so these titles come from the first build of the list.
    // Changing them on an open list is tested separately.
    doc->SetDateOrder(dateOrder);
    doc->SetClockFormat(clockFormat);
    f.Open(std::move(doc));
    QStringList shown;
    for (int column = 0; column < ReadingColumnCount; ++column)
        shown.append(f.Title(column));
    QCOMPARE(shown, titles);
}

void TestReadingList::cellTexts_data()
{
    QTest::addColumn<int>("dateOrder");
    QTest::addColumn<int>("clockFormat");
    // The setting passed to ShowUnit: 0 follows the unit of the document itself, 1 is mg/dL and 2
    // is mmol/L.
    QTest::addColumn<int>("unitSetting");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("month first, A.M./P.M.")
        << 1 << 1 << 0 << 0 << QStringList{"1", "TUE", "04", "13", "1999", "AM  9:30", "120.0", "  [2]  Pre Breakfast"};
    QTest::newRow("day first, 24 hour")
        << 0 << 0 << 0 << 0 << QStringList{"1", "TUE", "13", "04", "1999", " 9:30", "120.0", "  [2]  Pre Breakfast"};
    QTest::newRow("midnight, event 0") << 1 << 1 << 0 << 1
                                       << QStringList{"2", "MON", "04", "12", "1999", "AM 12:00", " 85.0", "  [0]  None"};
    QTest::newRow("midnight, 24 hour") << 1 << 0 << 0 << 1
                                       << QStringList{"2", "MON", "04", "12", "1999", " 0:00", " 85.0", "  [0]  None"};
    // 180 mg/dL shown in mmol/L is 10.0.
    QTest::newRow("shown in mmol/L") << 1 << 1 << 2 << 2
                                     << QStringList{"3", "SUN", "03", "11", "2000", "PM  5:45", "10.0", "  [12]  After Exercise"};
    // The stored time 5 means five minutes past midnight, so it reads 12:05 with AM. The value 40
    // is padded to the width of a three-digit one, which keeps the decimal points in line.
    QTest::newRow("two-digit value") << 1 << 1 << 0 << 5
                                     << QStringList{"6", "FRI", "01", "02", "1999", "AM 12:05", " 40.0", "  [15]  Other"};
}

void TestReadingList::cellTexts()
{
    QFETCH(int, dateOrder);
    QFETCH(int, clockFormat);
    QFETCH(int, unitSetting);
    QFETCH(int, row);
    QFETCH(QStringList, cells);

    ListFixture f;
    f.ShowUnit(unitSetting);
    auto doc = SixReadings(f);
    doc->SetDateOrder(dateOrder);
    doc->SetClockFormat(clockFormat);
    f.Open(std::move(doc));
    QStringList shown;
    for (int column = 0; column < ReadingColumnCount; ++column)
        shown.append(f.Cell(row, column));
    QCOMPARE(shown, cells);
}

void TestReadingList::followsTheShownSettingsWithoutRebuilding()
{
    ListFixture f;
    f.Open(SixReadings(f));
    // Nothing is sorted yet, so row 2 is also reading 2. After the sort by value below, the same
    // reading stands in row 4.
    f.SelectRows({2});
    f.List().SortByColumn(6);
    const std::vector<ReadingIndex> rows = f.Rows();

    f.doc->SetDateOrder(0);
    f.doc->SetClockFormat(0);
    f.doc->SetDisplayUnit(0);
    f.doc->UpdateAllViews();
    QCOMPARE(f.Title(2), QStringLiteral("Day"));
    QCOMPARE(f.Title(6), QStringLiteral("mmol/L"));
    // Finds the row that reading 2 moved to, since Cell takes a row and not a reading. Its 180
    // mg/dL divided by 18 gives 10.0.
    QCOMPARE(f.Cell(int(std::find(rows.begin(), rows.end(), 2) - rows.begin()), 6), QStringLiteral("10.0"));
    // Rows, their order and their selection stay.
    QCOMPARE(f.Rows(), rows);
    QCOMPARE(f.List().SelectedReadings(), Numbers({2}));
}

void TestReadingList::columnWidthsAndRowHeight()
{
    ListFixture f;
    f.Open(SixReadings(f));
    const double w = f.List().ColumnCharWidth();
    // The unit of the column widths is wider than the average character of the font, so the
    // character counts below are not plain multiples of averageCharWidth.
    QVERIFY(w > f.List().fontMetrics().averageCharWidth());
    // Widths in characters, in column order. Each product is rounded to the nearest pixel once:
    // with a unit of 7.3, 8 characters give 58.4 and so 58 pixels, and 6 give 43.8 and so 44.
    const QList<int> chars = {8, 5, 6, 6, 5, 10, 8, 20};
    for (int column = 0; column < ReadingColumnCount; ++column)
        QCOMPARE(f.List().columnWidth(column), int(chars[column] * w + 0.5));
    // Every text of a full-width reading fits its column uncut.
    auto wide = f.DocWith({{3, 19991231, 1159, 600, 12}});
    f.Open(std::move(wide));
    // Column 0 is left out because it also holds the mark. The text has the column width less 4
    // pixels to itself, the same room that is passed to FitCellText here.
    for (int column = 1; column < ReadingColumnCount; ++column) {
        const QString text = f.Cell(0, column);
        QCOMPARE(FitCellText(text, f.List().fontMetrics(), f.List().columnWidth(column) - 4), text);
    }
    // QFontInfo gives the pixel size of the font really in use, while QFont::pixelSize is -1 for a
    // font that was set in points.
    QCOMPARE(f.List().rowHeight(0), QFontInfo(f.List().font()).pixelSize() + 6);

    // A narrowed column is built again at its width by the next update.
    f.List().setColumnWidth(7, 3);
    f.doc->UpdateAllViews();
    QCOMPARE(f.List().columnWidth(7), int(20 * f.List().ColumnCharWidth() + 0.5));
}

void TestReadingList::fitCellText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("extraPixels"); // available = width of "  [2]  Pre" + extra
    QTest::addColumn<QString>("expected");

    QTest::newRow("fits") << "  [2]  Pre" << 0 << "  [2]  Pre";
    // Cut to what fits, one more character off, then "...".
    QTest::newRow("one too long") << "  [2]  Pre Breakfast" << 0 << "  [2]  Pr...";
    // The width is raised to 0 in the test, and the dots come back even so. The result can
    // therefore be wider than the room given, and a caller can't rely on it to stay inside the
    // cell.
    QTest::newRow("narrower than any text") << "  [2]  Pre Breakfast" << -1000 << "...";
}

void TestReadingList::fitCellText()
{
    QFETCH(QString, text);
    QFETCH(int, extraPixels);
    QFETCH(QString, expected);

    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    // Measuring a known prefix makes the expected cut independent of the font. The clamp turns the
    // -1000 row into a width of 0 instead of a negative one.
    const int available = std::max(metrics.horizontalAdvance(QStringLiteral("  [2]  Pre")) + extraPixels, 0);
    QCOMPARE(FitCellText(text, metrics, available), expected);
}

void TestReadingList::marks_data()
{
    QTest::addColumn<uint32_t>("value");
    QTest::addColumn<int>("unitSetting");
    QTest::addColumn<int>("mark");

    // The shown band is 80 to 120 mg/dL, or 4.4 to 6.6 mmol/L.
    QTest::newRow("below low") << 79u << 0 << int(ReadingMark::Low);
    // Both limits belong to the band: 80 and 120 are on target, 79 and 121 are not.
    QTest::newRow("at low") << 80u << 0 << int(ReadingMark::Target);
    QTest::newRow("at high") << 120u << 0 << int(ReadingMark::Target);
    QTest::newRow("above high") << 121u << 0 << int(ReadingMark::High);
    // An over-range reading (stored as 0) is above every band.
    QTest::newRow("over range") << 0u << 0 << int(ReadingMark::High);
    // 119 mg/dL is 6.6 mmol/L, inside; 121 is 6.7, above; 79 is 4.4, inside.
    QTest::newRow("mmol/L at high") << 119u << 2 << int(ReadingMark::Target);
    QTest::newRow("mmol/L above high") << 121u << 2 << int(ReadingMark::High);
    // The mark follows the value as shown, not as stored. 79 mg/dL is Low in the first row, but 79
    // / 18 is 4.39, which is shown as 4.4 and so meets the lower limit in mmol/L.
    QTest::newRow("mmol/L at low") << 79u << 2 << int(ReadingMark::Target);
}

void TestReadingList::marks()
{
    QFETCH(uint32_t, value);
    QFETCH(int, unitSetting);
    QFETCH(int, mark);

    ListFixture f;
    f.ShowUnit(unitSetting);
    f.Open(f.DocWith({{0, 19990413, 930, value, 0}}));
    // Opening with the unit converted puts a warning in the prompter, which has no part in this
    // test.
    f.prompter.messages.clear();

    // Row 0 at top 4, and scrolled 40 pixels left: the mark keeps its place.
    const int top = 4;
    // The image has no alpha channel, so the colours read back can be compared exactly. The grey
    // fill differs from the colours expected below, so a pixel that was never painted shows up.
    QImage image(400, 30, QImage::Format_RGB32);
    const QPalette palette = f.List().palette();
    image.fill(Qt::gray);
    ReadingRowPaint row;
    row.Reading = 0;
    row.Row = QRect(-40, top, 600, 20);
    for (int column = 0; column < ReadingColumnCount; ++column)
        row.ColumnWidths[size_t(column)] = f.List().columnWidth(column);
    row.Selected = true; // the mark's box is the window colour even on a selected row
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the pixels are read.
        QPainter painter(&image);
        PaintReadingRow(painter, *f.doc, row, palette, f.List().style());
    }

    // Here x counts from the left of the image and y from the top of the row. The row itself
    // starts at x -40, so a mark that scrolled with the cells would be out of sight and fail the
    // checks below.
    const auto at = [&](int x, int y) { return image.pixelColor(x, top + y); };
    const QColor window = palette.color(QPalette::Base);
    // These two points show that the box reaches at least from 3 to 12 both ways, and the point at
    // x 2 below shows that the selection colour begins right beside it.
    QCOMPARE(at(3, 3), window);
    QCOMPARE(at(12, 12), window);
    QCOMPARE(at(2, 3), palette.color(QPalette::Highlight)); // outside the box: the row
    switch (ReadingMark(mark)) {
    case ReadingMark::Low: // a blue bar x 5..10, y 7..9
        QCOMPARE(at(5, 7), Blue);
        QCOMPARE(at(10, 9), Blue);
        // The points just above, below and beside the bar must be background. They fix its size
        // and also tell it from the plus, which has red at y 5 and y 11.
        QCOMPARE(at(8, 6), window);
        QCOMPARE(at(8, 10), window);
        QCOMPARE(at(11, 8), window);
        break;
    case ReadingMark::High: // the same bar in red and a red bar x 7..8, y 5..11
        QCOMPARE(at(5, 7), Red);
        QCOMPARE(at(10, 9), Red);
        QCOMPARE(at(7, 5), Red);
        QCOMPARE(at(8, 11), Red);
        QCOMPARE(at(6, 5), window);
        QCOMPARE(at(8, 12), window);
        break;
    case ReadingMark::Target: // a green dot outlined in black within x 5..10, y 5..10
        QCOMPARE(at(7, 7), Green);
        QCOMPARE(at(8, 8), Green);
        QCOMPARE(at(5, 8), QColor(Qt::black));
        QCOMPARE(at(4, 8), window);
        QCOMPARE(at(11, 8), window);
        QCOMPARE(at(8, 11), window);
        break;
    }
}

void TestReadingList::sort_data()
{
    QTest::addColumn<int>("dateOrder");
    QTest::addColumn<int>("column");
    QTest::addColumn<std::vector<ReadingIndex>>("rows");

    // Equal keys keep their earlier order (85 mg/dL: readings 1 and 3).
    QTest::newRow("value") << 1 << 6 << Numbers({5, 1, 3, 0, 2, 4});
    // The order is that of the stored weekday numbers, 0 to 6: reading 2 has 0, then 1, 2, 3, 5,
    // and reading 3 comes last with 6.
    QTest::newRow("day of week") << 1 << 1 << Numbers({2, 1, 0, 4, 5, 3});
    QTest::newRow("month, month first") << 1 << 2 << Numbers({4, 5, 2, 0, 1, 3});
    QTest::newRow("day, month first") << 1 << 3 << Numbers({5, 4, 2, 1, 0, 3});
    // Day first: column 2 is the day of the month, column 3 the month.
    QTest::newRow("day, day first") << 0 << 2 << Numbers({5, 4, 2, 1, 0, 3});
    QTest::newRow("month, day first") << 0 << 3 << Numbers({4, 5, 2, 0, 1, 3});
    QTest::newRow("year") << 1 << 4 << Numbers({3, 0, 1, 5, 2, 4});
    // Times compare as hhmm numbers: 0, 5, 930, 1200, 1745, 2359. Midnight therefore comes first
    // although it is shown as 12:00.
    QTest::newRow("time") << 1 << 5 << Numbers({1, 5, 0, 4, 2, 3});
    QTest::newRow("event") << 1 << 7 << Numbers({1, 4, 0, 3, 2, 5});
}

void TestReadingList::sort()
{
    QFETCH(int, dateOrder);
    QFETCH(int, column);
    QFETCH(std::vector<ReadingIndex>, rows);

    ListFixture f;
    auto doc = SixReadings(f);
    doc->SetDateOrder(dateOrder);
    f.Open(std::move(doc));
    f.List().SortByColumn(column);
    QCOMPARE(f.Rows(), rows);
    // The cells follow their rows.
    QCOMPARE(f.Cell(0, 0), QString::number(rows[0] + 1));
    // Column 0 is the number of the reading, so sorting by it is the way back to the order of the
    // document.
    f.List().SortByColumn(0);
    QCOMPARE(f.Rows(), Numbers({0, 1, 2, 3, 4, 5}));
}

void TestReadingList::equalKeysKeepTheirPreviousOrder()
{
    ListFixture f;
    f.Open(SixReadings(f));
    f.List().SortByColumn(7); // by event: 1, 4, 0, 3, 2, 5
    f.List().SortByColumn(4); // by year: the three of 1999 stay in event order
    // After 1998 (reading 3) come the readings of 1999 as the event sort left them: 1, 0, 5. A
    // sort that fell back on the document order for equal years would give 0, 1, 5.
    QCOMPARE(f.Rows(), Numbers({3, 1, 0, 5, 2, 4}));
}

void TestReadingList::headerClicksSortAscendingOnly()
{
    ListFixture f;
    f.Open(SixReadings(f));
    f.splitter->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.splitter.get()));
    QHeaderView* header = f.List().horizontalHeader();
    const auto click = [header](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    click(6);
    QCOMPARE(f.Rows(), Numbers({5, 1, 3, 0, 2, 4}));
    // A second click on the sorted column must leave the order as it is. An ordinary sortable
    // header would turn to descending here.
    click(6);
    QCOMPARE(f.Rows(), Numbers({5, 1, 3, 0, 2, 4}));
    click(0);
    QCOMPARE(f.Rows(), Numbers({0, 1, 2, 3, 4, 5}));
}

void TestReadingList::sortCarriesTheSelection()
{
    ListFixture f;
    f.Open(SixReadings(f));
    f.SelectRows({0, 2, 3});
    // NoUpdate moves the current row without touching the three selected ones, so the sort has to
    // carry both on its own.
    f.List().selectionModel()->setCurrentIndex(f.Model().index(2, 0), QItemSelectionModel::NoUpdate);
    f.List().SortByColumn(6);
    // Readings 0, 2 and 3 stay selected, listed in the new order.
    QCOMPARE(f.List().SelectedReadings(), Numbers({3, 0, 2}));
    QCOMPARE(f.List().SelectedCount(), 3u);
    // The current index has to follow its reading: 2 was in row 2 and is in row 4 after the sort
    // by value.
    QCOMPARE(f.Model().ReadingAt(f.List().currentIndex().row()), 2u);
    QCOMPARE(f.doc->GetSelectedReadings(), Numbers({3, 0, 2}));
}

namespace {
// One request to the selection model: rows top to bottom (several ranges
// in one request), and its flags. Rows -1: a sort by the document order.
struct Request {
    QList<QPair<int, int>> rows;
    // Empty flags, which equal NoUpdate, are what marks a request as a sort. The rows are then not
    // looked at.
    QItemSelectionModel::SelectionFlags flags;
};
using Requests = QList<Request>;
} // namespace

Q_DECLARE_METATYPE(Requests)

void TestReadingList::selectionCommands_data()
{
    using F = QItemSelectionModel;
    QTest::addColumn<Requests>("requests");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("Select adds") << Requests{{{{1, 2}}, F::Select}, {{{4, 4}}, F::Select}} << QList<int>{1, 2, 4};
    QTest::newRow("ClearAndSelect replaces")
        << Requests{{{{1, 2}}, F::Select}, {{{4, 4}}, F::ClearAndSelect}} << QList<int>{4};
    QTest::newRow("Deselect takes away")
        << Requests{{{{0, 5}}, F::Select}, {{{2, 3}}, F::Deselect}} << QList<int>{0, 1, 4, 5};
    // The two ranges overlap in rows 3 and 4, yet each row is flipped once: 2 and 3 go off and 4
    // comes on, leaving 1 and 4. Flipping range by range would leave 1 and 3.
    QTest::newRow("Toggle flips each row named once")
        << Requests{{{{1, 3}}, F::Select}, {{{2, 4}, {3, 4}}, F::Toggle}} << QList<int>{1, 4};
    QTest::newRow("Clear") << Requests{{{{1, 3}}, F::Select}, {{}, F::Clear}} << QList<int>{};
    // The Current requests of Shift and of a drag replace the block of the
    // request before them, and only it.
    QTest::newRow("SelectCurrent replaces its block")
        << Requests{{{{0, 0}}, F::Select}, {{{5, 5}}, F::Select}, {{{2, 4}}, F::SelectCurrent},
                    {{{2, 3}}, F::SelectCurrent}}
        << QList<int>{0, 2, 3};
    // The toggle of row 1 leaves 0, 2 and 3. ToggleCurrent first takes that toggle back, giving 0
    // to 3 again, and then flips 1 and 2, which leaves 0 and 3.
    QTest::newRow("ToggleCurrent replaces its block")
        << Requests{{{{0, 3}}, F::Select}, {{{1, 1}}, F::Toggle}, {{{1, 2}}, F::ToggleCurrent}} << QList<int>{0, 3};
    QTest::newRow("Clear and SelectCurrent, as a drag")
        << Requests{{{{0, 5}}, F::Select},
                    {{{1, 2}}, F::Clear | F::SelectCurrent},
                    {{{1, 4}}, F::Clear | F::SelectCurrent}}
        << QList<int>{1, 2, 3, 4};
    // Without the sort in between, the last request would replace the block of rows 2 and 3 and
    // leave 0 and 4. The sort makes that block part of the settled selection, so it stays.
    QTest::newRow("a sort settles the block")
        << Requests{{{{0, 0}}, F::Select}, {{{2, 3}}, F::Select}, {{}, {}}, {{{4, 4}}, F::SelectCurrent}}
        << QList<int>{0, 2, 3, 4};
}

void TestReadingList::selectionCommands()
{
    QFETCH(Requests, requests);
    QFETCH(QList<int>, rows);

    ListFixture f;
    f.Open(SixReadings(f));
    QItemSelectionModel* selection = f.List().selectionModel();
    for (const Request& request : requests) {
        if (request.flags == QItemSelectionModel::NoUpdate) {
            f.List().SortByColumn(0);
            continue;
        }
        QItemSelection ranges;
        for (const auto& [top, bottom] : request.rows) {
            // A range of a single cell stands for its whole row.
            const int lastColumn = top == bottom ? 3 : ReadingColumnCount - 1;
            // The ranges start at column 3 and never cover a whole row, so the selection model has
            // to widen them itself for the expected rows to come out.
            ranges.append(QItemSelectionRange(f.Model().index(top, 3), f.Model().index(bottom, lastColumn)));
        }
        selection->select(ranges, request.flags);
    }
    QCOMPARE(SelectedRows(f), rows);
    QCOMPARE(f.List().SelectedCount(), uint32_t(rows.size()));
}

void TestReadingList::selectingByMouseAndKeys_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QList<int>>("rows");    // selected afterwards, top to bottom
    QTest::addColumn<int>("current");        // the focused row afterwards

    const auto shift = Qt::ShiftModifier;
    const auto ctrl = Qt::ControlModifier;
    QTest::newRow("click") << Inputs{ClickOn(1), ClickOn(3)} << QList<int>{3} << 3;
    QTest::newRow("Shift+click extends from the anchor") << Inputs{ClickOn(1), ClickOn(3, shift)} << QList<int>{1, 2, 3} << 3;
    // The anchor stays at row 3 through both Shift+clicks: the first selects 3 to 5, and the
    // second replaces that with 1 to 3.
    QTest::newRow("a second Shift+click replaces the extent")
        << Inputs{ClickOn(3), ClickOn(5, shift), ClickOn(1, shift)} << QList<int>{1, 2, 3} << 1;
    // Taking row 2 away still makes it the current row, so the current row need not be a selected
    // one.
    QTest::newRow("Ctrl+click adds and takes away")
        << Inputs{ClickOn(0), ClickOn(2, ctrl), ClickOn(4, ctrl), ClickOn(2, ctrl)} << QList<int>{0, 4} << 2;
    QTest::newRow("Ctrl+click, then Shift+click keeps the rest")
        << Inputs{ClickOn(0), ClickOn(3, ctrl), ClickOn(5, shift)} << QList<int>{0, 3, 4, 5} << 5;
    QTest::newRow("a right click on a selected row keeps the selection")
        << Inputs{ClickOn(1), ClickOn(3, shift), RightClickOn(2)} << QList<int>{1, 2, 3} << 2;
    QTest::newRow("a right click elsewhere selects its row")
        << Inputs{ClickOn(1), ClickOn(3, shift), RightClickOn(5)} << QList<int>{5} << 5;
    QTest::newRow("a drag selects the rows it passes") << Inputs{ClickOn(5), Drag(1, 3)} << QList<int>{1, 2, 3} << 3;
    // The second drag is a new selection that begins at row 4, so row 1 of the first drag is
    // dropped although the mouse never returns to it.
    QTest::newRow("a drag back over rows lets them go") << Inputs{Drag(1, 4), Drag(4, 2)} << QList<int>{2, 3, 4} << 2;
    QTest::newRow("Down moves the selection") << Inputs{ClickOn(1), Key(Qt::Key_Down)} << QList<int>{2} << 2;
    QTest::newRow("Shift+Down extends it") << Inputs{ClickOn(1), Key(Qt::Key_Down, shift), Key(Qt::Key_Down, shift)}
                                           << QList<int>{1, 2, 3} << 3;
    // Home and End move between rows here. In a plain QTableView they move between the columns of
    // one row unless Ctrl is held.
    QTest::newRow("Home goes to the first row") << Inputs{ClickOn(3), Key(Qt::Key_Home)} << QList<int>{0} << 0;
    QTest::newRow("End goes to the last row") << Inputs{ClickOn(2), Key(Qt::Key_End)} << QList<int>{5} << 5;
    QTest::newRow("Shift+Home extends to the first row")
        << Inputs{ClickOn(2), Key(Qt::Key_Home, shift)} << QList<int>{0, 1, 2} << 0;
    QTest::newRow("Shift+End extends to the last row")
        << Inputs{ClickOn(3), Key(Qt::Key_End, shift)} << QList<int>{3, 4, 5} << 5;
    QTest::newRow("Ctrl+Space takes the focused row away")
        << Inputs{ClickOn(4), Key(Qt::Key_A), Key(Qt::Key_Space, ctrl)} << QList<int>{0, 1, 2, 3, 5} << 4;
    // The sorted selection is one settled set: a Shift+click extends it
    // rather than replacing it.
    QTest::newRow("Shift+click after a sort")
        << Inputs{ClickOn(0), ClickOn(2, ctrl), SortBy(6), ClickOn(0, ctrl), ClickOn(1, shift)}
        << QList<int>{0, 1, 3, 4} << 1;
}

void TestReadingList::selectingByMouseAndKeys()
{
    QFETCH(Inputs, inputs);
    QFETCH(QList<int>, rows);
    QFETCH(int, current);

    ListFixture f;
    f.Open(SixReadings(f));
    f.splitter->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.splitter.get()));
    f.List().setFocus();
    Play(f, inputs);
    QCOMPARE(SelectedRows(f), rows);
    QCOMPARE(f.List().SelectedCount(), uint32_t(rows.size()));
    QCOMPARE(f.List().currentIndex().row(), current);
    // The pane shows the figures of exactly that selection.
    QCOMPARE(f.Pane().FieldText(CStatView::SetSize), QString::number(rows.size()));
}

void TestReadingList::leftAndRightOnlyScrollSideways()
{
    ListFixture f;
    f.Open(SixReadings(f));
    ShowNarrow(f);
    QScrollBar* sideways = f.List().horizontalScrollBar();
    Click(f, 2);
    f.List().SelectAllReadings();
    const QModelIndex current = f.List().currentIndex();
    // Made after the click and the select-all, so that it counts what the arrow keys cause and
    // nothing earlier.
    QSignalSpy changes(&f.List(), &CKvrView::SelectionChanged);

    for (const auto modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        const int before = sideways->value();
        QTest::keyClick(&f.List(), Qt::Key_Right, modifiers);
        QVERIFY(sideways->value() > before);
        QTest::keyClick(&f.List(), Qt::Key_Left, modifiers);
        // One Left undoes one Right exactly, with Shift as without it.
        QCOMPARE(sideways->value(), before);
    }
    QTest::keyClick(&f.List(), Qt::Key_Right);
    QTest::keyClick(&f.List(), Qt::Key_Right);
    QVERIFY(sideways->value() > 0);

    // All six stay selected, the focus stays on its row and the pane is
    // not refreshed.
    QCOMPARE(f.List().SelectedCount(), 6u);
    QCOMPARE(f.List().currentIndex(), current);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(f.Pane().FieldText(CStatView::SetSize), QStringLiteral("6"));
}

void TestReadingList::scrollingSidewaysRepaintsTheMarks()
{
    ListFixture f;
    f.Open(SixReadings(f));
    ShowNarrow(f);
    Click(f, 1);
    QWidget* viewport = f.List().viewport();
    // The viewport in the coordinates of the splitter, used to cut it out of the picture of the
    // whole window. The rectangle and the points below are applied to image pixels, so the
    // comparison relies on a display scale of 1.
    const QRect onScreen(viewport->mapTo(f.splitter.get(), QPoint(0, 0)), viewport->size());
    // The offsets go right, further right, back and to the start, so the pixels are moved in both
    // directions and by different amounts.
    for (int offset : {37, 90, 12, 0}) {
        f.List().horizontalScrollBar()->setValue(offset);
        QCoreApplication::processEvents();
        // What the screen shows, against a fresh paint of the viewport: Qt
        // moves the pixels sideways, marks and all, where only the cells
        // move.
        const QImage shown = f.splitter->screen()->grabWindow(f.splitter->winId()).toImage().copy(onScreen);
        const QImage fresh = viewport->grab().toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), fresh.convertToFormat(QImage::Format_RGB32));
        // The marks are where they belong: the dot of 120 mg/dL, the plus
        // of 180, the minus of 0.
        QCOMPARE(shown.pixelColor(8, f.List().rowViewportPosition(0) + 8), Green);
        QCOMPARE(shown.pixelColor(8, f.List().rowViewportPosition(2) + 8), Red);
        // Row 5 holds 40 mg/dL, which is below 80 and so gets the low mark.
        QCOMPARE(shown.pixelColor(8, f.List().rowViewportPosition(5) + 8), Blue);
    }
}

void TestReadingList::selectionChangedSignal()
{
    ListFixture f;
    f.Open(SixReadings(f));
    f.splitter->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.splitter.get()));
    f.List().setFocus();
    QSignalSpy changes(&f.List(), &CKvrView::SelectionChanged);
    // Returns the signals since the last call and starts again from zero, so each check covers
    // just the step before it. A check left out would add its signals to the next one.
    const auto emitted = [&changes] {
        const qsizetype count = changes.count();
        changes.clear();
        return count;
    };

    Click(f, 1);
    QCOMPARE(emitted(), 1);
    Click(f, 1); // the same row again: nothing changed
    QCOMPARE(emitted(), 0);
    Click(f, 3, Qt::ControlModifier);
    QCOMPARE(emitted(), 1);
    QTest::keyClick(&f.List(), Qt::Key_Down);
    // The key drops rows 1 and 3 and selects row 4, and still this is one signal, not one for each
    // row that changed.
    QCOMPARE(emitted(), 1);
    f.List().SelectAllReadings();
    QCOMPARE(emitted(), 1);
    f.doc->OnCommand(CommandId::EditSelectAll); // all selected already
    QCOMPARE(emitted(), 0);
    // A sort keeps the set.
    f.List().SortByColumn(6);
    QCOMPARE(emitted(), 0);
    QCOMPARE(f.List().SelectedCount(), 6u);
    f.List().clearSelection();
    QCOMPARE(emitted(), 1);
    QCOMPARE(f.List().SelectedCount(), 0u);
    f.List().SelectAllReadings();
    QCOMPARE(emitted(), 1);
    QTest::keyClick(&f.List(), Qt::Key_Home);
    QCOMPARE(emitted(), 1);
    QCOMPARE(f.List().SelectedCount(), 1u);
}

void TestReadingList::modelStaysConsistent()
{
    ListFixture f;
    f.Open(SixReadings(f));
    // The tester listens to the signals of the model from its construction on, so it has to exist
    // before the sorts. In this mode a broken rule is reported as a failure of the test.
    QAbstractItemModelTester tester(&f.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.List().SelectAllReadings();
    for (int column : {6, 1, 2, 7, 0, 5})
        f.List().SortByColumn(column);
    f.doc->UpdateAllViews();
}

void TestReadingList::emptyDocument()
{
    ListFixture f;
    f.Open(f.DocWithValues({}));
    QCOMPARE(f.Model().rowCount(), 0);
    QCOMPARE(f.Title(7), QStringLiteral("Event"));
    // With no rows there is nothing to select or to order. Both calls must return normally and
    // leave the count at 0.
    f.List().SelectAllReadings();
    f.List().SortByColumn(6);
    QCOMPARE(f.List().SelectedCount(), 0u);
    QCOMPARE(f.Pane().FieldText(CStatView::SetSize), QString());
    f.splitter->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.splitter.get()));
    // repaint draws at once instead of queueing a paint event, so painting a list without rows is
    // sure to happen inside this test.
    f.List().viewport()->repaint();
}

void TestReadingList::unitWarningOncePerChange()
{
    const QString warning = QStringLiteral(
        "Original document units are mg/dL.  Precision will be lost when converting the blood glucose values to "
        "a different unit.  The converted values (from mg/dL units to mmol/L units) will be displayed.\n\n"
        "Document:  (ABC)[04-13-1999][AM__9+30]\n\nUnit Conversion:  1 mmol/L = 18 mg/dL");

    ListFixture f;
    auto doc = SixReadings(f);
    doc->SetTitle(QStringLiteral("(ABC)[04-13-1999][AM__9+30]"));
    f.ShowUnit(2);
    f.Open(std::move(doc));
    QCOMPARE(f.prompter.Texts(), QStringList{warning});
    QCOMPARE(f.prompter.messages[0].icon, PromptIcon::Warning);
    // Every OK of the settings or the document's properties updates the
    // list; while the unit stays converted, nothing new is said.
    f.doc->UpdateAllViews();
    f.doc->UpdateAllViews();
    QCOMPARE(f.prompter.messages.size(), 1);
    // Nor for another window of the same document.
    QSplitter another;
    // The second splitter is declared after the fixture and so is destroyed before it, which takes
    // these panes away while the document they show still exists.
    CreateReadingPanes(*f.doc, f.prompter, another);
    QCOMPARE(f.prompter.messages.size(), 1);

    // Shown in the stored unit: no warning; converted again: one more, for
    // both windows.
    f.ShowUnit(1);
    // The update with the stored unit ends the conversion. Without it, the return to mmol/L below
    // would count as no change and give no second warning.
    f.doc->UpdateAllViews();
    QCOMPARE(f.prompter.messages.size(), 1);
    f.ShowUnit(2);
    f.doc->UpdateAllViews();
    QCOMPARE(f.prompter.Texts(), QStringList({warning, warning}));

    // The document's own unit, shown where the setting says so, counts too.
    f.ShowUnit(0);
    // Setting 0 follows the document, whose own unit is still mg/dL, so this update ends the
    // conversion once more. Only the change of the document's unit below brings the third warning,
    // and the repeated update adds none.
    f.doc->UpdateAllViews();
    QCOMPARE(f.prompter.messages.size(), 2);
    f.doc->SetDisplayUnit(0);
    f.doc->UpdateAllViews();
    f.doc->UpdateAllViews();
    QCOMPARE(f.prompter.Texts(), QStringList({warning, warning, warning}));
    // Another way to the same conversion is no change of what is shown.
    f.ShowUnit(2);
    f.doc->UpdateAllViews();
    QCOMPARE(f.prompter.messages.size(), 3);
}

void TestReadingList::documentCommandsReachTheList()
{
    ListFixture f;
    f.Open(SixReadings(f));
    QCOMPARE(f.doc->QueryCommand(CommandId::EditSelectAll), CommandState::Enabled);
    // Copy is already enabled right after opening, before the test has selected anything.
    QCOMPARE(f.doc->QueryCommand(CommandId::EditCopy), CommandState::Enabled);
    f.doc->OnCommand(CommandId::EditSelectAll);
    QCOMPARE(f.doc->GetSelectedCount(), 6u);
    f.doc->OnCommand(CommandId::EditCopy);
    // The text has one line break for each of the six selected readings.
    QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 6);
}

void TestReadingList::textExportFollowsTheList()
{
    ListFixture f;
    f.Open(SixReadings(f));
    QTemporaryDir dir;
    ScriptedFileChooser chooser;
    chooser.answers = {dir.filePath("sorted.txt")};
    InstallReadingExportCommands(*f.doc, chooser, f.prompter);
    QCOMPARE(f.doc->QueryCommand(CommandId::ExportText), CommandState::Enabled);
    f.List().SortByColumn(6);
    f.doc->OnCommand(CommandId::ExportText);
    QCOMPARE(f.prompter.Texts(), QStringList{"Export of data was successful."});

    QFile file(dir.filePath("sorted.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // 19 report lines, the empty line and the header, the dashes, then the rows.
    QList<QByteArray> numbers;
    // 19 + 1 + 1 + 1 lines come first, so the first row has index 22. The file ends in a line
    // break, after which split leaves one empty piece, and the loop stops short of it.
    for (qsizetype i = 22; i < lines.size() - 1; ++i)
        numbers.append(lines[i].left(3));
    // The first three characters are the right-aligned number of the reading, which is its index
    // plus 1. Sorted by value the indexes are 5, 1, 3, 0, 2, 4, hence 6, 2, 4, 1, 3, 5.
    QCOMPARE(numbers, QList<QByteArray>({"  6", "  2", "  4", "  1", "  3", "  5"}));
}

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestReadingList)
#include "test_reading_list.moc"
