/*
 * Lays out and draws a one-page glucose summary: header, key figures, bands, modal day plot,
 * time-of-day table and notes. SummaryDocument::Begin measures the fonts and calls
 * LayoutSummaryPage, which passes a Page and a running y through the Layout functions from top to
 * bottom. Each part adds its texts and shapes to the Page's layout at y, and the parts before the
 * notes move y below themselves. The plot is the one part with a flexible height and takes what
 * the others leave. If the page is too small, Begin reports no pages; otherwise PrintPage draws
 * the stored layout.
 */
#include "print/SummaryPage.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QPaintDevice>
#include <QPainter>

#include "framework/PageDrawing.h"
#include "framework/PdfPages.h"
#include "framework/Text.h"
#include "model/TextForms.h"

namespace {
const QString FontFamily = QStringLiteral("Courier New");

// Colours of the five bands, very low to very high, and of the plot.
constexpr std::array<uint32_t, GlucoseBandCount> BandColours{0xB71C1C, 0xEF5350, 0x43A047, 0xFFCA28, 0xF57C00};
constexpr uint32_t TargetShade = 0xE3F2E3;
// An hour's bar from P10 to P90; the narrower range P25 to P75 is laid over it in InnerBand.
constexpr uint32_t OuterBand = 0xC5DCF5;
constexpr uint32_t InnerBand = 0x6FA8DC;
constexpr uint32_t MedianLine = 0x0B3D91;
constexpr uint32_t PointColour = 0x37474F;
constexpr uint32_t GridColour = 0xBDBDBD;
// Marks over-range readings in the plot, where they are squares and not dots.
constexpr uint32_t HighMark = 0x6A1B9A;
// Figures that stand for too few readings: grey, yet 3:1 against white.
constexpr uint32_t Greyed = 0x757575;

// The string-table text is itself the printf format, so the arguments must match its conversions
// in number and type; nothing is converted on the way. Strings go in as char pointers taken from
// temporaries, which live until the end of the calling statement.
template <typename... Args> QString Formatted(TextId textId, Args... args)
{
    return QString::asprintf(Text(textId).toUtf8().constData(), args...);
}

QString UnitName(GlucoseUnit unit)
{
    return Text(unit == GlucoseUnit::MgdL ? TextId::UnitMgdl : TextId::UnitMmol);
}

// A figure as a person reads it: whole mg/dL, or mmol/L to one decimal.
QString FigureText(double value, GlucoseUnit unit)
{
    // Takes the value in real units, 5.5 for 5.5 mmol/L, whereas ShownNumber takes the stored
    // tenths, 55.
    return QString::asprintf(unit == GlucoseUnit::MgdL ? "%.0f" : "%.1f", value);
}

// A figure that may stand for an over-range reading.
QString ExtremeText(double value, bool overRange, GlucoseUnit unit)
{
    // An over-range reading has no exact value, so a fixed text takes the number's place.
    return overRange ? Text(TextId::OverRangeValue) : FigureText(value, unit);
}

// A shown value (whole mg/dL or tenths of mmol/L) without its unit.
QString ShownNumber(uint32_t value, GlucoseUnit unit)
{
    // Whole-number arithmetic, so nothing is rounded: 55 gives 5 and 5, printed as 5.5.
    return unit == GlucoseUnit::MgdL ? QString::number(value) : QString::asprintf("%u.%u", value / 10, value % 10);
}

QString DateText(int32_t date, DateOrder order)
{
    return QString::fromStdString(FormatDateText(date, order));
}

// A range's bound, short: 06:30, or 6:30 AM.
QString TimeText(int32_t time, ClockFormat clock)
{
    const int hour = time / 100;
    const int minute = time % 100;
    if (clock == ClockFormat::TwentyFourHour)
        return QString::asprintf("%02d:%02d", hour, minute);
    // Hours 0 and 12 both read 12: 5 gives 12:05 AM, 1200 gives 12:00 PM and 1330 gives 1:30 PM.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return QString::asprintf("%d:%02d %s", twelve, minute, hour < 12 ? "AM" : "PM");
}

// `text` in at most `columns` characters, cut with an ellipsis.
QString Fitted(const QString& text, int columns)
{
    if (text.size() <= columns)
        return text;
    // The three dots count towards the width: at 20 columns, 17 characters of the text remain.
    return text.left(std::max(0, columns - 3)) + QStringLiteral("...");
}

// Fills up with blanks on the right; a label longer than the width is left whole.
QString Padded(const QString& label, int width)
{
    return label.leftJustified(width, u' ');
}

// The page as it is built, top to bottom.
class Page
{
public:
    // Keeps a reference to the metrics, which must therefore outlive the Page.
    explicit Page(const SummaryPageMetrics& metrics) : m(metrics) { layout.Fonts = SummaryFonts(metrics.Dpi); }

