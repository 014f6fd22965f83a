// The summary page: laid out at fixed page and font metrics (no device), and
// once printed to PDF and read back.
#include <QGuiApplication>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "document/ShownReadings.h"
#include "document/SummaryFigures.h"
#include "framework/PdfPages.h"
#include "print/SummaryPage.h"
#include "support/PdfText.h"

// Lets the struct be a column type in the data-driven test below. The macro has to stand outside
// any namespace and before the type's first use there.
Q_DECLARE_METATYPE(SummaryPageMetrics)

namespace {
// Times are whole numbers in hours and minutes, so 630 is 06:30. The first range is the one the
// printed page names Breakfast, 06:30-08:30.
constexpr std::array<TimeRange, 4> TestRanges{{{630, 830}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};

// 10-point-ish fonts at 1200 dpi: title, body, heading, small.
std::vector<SummaryFontMetrics> FontsAt1200()
{
    // The order is part of the contract: a text's Font is an index into this list, and the bar
    // test takes entry 1 for the body font.
    return {{264, 140}, {170, 90}, {170, 90}, {132, 70}};
}

// The printable areas of A4 and Letter with 15 mm margins at 1200 dpi.
SummaryPageMetrics A4()
{
    // Width, height and resolution in device units. A4 less the margins is 180 x 267 mm: 180 /
    // 25.4 x 1200 = 8504 and 267 / 25.4 x 1200 = 12614.
    return {8504, 12614, 1200, FontsAt1200()};
}
SummaryPageMetrics Letter()
{
    // Letter less the margins is 185.9 x 249.4 mm, which gives 8783 x 11783. It is wider than A4
    // but shorter, so it is the tighter case for the height.
    return {8783, 11783, 1200, FontsAt1200()};
}

// Fourteen days of four readings, twelve of them at 08:xx (bands), one
// over range, and a low at night.
ShownReadings TwoWeeks()
{
    ShownReadings shown;
    shown.Shown.Unit = GlucoseUnit::MgdL;
    shown.StorageUnit = GlucoseUnit::MgdL;
    shown.Shown.Order = DateOrder::DayMonthYear;
    shown.FirstName = QStringLiteral("Jane");
    shown.LastName = QStringLiteral("Doe");
    shown.SerialNumber = QStringLiteral("KV1234567");
    shown.SuspectCount = 2;
    // One base value for each day, read as values[day - 1], so the list must have as many entries
    // as the loop below has days.
    const uint32_t values[] = {52, 65, 95, 120, 150, 178, 185, 240, 262, 110, 130, 100, 90, 140};
    ReadingIndex number = 0;
    // Counting down puts the newest day first, so reading number 0 is that of 14 December at
    // 08:14.
    for (int day = 14; day >= 1; --day) {
        const int32_t date = 20261200 + day;
        const uint32_t v = values[day - 1];
        for (int32_t time : {800 + day, 1230, 1830, 300}) {
            ShownReading reading;
            reading.Number = number++;
            reading.Date = date;
            reading.Time = time;
            // The hour is added to the day's value, so that readings of one day differ. Day 1 has
            // the base 52: 60 at 08:01, 64 at 12:30 and 70 at 18:30. The 03:00 reading is 60 on
            // all days, which makes the nightly low.
            reading.Value = time == 300 ? 60 : v + uint32_t(time / 100);
            reading.Stored = reading.Value;
            // The single over-range reading. It carries the three marks together: the shown value
            // at the meter's limit, a stored value of 0 and the flag.
            if (day == 3 && time == 1830) {
                reading.Value = MeterLimit(GlucoseUnit::MgdL);
                reading.Stored = 0;
                reading.OverRange = true;
            }
            shown.Readings.push_back(reading);
        }
    }
    // Set after the loop, from the list itself: 14 days x 4 readings = 56, the number that the
    // page tests look for.
    shown.ReadingCount = uint32_t(shown.Readings.size());
    return shown;
}

// `count` readings of 150 mg/dL over the `days` days that end on 14
// December 2026, the newest first.
ShownReadings Sparse(int count, int days)
{
    // Borrows the name, serial number, units and date order, then replaces the readings.
    ShownReadings shown = TwoWeeks();
    shown.Readings.clear();
    for (int i = 0; i < count; ++i) {
        ShownReading reading;
        reading.Number = ReadingIndex(i);
        // Plain subtraction on the date number, which knows nothing of months. With 14 days the
        // lowest result is 20261214 - 13 = 20261201; more than 14 days would run out of December
        // into numbers that are no dates. When count exceeds days, the dates come round again, so
        // 56 readings over 14 days give 4 a day.
        reading.Date = 20261214 - i % days;
        reading.Time = 800;
        reading.Value = reading.Stored = 150;
        shown.Readings.push_back(reading);
    }
    shown.ReadingCount = uint32_t(count);
    return shown;
}

SummaryFigures FiguresOf(const ShownReadings& shown)
{
    // The default period is derived from the readings; for TwoWeeks it is 1 to 14 December 2026.
    return ComputeSummaryFigures(shown, DefaultSummaryPeriod(shown), TestRanges);
}

// Horizontal span of a text in device units, measured from the left edge of the printable area.
struct Extent {
    int Left;
    int Right;
};

// Computes the span from the number of characters, which is exact only for fixed-pitch fonts. X
// means a different point for each alignment: with a width of 900 and X at 1000, the text covers
// 1000 to 1900 when left-aligned, 100 to 1000 when right-aligned and 550 to 1450 when centred.
Extent TextExtent(const PageText& text, const SummaryPageMetrics& metrics)
{
    const int width = int(text.Text.size()) * metrics.Fonts.at(size_t(text.Font)).CharWidth;
    switch (text.Align) {
    case PageAlign::Left: return {text.X, text.X + width};
    case PageAlign::Right: return {text.X - width, text.X};
    case PageAlign::Center: return {text.X - width / 2, text.X + width / 2};
    }
    // Reached only by a value outside the three cases.
    return {};
}

// Gives the first text in layout order that starts with the string, or null. The pointer leads
// into the layout's own list, so the layout must stay alive and unchanged while it is used. Some
// callers search with a trailing blank, as in "Mean ", to match the whole label word.
const PageText* Find(const PageLayout& layout, const QString& start)
{
    for (const PageText& text : layout.Texts) {
        if (text.Text.startsWith(start))
            return &text;
    }
    return nullptr;
}

} // namespace

class TestSummaryPage : public QObject
{
    Q_OBJECT

private slots:
    void everythingInsideThePrintableArea_data();
    void everythingInsideThePrintableArea();
    void headerAndSectionsInOrder();
    void figureLabelsStandApartFromTheirValues_data();
    void figureLabelsStandApartFromTheirValues();
    void stackedBarFillsTheWidthInProportion();
    void modalDayBandsAndPoints();
    void emptyPeriodSaysSo();
    void fewReadingsGreyTheEstimates_data();
    void fewReadingsGreyTheEstimates();
    void overRangeReadingsMakeFiguresAtLeast();
    void modalDayMarksHighAndNamesItsUnit();
    void definitionsOnThePage();
    void printedPageReadsBack();
};

void TestSummaryPage::everythingInsideThePrintableArea_data()
{
    QTest::addColumn<SummaryPageMetrics>("metrics");
    QTest::addColumn<bool>("empty");
    QTest::newRow("A4") << A4() << false;
    QTest::newRow("Letter") << Letter() << false;
    QTest::newRow("Letter, no readings") << Letter() << true;
}

void TestSummaryPage::everythingInsideThePrintableArea()
{
    QFETCH(SummaryPageMetrics, metrics);
    QFETCH(bool, empty);
    // A copy of its own, which the test can change before the figures and the header are made from
    // it.
    ShownReadings shown = TwoWeeks();
    // A name longer than the line is cut, not run off the page.
    shown.LastName = QString(200, u'W');
    SummaryFigures figures = FiguresOf(shown);
    // The readings are all from December, so a period in January leaves nothing to count, while
    // the header still has its long name.
    if (empty)
        figures = ComputeSummaryFigures(shown, {20260101, 20260114}, TestRanges);
    const PageLayout layout = LayoutSummaryPage(figures, SummaryHeaderOf(shown, 20261222), metrics);
    // Guards the loop below, which would pass without checking anything if the layout came out
    // empty.
    QVERIFY(layout.Texts.size() > 40);
    for (const PageText& text : layout.Texts) {
        const Extent extent = TextExtent(text, metrics);
        // Y is the top of the text, so its line height has to fit below it as well.
        const int bottom = text.Y + metrics.Fonts.at(size_t(text.Font)).LineHeight;
        QVERIFY2(extent.Left >= 0 && extent.Right <= metrics.Width && text.Y >= 0 && bottom <= metrics.Height,
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(text.Text).arg(text.X).arg(text.Y)));
    }
    for (const PageRect& rect : layout.Rects) {
        // Checked first because a rectangle with a negative width could pass the two edge checks
        // below and still be wrong.
        QVERIFY(rect.Width >= 0 && rect.Height >= 0);
        QVERIFY(rect.X >= 0 && rect.X + rect.Width <= metrics.Width);
        QVERIFY(rect.Y >= 0 && rect.Y + rect.Height <= metrics.Height);
    }
    for (const PageLine& line : layout.Lines) {
        // A line may be given in either direction, so the smaller and the larger end are sought
        // out first.
        QVERIFY(std::min(line.X1, line.X2) >= 0 && std::max(line.X1, line.X2) <= metrics.Width);
        QVERIFY(std::min(line.Y1, line.Y2) >= 0 && std::max(line.Y1, line.Y2) <= metrics.Height);
    }
    for (const PageDot& dot : layout.Dots) {
        // X and Y are the dot's centre; its radius has to fit on the page too.
        QVERIFY(dot.X - dot.Radius >= 0 && dot.X + dot.Radius <= metrics.Width);
        QVERIFY(dot.Y - dot.Radius >= 0 && dot.Y + dot.Radius <= metrics.Height);
    }
}

