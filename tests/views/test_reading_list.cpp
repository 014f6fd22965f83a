#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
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
    return f.DocWith({{2, 19990413, 930, 120, 2},
                      {1, 19990412, 0, 85, 0},
                      {0, 20000311, 1745, 180, 12},
                      {6, 19981224, 2359, 85, 9},
                      {3, 20010105, 1200, 600, 1},
                      {5, 19990102, 5, 40, 15}},
                     storageUnit);
}

std::vector<ReadingIndex> Numbers(std::initializer_list<ReadingIndex> list)
{
    return list;
}

const QColor Blue(0, 0, 255);
const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);
} // namespace

class TestReadingList : public QObject
{
    Q_OBJECT

private slots:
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
    void modelStaysConsistent();
    void emptyDocument();
    void unitWarningAtEveryColumnBuild();
    void documentCommandsReachTheList();
    void textExportFollowsTheList();
};

void TestReadingList::titles_data()
{
    QTest::addColumn<int>("dateOrder");
    QTest::addColumn<int>("clockFormat");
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
    f.SelectRows({2});
    f.List().SortByColumn(6);
    const std::vector<ReadingIndex> rows = f.Rows();

    f.doc->SetDateOrder(0);
    f.doc->SetClockFormat(0);
    f.doc->SetDisplayUnit(0);
    f.doc->UpdateAllViews();
    QCOMPARE(f.Title(2), QStringLiteral("Day"));
    QCOMPARE(f.Title(6), QStringLiteral("mmol/L"));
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
    QVERIFY(w > f.List().fontMetrics().averageCharWidth());
    const QList<int> chars = {8, 5, 6, 6, 5, 10, 8, 20};
    for (int column = 0; column < ReadingColumnCount; ++column)
        QCOMPARE(f.List().columnWidth(column), int(chars[column] * w + 0.5));
    // Every text of a full-width reading fits its column uncut.
    auto wide = f.DocWith({{3, 19991231, 1159, 600, 12}});
    f.Open(std::move(wide));
    for (int column = 1; column < ReadingColumnCount; ++column) {
        const QString text = f.Cell(0, column);
        QCOMPARE(FitCellText(text, f.List().fontMetrics(), f.List().columnWidth(column) - 4), text);
    }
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
    QTest::newRow("narrower than any text") << "  [2]  Pre Breakfast" << -1000 << "...";
}

void TestReadingList::fitCellText()
{
    QFETCH(QString, text);
    QFETCH(int, extraPixels);
    QFETCH(QString, expected);

    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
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
    QTest::newRow("at low") << 80u << 0 << int(ReadingMark::Target);
    QTest::newRow("at high") << 120u << 0 << int(ReadingMark::Target);
    QTest::newRow("above high") << 121u << 0 << int(ReadingMark::High);
    // An over-range reading (stored as 0) is above every band.
    QTest::newRow("over range") << 0u << 0 << int(ReadingMark::High);
    // 119 mg/dL is 6.6 mmol/L, inside; 121 is 6.7, above; 79 is 4.4, inside.
    QTest::newRow("mmol/L at high") << 119u << 2 << int(ReadingMark::Target);
    QTest::newRow("mmol/L above high") << 121u << 2 << int(ReadingMark::High);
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
    f.prompter.messages.clear();

    // Row 0 at top 4, and scrolled 40 pixels left: the mark keeps its place.
    const int top = 4;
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
        QPainter painter(&image);
        PaintReadingRow(painter, *f.doc, row, palette, f.List().style());
    }

    const auto at = [&](int x, int y) { return image.pixelColor(x, top + y); };
    const QColor window = palette.color(QPalette::Base);
    QCOMPARE(at(3, 3), window);
    QCOMPARE(at(12, 12), window);
    QCOMPARE(at(2, 3), palette.color(QPalette::Highlight)); // outside the box: the row
    switch (ReadingMark(mark)) {
    case ReadingMark::Low: // a blue bar x 5..10, y 7..9
        QCOMPARE(at(5, 7), Blue);
        QCOMPARE(at(10, 9), Blue);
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
    QTest::newRow("day of week") << 1 << 1 << Numbers({2, 1, 0, 4, 5, 3});
    QTest::newRow("month, month first") << 1 << 2 << Numbers({4, 5, 2, 0, 1, 3});
    QTest::newRow("day, month first") << 1 << 3 << Numbers({5, 4, 2, 1, 0, 3});
    // Day first: column 2 is the day of the month, column 3 the month.
    QTest::newRow("day, day first") << 0 << 2 << Numbers({5, 4, 2, 1, 0, 3});
    QTest::newRow("month, day first") << 0 << 3 << Numbers({4, 5, 2, 0, 1, 3});
    QTest::newRow("year") << 1 << 4 << Numbers({3, 0, 1, 5, 2, 4});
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
    f.List().SortByColumn(0);
    QCOMPARE(f.Rows(), Numbers({0, 1, 2, 3, 4, 5}));
}

void TestReadingList::equalKeysKeepTheirPreviousOrder()
{
    ListFixture f;
    f.Open(SixReadings(f));
    f.List().SortByColumn(7); // by event: 1, 4, 0, 3, 2, 5
    f.List().SortByColumn(4); // by year: the three of 1999 stay in event order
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
    f.List().selectionModel()->setCurrentIndex(f.Model().index(2, 0), QItemSelectionModel::NoUpdate);
    f.List().SortByColumn(6);
    // Readings 0, 2 and 3 stay selected, listed in the new order.
    QCOMPARE(f.List().SelectedReadings(), Numbers({3, 0, 2}));
    QCOMPARE(f.List().SelectedCount(), 3u);
    QCOMPARE(f.Model().ReadingAt(f.List().currentIndex().row()), 2u);
    QCOMPARE(f.doc->GetSelectedReadings(), Numbers({3, 0, 2}));
}

void TestReadingList::modelStaysConsistent()
{
    ListFixture f;
    f.Open(SixReadings(f));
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
    f.List().SelectAllReadings();
    f.List().SortByColumn(6);
    QCOMPARE(f.List().SelectedCount(), 0u);
    QCOMPARE(f.Pane().FieldText(CStatView::SetSize), QString());
    f.splitter->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.splitter.get()));
    f.List().viewport()->repaint();
}

void TestReadingList::unitWarningAtEveryColumnBuild()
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
    f.doc->UpdateAllViews();
    QCOMPARE(f.prompter.Texts(), QStringList({warning, warning}));

    // Shown in the stored unit: no warning.
    f.ShowUnit(1);
    f.doc->UpdateAllViews();
    QCOMPARE(f.prompter.messages.size(), 2);
}

void TestReadingList::documentCommandsReachTheList()
{
    ListFixture f;
    f.Open(SixReadings(f));
    QCOMPARE(f.doc->QueryCommand(CommandId::EditSelectAll), CommandState::Enabled);
    QCOMPARE(f.doc->QueryCommand(CommandId::EditCopy), CommandState::Enabled);
    f.doc->OnCommand(CommandId::EditSelectAll);
    QCOMPARE(f.doc->GetSelectedCount(), 6u);
    f.doc->OnCommand(CommandId::EditCopy);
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
    for (qsizetype i = 22; i < lines.size() - 1; ++i)
        numbers.append(lines[i].left(3));
    QCOMPARE(numbers, QList<QByteArray>({"  6", "  2", "  4", "  1", "  3", "  5"}));
}

QTEST_MAIN(TestReadingList)
#include "test_reading_list.moc"