    // The font number indexes the measured fonts, so the metrics need one entry per font of
    // SummaryFonts, in the same order; at() throws for a missing one.
    int Line(int font) const { return m.Fonts.at(size_t(font)).LineHeight; }
    int Char(int font) const { return m.Fonts.at(size_t(font)).CharWidth; }

    void Text(int x, int y, const QString& text, int font, PageAlign align = PageAlign::Left, uint32_t rgb = 0)
    {
        layout.Texts.push_back({x, y, text, font, align, rgb});
    }
    void Rule(int y) { layout.Lines.push_back({0, y, m.Width, y, 0, GridColour}); }

    const SummaryPageMetrics& m;
    PageLayout layout;
};

// Starts at y and leaves y where the next part begins, as the other parts that take it by
// reference do.
void LayoutHeader(Page& page, int& y, const SummaryFigures& figures, const SummaryHeader& header)
{
    const int w = page.m.Width;
    page.Text(0, y, Text(TextId::SummaryTitle), SummaryTitleFont);
    // Shares the title's line, set against the right edge, so y moves on only after both.
    page.Text(w, y, Formatted(TextId::SummaryMade, qPrintable(DateText(header.MadeDate, header.Order))),
              SummaryBodyFont, PageAlign::Right);
    y += page.Line(SummaryTitleFont) + page.Line(SummaryBodyFont) / 2;
    // Names and serial numbers come from the file: cut to the line they have.
    const int columns = w / std::max(1, page.Char(SummaryBodyFont));
    const QString name = header.Name.isEmpty() ? Text(TextId::SummaryNoFigure) : header.Name;
    const QString serial = header.SerialNumber.isEmpty() ? Text(TextId::SummaryNoFigure) : header.SerialNumber;
    page.Text(0, y, Fitted(Formatted(TextId::SummaryName, name.toUtf8().constData()), columns), SummaryBodyFont);
    y += page.Line(SummaryBodyFont);
    const QString units = Formatted(TextId::SummaryUnits, qPrintable(UnitName(figures.Unit)));
    // The units stand at the right end of the same line, so the serial number gets the columns
    // they leave, less two blanks: with 90 columns and 12 characters of units, 76.
    page.Text(0, y,
              Fitted(Formatted(TextId::SummarySerial, serial.toUtf8().constData()), columns - int(units.size()) - 2),
              SummaryBodyFont);
    page.Text(w, y, units, SummaryBodyFont, PageAlign::Right);
    y += page.Line(SummaryBodyFont);
    // Both period texts are given the same three arguments, whichever is chosen.
    page.Text(0, y,
              Formatted(figures.DayCount == 1 ? TextId::SummaryPeriodOneDay : TextId::SummaryPeriodLine,
                        qPrintable(DateText(figures.Period.From, header.Order)),
                        qPrintable(DateText(figures.Period.To, header.Order)), figures.DayCount),
              SummaryBodyFont);
    y += page.Line(SummaryBodyFont) + page.Line(SummaryBodyFont) / 3;
    page.Rule(y);
    y += page.Line(SummaryBodyFont) / 2;
}

struct FigureRow {
    QString Label; // empty: the value stands alone, a remark on the rows above
    QString Value;
    uint32_t Rgb = 0x000000;
};
using Figures = std::vector<FigureRow>;

// One column of labels and values under its heading; the values line up two
// characters after the longest label.
void AddFigures(Page& page, int x, int& y, const QString& heading, const Figures& figures)
{
    page.Text(x, y, heading, SummaryHeadingFont);
    y += page.Line(SummaryBodyFont);
    // The widest label sets the column: if it has 20 characters, the values start at character 22.
    // This lines up because the font has a fixed pitch. An unlabelled remark is not padded.
    qsizetype width = 0;
    for (const FigureRow& row : figures)
        width = std::max(width, row.Label.size());
    for (const FigureRow& row : figures) {
        const QString text = row.Label.isEmpty() ? row.Value : Padded(row.Label, int(width) + 2) + row.Value;
        page.Text(x, y, text, SummaryBodyFont, PageAlign::Left, row.Rgb);
        y += page.Line(SummaryBodyFont);
    }
}

// Sets two columns side by side. Both start at the same y and run down with a cursor of their own,
// and the longer one decides where the next part begins.
void LayoutFigures(Page& page, int& y, const SummaryFigures& figures)
{
    const GlucoseUnit unit = figures.Unit;
    const bool any = figures.ReadingCount > 0;
    const QString none = Text(TextId::SummaryNoFigure);
    // A band ends just below the start with its own number, so starts[0] closes the lowest band
    // and starts[1] the one above it. The two limits in the labels come from here and so follow
    // the unit.
    const auto starts = GlucoseBandStarts(unit);
    const QString seventy = ShownNumber(starts[1], unit) + u' ' + UnitName(unit);
    const QString fiftyFour = ShownNumber(starts[0], unit) + u' ' + UnitName(unit);

    int left = y;
    AddFigures(page, 0, left, Text(TextId::SummaryReadingsHeading),
               {
                   {Text(TextId::SummaryReadingCount), QString::number(figures.ReadingCount)},
                   {Text(TextId::SummaryReadingsPerDay), QString::asprintf("%.1f", figures.ReadingsPerDay)},
                   {Text(TextId::SummaryDaysWithReadings),
                    Formatted(TextId::SummaryDaysOf, figures.DaysWithReadings, figures.DayCount)},
                   {Text(TextId::SummaryOverRange), QString::number(figures.OverRangeCount)},
                   {Text(TextId::SummarySuspect), QString::number(figures.SuspectCount)},
                   {Formatted(TextId::SummaryLevelOne, qPrintable(seventy)), QString::number(figures.BelowSeventyCount)},
                   {Formatted(TextId::SummaryLevelTwo, qPrintable(fiftyFour)),
                    QString::number(figures.BelowFiftyFourCount)},
               });

    const StatisticsOutcome& stats = figures.Statistics;
    const StatisticsResult& r = stats.Result;
    // With over-range readings at the meter's limit these are lower bounds.
    const auto bound = [&figures](const QString& text) {
        return figures.FiguresAtLeast ? Formatted(TextId::SummaryAtLeast, qPrintable(text)) : text;
    };
    // A single reading has no spread, so the deviation and the coefficient of variation need at
    // least two.
    const bool spread = figures.ReadingCount > 1;
    // The two estimates are still printed when the readings are too few, but in grey and with a
    // remark below them.
    const uint32_t estimate = figures.EnoughForEstimates ? 0x000000 : Greyed;
    // Median, lowest and highest are single readings or close to one, so they carry their own
    // over-range flag; the figures computed from all readings go through bound instead.
    Figures glucose{
        {Text(TextId::SummaryMean), any ? bound(FigureText(r.Mean, unit)) : none},
        {Text(TextId::SummaryStdDev), spread ? bound(FigureText(r.StdDev, unit)) : none},
        {Text(TextId::SummaryCoefVar), spread ? bound(Formatted(TextId::SummaryPercent, double(r.CoefVar))) : none},
        {Text(TextId::SummaryMedian), !any ? none : ExtremeText(r.Median, stats.MedianOverRange, unit)},
        {Text(TextId::SummaryLowest), !any ? none : ExtremeText(r.Min, stats.MinOverRange, unit)},
        {Text(TextId::SummaryHighest), !any ? none : ExtremeText(r.Max, stats.MaxOverRange, unit)},
        {Text(TextId::SummaryGmi),
         any ? bound(Formatted(TextId::SummaryPercent, figures.GlucoseManagementIndicator)) : none, estimate},
        {Text(TextId::SummaryA1c), any ? bound(Formatted(TextId::SummaryPercent, figures.EstimatedA1c)) : none,
         estimate},
    };
    // Without readings the estimates show the placeholder already, and the remark would explain
    // nothing.
    if (any && !figures.EnoughForEstimates)
        glucose.push_back({QString(), Text(TextId::SummaryTooFewForEstimate), Greyed});
    int right = y;
    AddFigures(page, page.m.Width / 2 + page.Char(SummaryBodyFont), right,
               Formatted(TextId::SummaryGlucoseHeading, qPrintable(UnitName(unit))), glucose);
    y = std::max(left, right) + page.Line(SummaryBodyFont) / 2;
}

QString BandRangeText(int band, GlucoseUnit unit)
{
    const auto s = GlucoseBandStarts(unit);
    // The last value of a band is one below the next band's start.
    const auto number = [unit](uint32_t value) { return ShownNumber(value, unit).toUtf8(); };
    // If s[0] were 54 and s[1] 70, band 1 would read 54 to 69. The outer bands have one limit
    // each: below s[0], and above the last value of band 3. In mmol/L the step of one is a tenth.
    switch (band) {
    case 0: return Formatted(TextId::SummaryBelow, number(s[0]).constData());
    case 4: return Formatted(TextId::SummaryAbove, number(s[3] - 1).constData());
    default:
        return Formatted(TextId::SummaryBetween, number(s[size_t(band - 1)]).constData(),
                         number(s[size_t(band)] - 1).constData());
    }
}

// Draws the share of each band as one stacked bar, lowest band at the left, and a legend with the
// counts below it.
void LayoutBands(Page& page, int& y, const SummaryFigures& figures)
{
    const int line = page.Line(SummaryBodyFont);
    const int charWidth = page.Char(SummaryBodyFont);
    const int w = page.m.Width;
    page.Text(0, y, Text(TextId::SummaryBandsHeading), SummaryHeadingFont);
    y += line;
    const int barHeight = line * 3 / 2;
    page.layout.Rects.push_back({0, y, w, barHeight, 0xFFFFFF, true});
    // Keeps the divisions by the reading count away from zero.
    if (figures.ReadingCount == 0) {
        page.Text(w / 2, y + (barHeight - line) / 2, Text(TextId::SummaryNoReadingsInPeriod), SummaryBodyFont,
                  PageAlign::Center);
    } else {
        // Each edge from the running count, so that the pieces fill the bar.
        uint32_t below = 0;
        for (int band = 0; band < GlucoseBandCount; ++band) {
            const uint32_t count = figures.BandCounts[size_t(band)];
            // At a width of 1000 with three readings in three different bands, the edges are 0,
            // 333, 666 and 1000. Rounding each width by itself would give 3 × 333 and leave a gap.
            // The product is taken in 64 bits because device widths times counts can get large.
            const int x1 = int(int64_t(w) * below / figures.ReadingCount);
            below += count;
            const int x2 = int(int64_t(w) * below / figures.ReadingCount);
            if (count == 0)
                continue;
            page.layout.Rects.push_back({x1, y, x2 - x1, barHeight, BandColours[size_t(band)], true});
            const QString share = QString::asprintf("%.0f%%", figures.BandPercents[size_t(band)]);
            // The percentage is written only where it fits with one character to spare: "25%"
            // needs a piece four characters wide. Band 0 gets white lettering, the others black.
            if (x2 - x1 >= charWidth * (share.size() + 1))
                page.Text((x1 + x2) / 2, y + (barHeight - line) / 2, share, SummaryBodyFont, PageAlign::Center,
                          band == 0 ? 0xFFFFFF : 0x000000);
        }
    }
    y += barHeight + line / 2;

    // The legend, very high at the top as the bands stand in a plot.
    const int box = line * 2 / 3;
    for (int band = GlucoseBandCount - 1; band >= 0; --band) {
        page.layout.Rects.push_back({0, y + (line - box) / 2, box * 2, box, BandColours[size_t(band)], true});
        // Counts on from the very-low name, so the five band names must have consecutive ids, in
        // band order.
        const QString name = Text(Offset(TextId::SummaryBandVeryLow, band));
        const QString range = BandRangeText(band, figures.Unit) + u' ' + UnitName(figures.Unit);
        // No share of nothing: "0 of 0 0.0 %" would read as a finding.
        const QString row =
            figures.ReadingCount == 0
                ? Formatted(TextId::SummaryBandRowNone, qPrintable(name), qPrintable(range))
                : Formatted(TextId::SummaryBandRow, qPrintable(name), qPrintable(range),
                            figures.BandCounts[size_t(band)], figures.ReadingCount, figures.BandPercents[size_t(band)]);
        page.Text(box * 2 + charWidth, y, row, SummaryBodyFont);
        y += line;
    }
    y += line / 2;
}

// The meter's upper limit as a person reads it (600, or 33.3).
double RealLimit(GlucoseUnit unit)
{
    // The limit comes in the stored scale, tenths for mmol/L, and the plot works in real units:
    // 333 becomes 33.3.
    return unit == GlucoseUnit::MgdL ? MeterLimit(unit) : MeterLimit(unit) / 10.0;
}

// The plot's top value: a round step above the highest reading, at least
// a little above the band of very high readings. A value beyond the meter's
// range (a damaged or hand-made file) raises it no further than the meter's
// limit: it is drawn at the edge, and the grid stays a dozen lines.
double PlotTop(const SummaryFigures& figures, double step)
{
    const double limit = RealLimit(figures.Unit);
    double highest = figures.Unit == GlucoseUnit::MgdL ? 300.0 : 16.0;
    for (const ModalSlot& slot : figures.ModalDay) {
        for (const ModalPoint& point : slot.Points)
            highest = std::max(highest, std::min(point.Value, limit));
    }
    // With a step of 50, a highest value of 312 gives 6.24, rounded up to 7 steps and so 350;
    // exactly 300 stays 300.
    return std::ceil(highest / step) * step;
}

// Draws all readings over one 24-hour axis, between y and the bottom edge the caller has worked
// out. Hours with enough readings show percentile bars and a median, the others their single
// readings. The axis labels and three legend lines go below plotBottom, and y ends after them.
void LayoutModalDay(Page& page, int& y, int plotBottom, const SummaryFigures& figures)
{
    const int line = page.Line(SummaryBodyFont);
    const int small = page.Line(SummarySmallFont);
    const int smallChar = page.Char(SummarySmallFont);
    const GlucoseUnit unit = figures.Unit;
    page.Text(0, y, Text(TextId::SummaryModalHeading), SummaryHeadingFont);
    y += line;
    // The axis's unit, above its top value.
    page.Text(0, y, UnitName(unit), SummarySmallFont);
    y += small;

    const double step = unit == GlucoseUnit::MgdL ? 50.0 : 2.0;
    const double top = PlotTop(figures, step);
    // Leaves room for the value labels, which are set right-aligned against the axis.
    const int left = smallChar * 5;
    // Room for half of the last hour's label.
    const int right = page.m.Width - smallChar * 3;
    // The top label is centred on the top grid line, so its upper half needs this space below the
    // unit.
    const int plotTop = y + small / 2;
    const int bottom = plotBottom;
    const int height = bottom - plotTop;
    const int width = right - left;
    // Turns a value into a height; y grows downwards, so it is taken from the bottom. With a top
    // of 300 and a height of 600, 150 lies 300 above the bottom. Values beyond the top are drawn
    // at the top edge.
    const auto yOf = [&](double value) { return bottom - int(std::lround(height * std::min(value, top) / top)); };
    // Spreads the 1440 minutes of a day over the width, so minute 720 falls in the middle.
    const auto xOfMinute = [&](int minute) { return left + int(int64_t(width) * minute / (24 * 60)); };
    const auto xOfPoint = [&](const ModalPoint& point) {
        // HHMM to minutes: 1330 gives 13 × 60 + 30 = 810. The clamp keeps a damaged time inside
        // the plot.
        return xOfMinute(std::clamp(point.Time / 100 * 60 + point.Time % 100, 0, 24 * 60 - 1));
    };

    const auto starts = GlucoseBandStarts(unit);
    // The target is band 2, from its start to the last value before band 3. The starts are tenths
    // in mmol/L and are divided to match the plot's scale.
    const double targetLow = unit == GlucoseUnit::MgdL ? starts[1] : starts[1] / 10.0;
    const double targetHigh = unit == GlucoseUnit::MgdL ? starts[2] - 1 : (starts[2] - 1) / 10.0;
    page.layout.Rects.push_back({left, plotTop, width, height, 0xFFFFFF, true});
    // Added after the white ground and before the hourly bars, so that in drawing order it covers
    // the ground but not the bars.
    page.layout.Rects.push_back({left, yOf(targetHigh), width, yOf(targetLow) - yOf(targetHigh), TargetShade, false});
    // The top is a whole multiple of the step; rounding to nearest keeps a tiny floating-point
    // error from losing a grid line.
    const int steps = int(std::lround(top / step));
    for (int i = 1; i <= steps; ++i)
        page.layout.Lines.push_back({left, yOf(i * step), right, yOf(i * step), 0, GridColour});
    // Labels every second grid line: 0, 100, 200 and 300 for a top of 300. Moving up half a text
    // line centres the label on its line.
    for (int i = 0; i <= steps; i += 2) {
        page.Text(left - smallChar / 2, yOf(i * step) - small / 2, FigureText(i * step, unit), SummarySmallFont,
                  PageAlign::Right);
    }
    // A tick and a label every three hours, 00:00 and 24:00 included; the last one is why the
    // right margin was kept.
    for (int hour = 0; hour <= 24; hour += 3) {
        const int x = xOfMinute(hour * 60);
        page.layout.Lines.push_back({x, bottom, x, bottom + small / 3, 0, 0x000000});
        page.Text(x, bottom + small / 3, QString::asprintf("%02d:00", hour), SummarySmallFont, PageAlign::Center);
    }

    // Bands first, then the median line over them, then the single readings.
    const int slotWidth = width / ModalSlotCount;
    // Three fifths of the slot leaves a gap between neighbouring bars: a slot of 50 gets a bar of
    // 30.
    const int barWidth = slotWidth * 3 / 5;
    // A hundredth of an inch whatever the resolution, 6 pixels at 600 dpi, and never thinner than
    // one.
    const int medianWidth = std::max(1, page.m.Dpi / 100);
    // -1 means that there is no median to the left to join to.
    int lastMedianX = -1;
    int lastMedianY = 0;
    for (int hour = 0; hour < ModalSlotCount; ++hour) {
        const ModalSlot& slot = figures.ModalDay[size_t(hour)];
        // Half past the hour is the middle of its slot: hour 8 gives minute 510.
        const int centre = xOfMinute(hour * 60 + 30);
        // Too few readings for percentiles, so each is shown as a dot at its own time. Over-range
        // ones are left to the loop after this one.
        if (!slot.HasBands) {
            for (const ModalPoint& point : slot.Points) {
                if (!point.OverRange)
                    page.layout.Dots.push_back(
                        {xOfPoint(point), yOf(point.Value), std::max(1, smallChar / 2), PointColour});
            }
            // Breaks the median line here, so that it never runs across an hour without a median.
            lastMedianX = -1;
            continue;
        }
        const int x = centre - barWidth / 2;
        // The higher percentile has the smaller y, so P90 is the top edge and P10 minus P90 a
        // height that is not negative.
        page.layout.Rects.push_back({x, yOf(slot.P90), barWidth, yOf(slot.P10) - yOf(slot.P90), OuterBand, false});
        page.layout.Rects.push_back({x, yOf(slot.P75), barWidth, yOf(slot.P25) - yOf(slot.P75), InnerBand, false});
        const int medianY = yOf(slot.Median);
        page.layout.Lines.push_back({x, medianY, x + barWidth, medianY, medianWidth, MedianLine});
        if (lastMedianX >= 0)
            page.layout.Lines.push_back({lastMedianX, lastMedianY, centre, medianY, medianWidth, MedianLine});
        lastMedianX = centre;
        lastMedianY = medianY;
    }
    // Over-range readings, in every hour, as squares of their own at the top.
    const int mark = std::max(2, smallChar);
    for (const ModalSlot& slot : figures.ModalDay) {
        for (const ModalPoint& point : slot.Points) {
            // Set at the meter's limit and not at the stored value; yOf brings the mark down to
            // the top edge if the plot ends lower.
            if (point.OverRange)
                page.layout.Rects.push_back(
                    {xOfPoint(point) - mark / 2, yOf(RealLimit(unit)) - mark / 2, mark, mark, HighMark, true});
        }
    }
    // Past the ticks and the hour labels. Together with the three legend lines and the final half
    // line, this adds up to plotLegend in LayoutSummaryPage; the two must change together.
    y = bottom + small / 3 + small;
    page.Text(0, y, Formatted(TextId::SummaryModalBands, unsigned(ModalSlotMinimum)), SummarySmallFont);
    y += small;
    page.Text(0, y,
              Formatted(TextId::SummaryModalPoints, qPrintable(FigureText(targetLow, unit)),
                        qPrintable(FigureText(targetHigh, unit)), qPrintable(UnitName(unit))),
              SummarySmallFont);
    y += small;
    const QString limit = ShownNumber(MeterLimit(unit), unit) + u' ' + UnitName(unit);
    page.Text(0, y, Formatted(TextId::SummaryModalHigh, qPrintable(limit)), SummarySmallFont);
    y += small + line / 2;
}

// Writes one row for each time of day under a heading and a header line. Its height, seven lines
// and a half, is part of what LayoutSummaryPage reserves below the plot.
void LayoutTimesOfDay(Page& page, int& y, const SummaryFigures& figures, const SummaryHeader& header)
{
    const int line = page.Line(SummaryBodyFont);
    // The header and the rows go through the same format, which keeps the columns under each
    // other. It takes six strings, so the figures are turned into text first. The byte array is
    // held here because the lambda uses its data in each call.
    const QByteArray format = Text(TextId::SummaryTimesHeader).toUtf8();
    const auto row = [&format](const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                               const QString& f) {
        return QString::asprintf(format.constData(), qPrintable(a), qPrintable(b), qPrintable(c), qPrintable(d),
                                 qPrintable(e), qPrintable(f));
    };
    page.Text(0, y, Text(TextId::SummaryTimesHeading), SummaryHeadingFont);
    y += line;
    page.Text(0, y,
              row(Text(TextId::SummaryTimeOfDay), Text(TextId::SummaryTimes), Text(TextId::SummaryCount),
                  Text(TextId::SummaryMean), Text(TextId::SummaryLowest), Text(TextId::SummaryHighest)),
              SummaryHeadingFont);
    y += line;
    // In the order of TimesOfDay: the four ranges, then the readings outside them.
    constexpr TextId Names[TimeOfDayCount] = {TextId::RangeBreakfast, TextId::RangeLunch, TextId::RangeDinner,
                                              TextId::RangeBedtime, TextId::Other};
    const QString none = Text(TextId::SummaryNoFigure);
    for (int i = 0; i < TimeOfDayCount; ++i) {
        const TimeOfDayFigures& t = figures.TimesOfDay[size_t(i)];
        // The first four rows show their range's bounds; the fifth has no range and gets a fixed
        // text.
        const QString times = i < 4 ? TimeText(figures.Ranges[size_t(i)].Start, header.Clock) + u'-' +
                                          TimeText(figures.Ranges[size_t(i)].End, header.Clock)
                                    : Text(TextId::SummaryOtherTimes);
        // A time of day without readings shows its count of 0 and placeholders, not a mean or
        // extremes of 0.
        const bool any = t.Count > 0;
        page.Text(0, y,
                  row(Text(Names[i]), times, QString::number(t.Count), any ? FigureText(t.Mean, figures.Unit) : none,
                      any ? ExtremeText(t.Lowest, t.LowestOverRange, figures.Unit) : none,
                      any ? ExtremeText(t.Highest, t.HighestOverRange, figures.Unit) : none),
                  SummaryBodyFont);
        y += line;
    }
    y += line / 2;
}

// Takes y by value, as nothing follows it. Its rule gap and five lines are the small * 5 + small /
// 3 that LayoutSummaryPage keeps free, so another note needs more room there too.
void LayoutNotes(Page& page, int y, const SummaryFigures& figures)
{
    const QString limit = ShownNumber(MeterLimit(figures.Unit), figures.Unit) + u' ' + UnitName(figures.Unit);
    page.Rule(y);
    y += page.Line(SummarySmallFont) / 3;
    page.Text(0, y, Formatted(TextId::SummaryHighNote, qPrintable(limit)), SummarySmallFont);
    y += page.Line(SummarySmallFont);
    page.Text(0, y, Formatted(TextId::SummaryGmiDefinition, unsigned(EstimateMinimumReadings)), SummarySmallFont);
    y += page.Line(SummarySmallFont);
    page.Text(0, y, Text(TextId::SummaryCoefVarDefinition), SummarySmallFont);
    y += page.Line(SummarySmallFont);
    page.Text(0, y, Text(TextId::SummaryBandsDefinition), SummarySmallFont);
    y += page.Line(SummarySmallFont);
    page.Text(0, y, Text(TextId::SummaryAdviceNote), SummarySmallFont);
}
} // namespace