void TestSummaryPage::headerAndSectionsInOrder()
{
    const ShownReadings shown = TwoWeeks();
    const PageLayout layout = LayoutSummaryPage(FiguresOf(shown), SummaryHeaderOf(shown, 20261222), A4());
    // The expected texts from top to bottom. Texts that may share a row with one of these, such as
    // the date and the units, are looked up separately after the loop.
    const QStringList inOrder = {
        QStringLiteral("Blood Glucose Summary"),
        QStringLiteral("Name: Doe, Jane"),
        QStringLiteral("Meter serial number: KV1234567"),
        QStringLiteral("Period: 01-12-2026 to 14-12-2026 (14 days)"),
        QStringLiteral("Readings in the period        56"),
        QStringLiteral("Readings in the glucose ranges"),
        QStringLiteral("Modal day"),
        QStringLiteral("By time of day"),
        QStringLiteral("Over-range readings (HIGH) count at the meter's limit of 600 mg/dL"),
        QStringLiteral("The figures come from meter readings"),
    };
    // Starts below 0 so that a first text at the very top of the page, at Y 0, is accepted.
    int lastY = -1;
    for (const QString& start : inOrder) {
        const PageText* text = Find(layout, start);
        QVERIFY2(text, qPrintable(start));
        // Strictly greater: two sections on the same row would fail, as would a swapped pair.
        QVERIFY2(text->Y > lastY, qPrintable(start));
        lastY = text->Y;
    }
    const PageText* made = Find(layout, QStringLiteral("Made 22-12-2026"));
    QVERIFY(made);
    // For right-aligned text X is the right edge, so the next check puts the end of the date
    // exactly at the page's edge.
    QCOMPARE(made->Align, PageAlign::Right);
    QCOMPARE(made->X, A4().Width);
    QVERIFY(Find(layout, QStringLiteral("Units: mg/dL")));
    // This count comes from SuspectCount in the fixture and not from the readings in the list. The
    // blanks are part of the match, so a change of the label column's width shows up here.
    QVERIFY(Find(layout, QStringLiteral("Suspect (whole download)      2")));
    QVERIFY(Find(layout, QStringLiteral("Over the meter's range        1")));
    // The over-range reading of 3 December outranks the rest, the largest of which is 262 + 18 =
    // 280, and it is shown as HIGH instead of as a number.
    QVERIFY(Find(layout, QStringLiteral("Highest                   HIGH")));
}

