// What assistive technology learns of the readings list and its pane: the
// selection by rows and cells, each mark in words, the figures with their
// labels, and the marks' contrast in light, dark and high-contrast palettes.
#include <QAccessible>
#include <QPainter>
#include <QTest>

#include "resources/Contrast.h"
#include "views/ListFixture.h"
#include "views/ReadingRowPainter.h"

namespace {
// Null when Qt has no accessible interface for the list, or when that interface offers no table.
// The interface is tied to the list widget, so the pointer must not outlive the fixture it came
// from.
QAccessibleTableInterface* Table(ListFixture& f)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&f.List());
    return list ? list->tableInterface() : nullptr;
}

// QColor gives each channel as an int from 0 to 255, so the casts lose nothing; without them the
// braces would reject the narrowing. Alpha is dropped.
Rgb ToRgb(const QColor& colour)
{
    return {uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue())};
}

// Sets only Base and Text, for every colour group; the other roles keep the default palette's
// colours. An unknown name falls through and returns that default unchanged, so the row names in
// marksKeepContrast_data must match these strings exactly.
QPalette PaletteOf(const QString& name)
{
    QPalette palette;
    if (name == "light") {
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
    } else if (name == "light grey window") {
        palette.setColor(QPalette::Base, QColor(0xef, 0xef, 0xef));
        palette.setColor(QPalette::Text, Qt::black);
    } else if (name == "dark") {
        palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        palette.setColor(QPalette::Text, QColor(0xdd, 0xdd, 0xdd));
    } else if (name == "dark window") {
        palette.setColor(QPalette::Base, QColor(0x35, 0x35, 0x35));
        palette.setColor(QPalette::Text, Qt::white);
    } else if (name == "high contrast black") {
        palette.setColor(QPalette::Base, Qt::black);
        palette.setColor(QPalette::Text, Qt::white);
    } else if (name == "high contrast white") {
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
    } else if (name == "mid grey") {
        // The tightest background: white reaches only about 4.5:1 on it and black about 4.7:1, so
        // a mark has little room in either direction.
        palette.setColor(QPalette::Base, QColor(0x77, 0x77, 0x77));
        palette.setColor(QPalette::Text, Qt::black);
    }
    return palette;
}
} // namespace

// Qt Test runs each private slot as a test, and fills the rows for a test from the slot of the
// same name ending in _data. The class holds no fields: a test that needs a list builds its own
// fixture, so no selection, sort or unit carries over.
class TestListAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void keyboardSelectionReachesTheTable();
    void selectAllAndSortKeepTheSelectedRows();
    void tableSelectsRowsForAssistiveTechnology();
    void valueCellsSayTheMark_data();
    void valueCellsSayTheMark();
    void paneFiguresCarryTheirLabels();
    void contrastRatios_data();
    void contrastRatios();
    void marksKeepContrast_data();
    void marksKeepContrast();
};

void TestListAccessibility::keyboardSelectionReachesTheTable()
{
    ListFixture f;
    f.Open(f.DocWithValues({100, 110, 120, 130, 140, 150}));
    f.List().show();
    f.List().setFocus();
    // Shift+Down extends from the current row, so row 0 has to be current first. Three presses
    // then select rows 0 to 3, four rows in all.
    f.List().setCurrentIndex(f.Model().index(0, 0));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&f.List(), Qt::Key_Down, Qt::ShiftModifier);

    QAccessibleTableInterface* table = Table(f);
    QVERIFY(table);
    QCOMPARE(QAccessible::queryAccessibleInterface(&f.List())->text(QAccessible::Name), QString("Readings"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&f.List())->role(), QAccessible::Table);
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), ReadingColumnCount);
    QCOMPARE(table->selectedRowCount(), 4);
    QCOMPARE(table->selectedRows(), QList<int>({0, 1, 2, 3}));
    QCOMPARE(table->selectedCellCount(), 4 * ReadingColumnCount);
    QCOMPARE(table->selectedCells().size(), 4 * ReadingColumnCount);
    QVERIFY(table->isRowSelected(3));
    QVERIFY(!table->isRowSelected(4));
    // A column counts as selected only when all its rows are. Here 4 of 6 rows are selected, so
    // the count is 0 although every column has selected cells.
    QCOMPARE(table->selectedColumnCount(), 0);
    QAccessibleInterface* cell = table->cellAt(2, 6);
    QVERIFY(cell);
    QVERIFY(cell->state().selected);
    QVERIFY(cell->tableCellInterface()->isSelected());
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 2);
    QCOMPARE(cell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name), QString("mg/dL"));
    QVERIFY(!table->cellAt(4, 6)->state().selected);
    // The same cell object each time, so a screen reader can keep hold of it.
    QCOMPARE(table->cellAt(2, 6), cell);
    // Children are numbered row by row with the header row first. Row 2 comes after the header and
    // rows 0 and 1, which makes three full rows before it, then column 6.
    QCOMPARE(QAccessible::queryAccessibleInterface(&f.List())->indexOfChild(cell), 3 * ReadingColumnCount + 6);
}