SummaryHeader SummaryHeaderOf(const ShownReadings& readings, int32_t madeDate)
{
    SummaryHeader header;
    const QString last = readings.LastName.trimmed();
    const QString first = readings.FirstName.trimmed();
    // The comma appears only between two names. If one is empty the sum is just the other, and if
    // both are, the name stays empty and LayoutHeader prints its placeholder.
    header.Name = last.isEmpty() || first.isEmpty() ? last + first : last + QStringLiteral(", ") + first;
    header.SerialNumber = readings.SerialNumber.trimmed();
    header.MadeDate = madeDate;
    header.Order = readings.Shown.Order;
    header.Clock = readings.Shown.Clock;
    return header;
}

// The positions in this list are the font numbers, such as SummaryBodyFont, that Page uses, so the
// order must not change by itself.
std::vector<PageFont> SummaryFonts(int dpi)
{
    // A point is 1/72 inch: 9 points at 600 dpi are 75 pixels, 7 points 58. At least 1, so that a
    // very low resolution still gives a font size.
    const auto pixels = [dpi](int points) { return std::max(1, dpi * points / 72); };
    return {PageFont{FontFamily, pixels(14), true}, PageFont{FontFamily, pixels(9), false},
            PageFont{FontFamily, pixels(9), true}, PageFont{FontFamily, pixels(7), false}};
}