void TestSummaryPage::figureLabelsStandApartFromTheirValues_data()
{
    QTest::addColumn<GlucoseUnit>("unit");
    QTest::newRow("mg/dL") << GlucoseUnit::MgdL;
    // The longest labels: "Below 3.9 mmol/L (level 1 + 2)".
    QTest::newRow("mmol/L") << GlucoseUnit::MmolL;
}

void TestSummaryPage::figureLabelsStandApartFromTheirValues()
{
    QFETCH(GlucoseUnit, unit);
    ShownReadings shown = TwoWeeks();
    // Changes the unit of the labels while the readings keep their numbers, which is enough here,
    // as the test looks at spacing and not at values.
    shown.Shown.Unit = unit;
    const SummaryPageMetrics metrics = A4();
    const PageLayout layout = LayoutSummaryPage(FiguresOf(shown), SummaryHeaderOf(shown, 20261222), metrics);
    // The three anchors of the block of figures: its top row, the left edge of its right-hand
    // column, and the heading that ends it.
    const PageText* first = Find(layout, QStringLiteral("Readings in the period"));
    const PageText* right = Find(layout, QStringLiteral("Mean "));
    const PageText* next = Find(layout, QStringLiteral("Readings in the glucose ranges"));
    QVERIFY(first && right && next);
    // At least two blanks between two visible characters. "Readings in the period        56"
    // matches; a label that ran up to its value with a single blank would not.
    const QRegularExpression apart(QStringLiteral("\\S {2,}\\S"));
    int figures = 0;
    for (const PageText& text : layout.Texts) {
        // Keeps the rows from the first figure down to, but not including, the next heading.
        if (text.Y < first->Y || text.Y >= next->Y)
            continue;
        ++figures;
        QVERIFY2(apart.match(text.Text).hasMatch(), qPrintable(text.Text));
        // Texts of the left-hand column must end before the right-hand column starts, or long
        // mmol/L labels would print over it.
        if (text.X < right->X)
            QVERIFY2(TextExtent(text, metrics).Right < right->X, qPrintable(text.Text));
    }
    // Makes sure that the loop has seen the whole block; a figure added to the page or dropped
    // from it changes this number.
    QCOMPARE(figures, 15);
}