void TestListAccessibility::selectAllAndSortKeepTheSelectedRows()
{
    ListFixture f;
    f.Open(f.DocWithValues({150, 100, 140, 110}));
    QAccessibleTableInterface* table = Table(f);
    f.List().SelectAllReadings();
    QCOMPARE(table->selectedRowCount(), 4);
    // With every row selected, every column is fully selected too, unlike the partial selection in
    // the keyboard test.
    QCOMPARE(table->selectedColumnCount(), ReadingColumnCount);

    // Readings 1 and 3 (100 and 110): after sorting by value the top rows.
    f.SelectRows({1, 3});
    QCOMPARE(table->selectedRows(), QList<int>({1, 3}));
    f.List().SortByColumn(6);
    // The selection follows the readings and not the row positions: sorted upwards the values read
    // 100, 110, 140, 150, so rows 1 and 3 become 0 and 1.
    QCOMPARE(table->selectedRows(), QList<int>({0, 1}));
    QVERIFY(table->cellAt(0, 6)->state().selected);
    // Only the figure is compared; the unit and the mark that follow it are checked in
    // valueCellsSayTheMark.
    QCOMPARE(table->cellAt(0, 6)->text(QAccessible::Name).left(5), QString("100.0"));
}

void TestListAccessibility::tableSelectsRowsForAssistiveTechnology()
{
    ListFixture f;
    f.Open(f.DocWithValues({100, 110, 120}));
    QAccessibleTableInterface* table = Table(f);
    QVERIFY(table->selectRow(2));
    QVERIFY(table->selectRow(0));
    // The second selectRow adds to the first instead of replacing it, and the rows come back in
    // ascending order, not in the order they were selected.
    QCOMPARE(table->selectedRows(), QList<int>({0, 2}));
    // A selection made through the accessibility interface must reach the statistics pane just as
    // one made by mouse or keyboard does.
    QCOMPARE(f.Pane().FieldText(CStatView::SetSize), QString("2"));
    QVERIFY(table->unselectRow(2));
    QCOMPARE(table->selectedRows(), QList<int>({0}));
    // Three rows are numbered 0 to 2, so 3 is the first one out of range. Column 1 does exist, but
    // is refused because the list selects whole rows.
    QVERIFY(!table->selectRow(3));
    QVERIFY(!table->selectColumn(1));
}

void TestListAccessibility::valueCellsSayTheMark_data()
{
    QTest::addColumn<uint32_t>("value");
    QTest::addColumn<int>("unitSetting");
    QTest::addColumn<QString>("spoken");
    // The band is 80 to 120 mg/dL, 4.4 to 6.6 mmol/L.
    QTest::newRow("high") << 121u << 0 << "121.0 mg/dL, high";
    // Both ends of the band belong to it: 120 and 80 are in target, 121 and 79 are the first
    // values outside.
    QTest::newRow("on the high boundary") << 120u << 0 << "120.0 mg/dL, in target";
    QTest::newRow("on the low boundary") << 80u << 0 << "80.0 mg/dL, in target";
    QTest::newRow("low") << 79u << 0 << "79.0 mg/dL, low";
    // A stored 0 means a reading above the meter's range, not a low one. It has no figure to
    // convert, so the words are the same in both units.
    QTest::newRow("over range") << 0u << 0 << "HIGH, over the meter's range";
    QTest::newRow("over range in mmol/L") << 0u << 2 << "HIGH, over the meter's range";
    // Values are stored in mg/dL and divided by about 18 for display: 78 gives 4.3, below 4.4, and
    // 121 gives 6.7, above 6.6.
    QTest::newRow("mmol/L, low") << 78u << 2 << "4.3 mmol/L, low";
    QTest::newRow("mmol/L, high") << 121u << 2 << "6.7 mmol/L, high";
}

void TestListAccessibility::valueCellsSayTheMark()
{
    QFETCH(uint32_t, value);
    QFETCH(int, unitSetting);
    QFETCH(QString, spoken);
    ListFixture f;
    f.ShowUnit(unitSetting);
    f.Open(f.DocWith({{0, 19990413, 930, value, 0}}));
    QAccessibleInterface* cell = Table(f)->cellAt(0, 6);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), spoken);
    // The other cells say what they show.
    QCOMPARE(Table(f)->cellAt(0, 0)->text(QAccessible::Name), QString("1"));
    // The first column counts from 1, so reading 0 says "1"; the year is taken from the date
    // 19990413.
    QCOMPARE(Table(f)->cellAt(0, 4)->text(QAccessible::Name), QString("1999"));
}