// Places the upper parts first, since their height depends on the content, then fits the plot
// between them and the space reserved at the bottom. A layout is returned even when the page is
// too small; `fits` tells the caller, and may be null.
PageLayout LayoutSummaryPage(const SummaryFigures& figures, const SummaryHeader& header,
                             const SummaryPageMetrics& metrics, bool* fits)
{
    Page page(metrics);
    const int line = page.Line(SummaryBodyFont);
    const int small = page.Line(SummarySmallFont);
    int y = 0;
    LayoutHeader(page, y, figures, header);
    LayoutFigures(page, y, figures);
    LayoutBands(page, y, figures);

    // The modal day takes what the parts below it leave: the time-of-day
    // table (heading, header, five rows and a gap), the five lines of notes,
    // and the plot's own axis labels and three lines of legend.
    const int below = line * 15 / 2 + small * 5 + small / 3;
    const int plotLegend = small / 3 + small * 4 + line / 2;
    // With a height of 6000, body lines of 80 and small lines of 60, below is 920 and plotLegend
    // 300, so the plot ends at 4780. The other bound keeps the bottom at least four lines below y
    // when space is short.
    const int plotBottom = std::max(y + line * 4, metrics.Height - below - plotLegend);
    // If the minimum won above, the parts run past the page's end and it does not fit. Too few
    // columns for the text lines count as not fitting either.
    if (fits)
        *fits = plotBottom == metrics.Height - below - plotLegend &&
                metrics.Width >= SummaryMinimumColumns * page.Char(SummaryBodyFont);
    LayoutModalDay(page, y, plotBottom, figures);
    LayoutTimesOfDay(page, y, figures, header);
    // On a page that fits, both values are the same; on a shorter one the notes move down after
    // the table and do not overprint it.
    LayoutNotes(page, std::max(y, metrics.Height - small * 5 - small / 3), figures);
    return page.layout;
}