void TestSummaryPage::stackedBarFillsTheWidthInProportion()
{
    const ShownReadings shown = TwoWeeks();
    const SummaryFigures figures = FiguresOf(shown);
    const SummaryPageMetrics metrics = A4();
    const PageLayout layout = LayoutSummaryPage(figures, SummaryHeaderOf(shown, 20261222), metrics);
    // The bar's pieces: coloured, outlined, on the bar's row, left to right.
    const PageText* heading = Find(layout, QStringLiteral("Readings in the glucose ranges"));
    QVERIFY(heading);
    std::vector<PageRect> pieces;
    for (const PageRect& rect : layout.Rects) {
        // Nothing in the layout names the bar, so its pieces are known by their place and look:
        // one body line below the heading, outlined and not white.
        if (rect.Outline && rect.Y == heading->Y + metrics.Fonts[1].LineHeight && rect.FillRgb != 0xFFFFFF)
            pieces.push_back(rect);
    }
    // A band without readings has no piece at all, so only the bands with a count are expected.
    int bands = 0;
    for (uint32_t count : figures.BandCounts)
        bands += count > 0;
    QCOMPARE(int(pieces.size()), bands);
    // The right edge of the pieces so far. Each piece must start exactly there, which rules out
    // gaps and overlaps.
    int x = 0;
    size_t piece = 0;
    for (int band = 0; band < GlucoseBandCount; ++band) {
        const uint32_t count = figures.BandCounts[size_t(band)];
        if (count == 0)
            continue;
        QCOMPARE(pieces[piece].X, x);
        // Multiplied in 64 bits before the division. A band with 14 of the 56 readings would get
        // 8504 x 14 / 56 = 2126 units.
        const int expected = int(int64_t(metrics.Width) * count / figures.ReadingCount);
        // One unit of tolerance leaves room for rounding.
        QVERIFY(std::abs(pieces[piece].Width - expected) <= 1);
        x += pieces[piece].Width;
        ++piece;
    }
    // Rounding must not add up: the last piece has to end exactly at the page's width.
    QCOMPARE(x, metrics.Width);
    // The legend gives every band its count and share.
    QVERIFY(Find(layout, QStringLiteral("In range   70-180 mg/dL")));
    QVERIFY(Find(layout, QStringLiteral("Very low   below 54 mg/dL")));
    QVERIFY(Find(layout, QStringLiteral("Very high  above 250 mg/dL")));
}