void TestListAccessibility::paneFiguresCarryTheirLabels()
{
    ListFixture f;
    f.Open(f.DocWithValues({120, 120}));
    // Nothing is selected after opening, so the label says "none" rather than a zero that could
    // pass for a result.
    QCOMPARE(f.Pane().FieldAccessibleName(CStatView::Average), QString("Average: none"));
    f.List().SelectAllReadings();
    QCOMPARE(f.Pane().FieldAccessibleName(CStatView::SetSize), QString("Set Size: 2"));
    QCOMPARE(f.Pane().FieldAccessibleName(CStatView::Average), QString("Average: 120.00"));
    QCOMPARE(f.Pane().FieldAccessibleName(CStatView::Median), QString("Median: 120.0"));
    // Two equal values have no spread, so 0.00% is a real result here and must not turn into
    // "none".
    QCOMPARE(f.Pane().FieldAccessibleName(CStatView::CoefVar), QString("Coeff. of Variation: 0.00%"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&f.Pane())->text(QAccessible::Name),
             QString("Statistics of the selected readings"));
    // The figure is found by its position among the pane's children, so a change in their order
    // changes this index.
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(&f.Pane())->child(3);
    QVERIFY(figure);
    QCOMPARE(figure->text(QAccessible::Name), QString("Average: 120.00"));
}

void TestListAccessibility::contrastRatios_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance. Blue has 0.0722, so
    // on white it is 1.05 / 0.1222 = 8.59, and on black 0.1222 / 0.05 = 2.44.
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
    QTest::newRow("blue on black") << QColor(0, 0, 255) << QColor(Qt::black) << 2.44;
    QTest::newRow("blue on a dark window") << QColor(0, 0, 255) << QColor(0x35, 0x35, 0x35) << 1.43;
    QTest::newRow("green on white") << QColor(0, 255, 0) << QColor(Qt::white) << 1.37;
    QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.0;
}

void TestListAccessibility::contrastRatios()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The expected ratios are rounded to two decimals, hence the tolerance: red on white is really
    // about 3.998.
    QVERIFY2(qAbs(ContrastRatio(ToRgb(a), ToRgb(b)) - ratio) < 0.01,
             qPrintable(QString::number(ContrastRatio(ToRgb(a), ToRgb(b)))));
    // The order of the two colours must not matter, since callers do not know which is the
    // lighter.
    QCOMPARE(ContrastRatio(ToRgb(a), ToRgb(b)), ContrastRatio(ToRgb(b), ToRgb(a)));
}

void TestListAccessibility::marksKeepContrast_data()
{
    QTest::addColumn<QString>("palette");
    for (const char* name : {"light", "light grey window", "dark", "dark window", "high contrast black",
                             "high contrast white", "mid grey"})
        QTest::newRow(name) << QString(name);
}

void TestListAccessibility::marksKeepContrast()
{
    QFETCH(QString, palette);
    const QPalette colours = PaletteOf(palette);
    const QColor base = colours.color(QPalette::Base);

    // Painted, as the list paints them: the mark's pixels against its box.
    ListFixture f;
    // One reading for each mark, against the band of 80 to 120: 79 is low, 100 in target, 121
    // high.
    f.Open(f.DocWith({{0, 19990413, 930, 79, 0}, {0, 19990413, 930, 100, 0}, {0, 19990413, 930, 121, 0}}));
    for (int reading = 0; reading < 3; ++reading) {
        QImage image(200, 20, QImage::Format_RGB32);
        // This grey is no palette's base, so a box left unpainted fails the comparison with base
        // below.
        image.fill(Qt::gray);
        ReadingRowPaint row;
        row.Reading = ReadingIndex(reading);
        row.Row = QRect(0, 0, 200, 20);
        for (int column = 0; column < ReadingColumnCount; ++column)
            row.ColumnWidths[size_t(column)] = 20;
        {
            // The inner block ends the painter, so that painting is finished before the pixels are
            // read.
            QPainter painter(&image);
            PaintReadingRow(painter, *f.doc, row, colours, nullptr);
        }
        const QColor box = image.pixelColor(3, 3);
        // Both points depend on the painter's layout in a row 20 pixels high: (3, 3) lies in the
        // box beside the mark, (7, 8) on the mark itself. If the layout moves, they must move with
        // it.
        const QColor mark = image.pixelColor(7, 8);
        QCOMPARE(box, base);
        const double ratio = ContrastRatio(ToRgb(mark), ToRgb(box));
        // 3:1 is the WCAG minimum for graphics that carry meaning.
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("reading %1: %2 against %3 is %4:1")
                                              .arg(reading)
                                              .arg(mark.name(), box.name())
                                              .arg(ratio, 0, 'f', 2)));
        qInfo("%s, mark %d: %s on %s, %.2f:1", qPrintable(palette), reading, qPrintable(mark.name()),
              qPrintable(box.name()), ratio);
    }
    // Where the pure colour is seen, it stays: the blue and red on white.
    if (palette == "light") {
        QCOMPARE(ReadingMarkColour(ReadingMark::Low, base), QColor(0, 0, 255));
        QCOMPARE(ReadingMarkColour(ReadingMark::High, base), QColor(255, 0, 0));
    }
    // Still blue, red and green: the hue leads.
    QVERIFY(ReadingMarkColour(ReadingMark::Low, base).hslHue() > 200);
    QVERIFY(ReadingMarkColour(ReadingMark::Low, base).hslHue() < 260);
    QVERIFY(qAbs(ReadingMarkColour(ReadingMark::Target, base).hslHue() - 120) < 20);
}

QTEST_MAIN(TestListAccessibility)
#include "test_list_accessibility.moc"