void NameSummaryPage(PagedDocument& summary, const QString& title)
{
    summary.SetName(Text(TextId::SummaryJobName).arg(title));
    summary.SetFileName(PdfFileNameFor(title, Text(TextId::SummaryFileSuffix)));
}

SummaryDocument::SummaryDocument(SummaryFigures figures, SummaryHeader header)
    : m_figures(std::move(figures)), m_header(std::move(header))
{
}

// Measures the four fonts on this device and lays the page out at once, so the page count already
// says whether it fits.
int SummaryDocument::Begin(QPaintDevice& device)
{
    const PageArea area = PrintableArea(device);
    SummaryPageMetrics metrics;
    metrics.Width = area.Width;
    metrics.Height = area.Height;
    metrics.Dpi = area.DpiY;
    const QString sample(10, u'0');
    // Averaging over ten characters catches fractions of a pixel, and rounding up keeps the column
    // counts from coming out too high: a width of 452 gives 46 a character.
    for (const PageFont& font : SummaryFonts(area.DpiY))
        metrics.Fonts.push_back({LineHeight(font, device), (TextWidth(font, device, sample) + 9) / 10});
    bool fits = false;
    m_layout = LayoutSummaryPage(m_figures, m_header, metrics, &fits);
    // Throws away the overflowing layout, so that PrintPage has nothing to draw from it.
    if (!fits)
        m_layout = PageLayout{};
    return fits ? 1 : 0;
}

// The page number is ignored, as there is just one page. Begin must have filled the layout before.
void SummaryDocument::PrintPage(QPainter& painter, int)
{
    DrawPageLayout(painter, m_layout);
}