void TestSummaryPage::modalDayBandsAndPoints()
{
    const ShownReadings shown = TwoWeeks();
    const SummaryFigures figures = FiguresOf(shown);
    const PageLayout layout = LayoutSummaryPage(figures, SummaryHeaderOf(shown, 20261222), A4());
    // Readings in hours without bands, which are drawn one by one as dots.
    size_t sparsePoints = 0;
    int banded = 0;
    for (const ModalSlot& slot : figures.ModalDay) {
        if (slot.HasBands)
            ++banded;
        else
            sparsePoints += slot.Points.size();
    }
    // 03:00, 08:00, 12:00 and 18:00 each hold 14 readings.
    QCOMPARE(banded, 4);
    // With this data the four banded hours hold all 56 readings, so the expected number of dots is
    // 0.
    QCOMPARE(layout.Dots.size(), sparsePoints);
    int outer = 0;
    int inner = 0;
    for (const PageRect& rect : layout.Rects) {
        // The two band rectangles of an hour are told apart by their fill colours, and each match
        // adds 1. A new colour in the layout has to be followed here.
        outer += rect.FillRgb == 0xC5DCF5;
        inner += rect.FillRgb == 0x6FA8DC;
    }
    QCOMPARE(outer, banded);
    QCOMPARE(inner, banded);
    QVERIFY(Find(layout, QStringLiteral("Hours with at least 5 readings")));
}

void TestSummaryPage::emptyPeriodSaysSo()
{
    const ShownReadings shown = TwoWeeks();
    // Seven days, first and last included, in which the fixture has no reading; hence "0 of 7"
    // below.
    const SummaryFigures figures = ComputeSummaryFigures(shown, {20260101, 20260107}, TestRanges);
    const PageLayout layout = LayoutSummaryPage(figures, SummaryHeaderOf(shown, 20261222), Letter());
    QVERIFY(Find(layout, QStringLiteral("No readings in this period.")));
    // A mean over no readings is shown as a dash, not as 0.
    QVERIFY(Find(layout, QStringLiteral("Mean                      -")));
    QVERIFY(Find(layout, QStringLiteral("Days with a reading           0 of 7")));
    QVERIFY(layout.Dots.empty());
    // No share of nothing in the legend: each band says there is nothing.
    int none = 0;
    for (const PageText& text : layout.Texts) {
        QVERIFY2(!text.Text.contains(QStringLiteral("0 of 0")), qPrintable(text.Text));
        none += text.Text.endsWith(QStringLiteral("no readings in this period"));
    }
    // One such remark for each band of the legend, so that none is left out.
    QCOMPARE(none, GlucoseBandCount);
    QVERIFY(Find(layout, QStringLiteral("Very high  above 250 mg/dL    no readings in this period")));
}

// Too few readings for the estimates: they are shown greyed, with a remark;
// the rule (14 readings, one a day on average) stands on the page.
void TestSummaryPage::fewReadingsGreyTheEstimates_data()
{
    // The rows stand around the limit: 3 readings in 14 days miss both conditions, 13 in one day
    // miss only the count, 14 in one day just meet it, and 56 in 14 days meet both.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("greyed");
    QTest::newRow("3 readings in 14 days") << 3 << 14 << true;
    QTest::newRow("13 readings in 1 day") << 13 << 1 << true;
    QTest::newRow("14 readings in 1 day") << 14 << 1 << false;
    QTest::newRow("56 readings in 14 days") << 56 << 14 << false;
}

void TestSummaryPage::fewReadingsGreyTheEstimates()
{
    QFETCH(int, count);
    QFETCH(int, days);
    QFETCH(bool, greyed);
    const ShownReadings shown = Sparse(count, days);
    // Both ends belong to the period: 14 days start at 20261215 - 14 = 20261201, and 1 day starts
    // and ends on 20261214.
    const SummaryFigures figures = ComputeSummaryFigures(shown, {20261215 - days, 20261214}, TestRanges);
    const PageLayout layout = LayoutSummaryPage(figures, SummaryHeaderOf(shown, 20261222), A4());
    const PageText* gmi = Find(layout, QStringLiteral("GMI (estimate)"));
    const PageText* a1c = Find(layout, QStringLiteral("Estimated A1c (ADAG)"));
    const PageText* mean = Find(layout, QStringLiteral("Mean "));
    QVERIFY(gmi && a1c && mean);
    // All readings are 150, so the GMI is 3.31 + 0.02392 x 150 = 6.898, shown as 6.9. The value is
    // printed in either case; greying changes just its colour.
    QCOMPARE(gmi->Text.endsWith(QStringLiteral("6.9 %")), true);
    QCOMPARE(gmi->Rgb != 0x000000, greyed);
    QCOMPARE(a1c->Rgb != 0x000000, greyed);
    // The mean is a plain figure and no estimate, so it stays black however few readings there
    // are.
    QCOMPARE(mean->Rgb, 0x000000u);
    const PageText* remark = Find(layout, QStringLiteral("too few readings for an estimate"));
    QCOMPARE(remark != nullptr, greyed);
    if (remark) {
        // The remark must look as if it belonged to the estimates: the same grey and the same left
        // edge.
        QCOMPARE(remark->Rgb, gmi->Rgb);
        QCOMPARE(remark->X, gmi->X);
    }
}

// An over-range reading counts at the meter's limit, below its true value:
// the mean and its spread read "at least"; the other figures do not.
void TestSummaryPage::overRangeReadingsMakeFiguresAtLeast()
{
    ShownReadings shown = TwoWeeks();
    // The order matters: the second pass clears the marks in the same list, so the pass with the
    // HIGH reading has to come first.
    for (bool high : {true, false}) {
        if (!high) {
            for (ShownReading& reading : shown.Readings) {
                // Clears the flag and gives the reading a stored value, while its shown value
                // stays at the limit. The mean therefore rests on the same numbers in both passes,
                // and the wording alone has to change.
                reading.OverRange = false;
                reading.Stored = reading.Value;
            }
        }
        const PageLayout layout = LayoutSummaryPage(FiguresOf(shown), SummaryHeaderOf(shown, 20261222), A4());
        // The digit at the end makes sure that the words stand directly before the value.
        const QRegularExpression atLeast(QStringLiteral("  at least \\d"));
        for (const QString& label : {QStringLiteral("Mean "), QStringLiteral("Standard deviation "),
                                     QStringLiteral("Coefficient of variation "), QStringLiteral("GMI (estimate) "),
                                     QStringLiteral("Estimated A1c (ADAG) ")}) {
            const PageText* text = Find(layout, label);
            QVERIFY2(text, qPrintable(label));
            QVERIFY2(atLeast.match(text->Text).hasMatch() == high, qPrintable(text->Text));
        }
        // These stay exact: the lowest value, the count and, with 1 high reading among 56, the
        // median don't depend on how far above the limit that reading was.
        for (const QString& label :
             {QStringLiteral("Median "), QStringLiteral("Lowest "), QStringLiteral("Readings in")})
            QVERIFY(!Find(layout, label)->Text.contains(QStringLiteral("at least")));
    }
}

// Over-range readings are squares of their own at the plot's top, in an
// hour with bands as in one with dots; the axis names its unit.
void TestSummaryPage::modalDayMarksHighAndNamesItsUnit()
{
    for (GlucoseUnit unit : {GlucoseUnit::MgdL, GlucoseUnit::MmolL}) {
        ShownReadings shown = TwoWeeks();
        shown.Shown.Unit = unit;
        // A second over-range reading, alone in its hour.
        ShownReading night = shown.Readings.front();
        // Moves the copy to 01:30, an hour with no other reading. One reading is below the 5
        // needed for bands, so this hour is drawn without them.
        night.Time = 130;
        night.OverRange = true;
        // The limit in the unit of this pass, as Value holds the number to be shown.
        night.Value = MeterLimit(unit);
        night.Stored = 0;
        shown.Readings.push_back(night);
        const SummaryFigures figures = FiguresOf(shown);
        const PageLayout layout = LayoutSummaryPage(figures, SummaryHeaderOf(shown, 20261222), A4());
        std::vector<PageRect> marks;
        for (const PageRect& rect : layout.Rects) {
            // The fill colour is what sets the squares for HIGH apart from the other rectangles.
            if (rect.FillRgb == 0x6A1B9A)
                marks.push_back(rect);
        }
        // One from 18:30 on 3 December, in an hour with bands, and one from 01:30, in an hour
        // without.
        QCOMPARE(marks.size(), size_t(2));
        // Same height in both kinds of hour, so the place of a square doesn't depend on the bands.
        QCOMPARE(marks[0].Y, marks[1].Y);
        size_t dots = 0;
        for (const ModalSlot& slot : figures.ModalDay)
            dots += slot.HasBands ? 0 : slot.Points.size();
        QCOMPARE(layout.Dots.size(), dots - 1); // the night's HIGH is a square, not a dot
        const PageText* axis = nullptr;
        for (const PageText& text : layout.Texts) {
            // Compares the whole text, because the header's "Units: mg/dL" contains the unit too.
            if (text.Text == (unit == GlucoseUnit::MgdL ? "mg/dL" : "mmol/L"))
                axis = &text;
        }
        QVERIFY(axis);
        QCOMPARE(axis->Font, int(SummarySmallFont));
        // The unit stands above the squares, at the top of the axis.
        QVERIFY(axis->Y < marks[0].Y);
        QVERIFY(Find(layout, QStringLiteral("Squares: readings over the meter's range (HIGH)")));
    }
}

void TestSummaryPage::definitionsOnThePage()
{
    const ShownReadings shown = TwoWeeks();
    const PageLayout layout = LayoutSummaryPage(FiguresOf(shown), SummaryHeaderOf(shown, 20261222), A4());
    QVERIFY(Find(layout, QStringLiteral("GMI = 3.31 + 0.02392 x mean mg/dL")));
    // The check before has already found a text with this beginning, so the pointer isn't null.
    // The prefix with the equals sign keeps the "GMI (estimate)" figure out.
    QVERIFY(Find(layout, QStringLiteral("GMI = "))->Text.contains(QStringLiteral("from 14 readings and 1 a day on")));
    QVERIFY(Find(layout, QStringLiteral("CV (coefficient of variation) = standard deviation / mean")));
    QVERIFY(Find(layout, QStringLiteral("Ranges: the consensus glucose ranges, decided on each reading as the meter")));
}

void TestSummaryPage::printedPageReadsBack()
{
    // The folder and the PDF in it are removed when this object goes out of scope, so it has to
    // live until the text has been read.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("summary.pdf"));
    const ShownReadings shown = TwoWeeks();
    SummaryDocument document(FiguresOf(shown), SummaryHeaderOf(shown, 20261222));
    QString reason;
    // The same paper and margins as in Letter(), but here the metrics come from the real PDF
    // output and not from fixed numbers.
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                             QPageLayout::Millimeter);
    QVERIFY2(WritePdfPages(document, path, reason, letter), qPrintable(reason));
    const QString text = PdfText(path, QStringLiteral("5.4"));
    // A form feed ends a page in the extracted text, so a single one means that everything fitted
    // on one page.
    QCOMPARE(text.count(u'\f'), 1);
    // The title's larger characters stand wider apart at the body's pitch.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Blood +Glucose +Summary"))));
    // The runs of blanks are matched exactly, which works because the columns keep their pitch in
    // the printed page.
    const QStringList expected = {
        QStringLiteral("Name: Doe, Jane"),
        QStringLiteral("Period: 01-12-2026 to 14-12-2026 (14 days)"),
        QStringLiteral("Readings in the period        56"),
        QStringLiteral("Days with a reading           14 of 14"),
        QStringLiteral("Breakfast    06:30-08:30"),
        QStringLiteral("This is no medical advice."),
    };
    for (const QString& line : expected)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n---\n") + text));
}

// Printing needs fonts, so a QGuiApplication is created before the tests run and lives until they
// end.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    TestSummaryPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_summary_page.moc"
