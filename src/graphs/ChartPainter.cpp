/*
 * Draws a chart model into a rectangle of a QPainter: category charts with lines, markers or bars,
 * XY charts, and pies. PaintChart first has LayoutChart measure the texts and divide the area into
 * titles, legend, axes and plot, then adds the colours; the drawing functions rely on both steps
 * being done. SeriesOf gives layout and drawing the same view of the values, and XToPixel and
 * YToPixel turn values into pixels from the layout's axes and plot rectangle. Painting order
 * decides what covers what: desk and titles, axes, series, reference lines, frame, legend.
 */
#include "graphs/ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "document/PrintfText.h"
#include "framework/Text.h"
#include "graphs/ChartProperties.h"
#include "graphs/SeriesReduction.h"

namespace {
// A line is stroked in pieces: a wide antialiased pen on one long path of
// steep segments costs seconds (Qt fills the whole outline at once); short
// pieces cost a fraction of that.
constexpr size_t StrokePiece = 8;
// Where points stand closer than this many device pixels the line is drawn
// one pixel wide: a wide pen there costs a quarter of a millisecond a
// segment and shows nothing more.
constexpr double CrowdedSpacing = 8.0;
// Above this many markers, markers are plain squares without antialiasing.
constexpr size_t ManyMarkers = 2000;
// Point labels get smaller down to this many pixels before they are shortened.
constexpr int SmallestLabelPixels = 6;
// Point labels take at most this share of the chart's height.
constexpr double LabelShare = 0.45;

// A value as the chart draws it: beyond ChartValueLimit at the limit, so
// that nothing is laid out or drawn in proportion to a damaged file's value.
double Bounded(double value)
{
    // An infinite value becomes the limit of its sign. NaN compares false on both sides and comes
    // back as NaN, so callers still have to test for it.
    return std::clamp(value, -ChartValueLimit, ChartValueLimit);
}

QColor ToColor(ChartColour colour)
{
    return QColor(colour.Red(), colour.Green(), colour.Blue());
}

// As drawn: readable on the desk (a pie's slices) or on the plot.
QColor SubsetColor(const ChartModel& model, const ChartLayout& layout, uint32_t subset)
{
    const std::vector<ChartColour>& colours = model.Colours(ChartProperty::SubsetColours);
    // Colours repeat when there are more subsets than colours: with three colours, subset 4 takes
    // colour 1. For a pie the number passed in is the slice. The empty check also keeps the modulo
    // from dividing by zero.
    const QColor wanted = colours.empty() ? QColor(0, 0, 160) : ToColor(colours[subset % colours.size()]);
    return ReadableMarkColour(wanted, layout.IsPie ? layout.Desk : layout.Scheme.Plot);
}

// The data as the drawing reads it: subsets by points.
struct Series {
    uint32_t Subsets = 0;
    uint32_t Points = 0;
    // Points into the model's own vector, so a Series may be used only while the model lives and
    // its values stay unchanged.
    const std::vector<float>* Y = nullptr;

    bool Has(uint32_t subset, uint32_t point) const
    {
        // Values lie subset after subset: with 5 points, subset 2 and point 3 are at index 13. The
        // cast comes before the multiplication so that large counts do not overflow 32 bits. An
        // index past the end counts as a missing value, just as NaN does, so short data is
        // allowed.
        const size_t at = size_t(subset) * Points + point;
        return at < Y->size() && !std::isnan((*Y)[at]);
    }
    // Reads without checking the index, so Has must have returned true for the same subset and
    // point.
    double At(uint32_t subset, uint32_t point) const { return Bounded((*Y)[size_t(subset) * Points + point]); }
};

Series SeriesOf(const ChartModel& model)
{
    Series series;
    series.Y = &model.Floats(ChartProperty::YValues);
    // At least one subset, because the count divides the number of values below.
    series.Subsets = std::max(1u, model.SubsetCount());
    series.Points = model.PointCount();
    // Without a point count the values are shared out evenly: 12 values in 3 subsets make 4
    // points. A remainder that fills no whole point is left out.
    if (series.Points == 0)
        series.Points = uint32_t(series.Y->size() / series.Subsets);
    return series;
}

int PlottingMethodOf(const ChartModel& model)
{
    return model.Int(ChartProperty::PlottingMethod, PlottingMethod::PointsAndLine);
}

QFont PixelFont(double pixels, bool bold = false)
{
    QFont font;
    // Qt accepts only pixel sizes above zero, so a tiny chart still gets a font of one pixel.
    // Sizes are in pixels, not points, so texts keep their proportion to the chart whatever the
    // device's resolution.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

std::vector<double> PieValues(const ChartModel& model)
{
    std::vector<double> values;
    const std::vector<float>& x = model.Floats(ChartProperty::XValues);
    // A pie's slices come from the X values, not from the Y values. The model's point count can
    // only shorten the list; a count of 0 means that all values are taken. Negative and non-finite
    // values become 0 instead of being dropped, so slice numbers still match their labels and
    // colours.
    const size_t count = model.PointCount() ? std::min<size_t>(model.PointCount(), x.size()) : x.size();
    for (size_t i = 0; i < count; ++i)
        values.push_back(std::isfinite(x[i]) && x[i] > 0 ? double(x[i]) : 0.0);
    return values;
}

QString PieLabel(const ChartModel& model, size_t slice, double value, double total)
{
    const std::vector<QString>& labels = model.Labels(ChartProperty::PointLabels);
    const std::string label = (slice < labels.size() ? labels[slice] : QString()).toStdString();
    // A count no file of readings holds is shown in three digits and a power
    // of ten, not in forty digits.
    const bool huge = value >= ChartValueLimit;
    // The share needs a total above zero to divide by; without one the label falls back to the
    // form that has only the value. A value of 25 in a total of 200 is passed on as a share of
    // 12.5.
    if (model.Int(ChartProperty::PieShares) == 1 && total > 0)
        return QString::fromStdString(
            PrintfText(Text(huge ? TextId::PieSliceShareLabelHuge : TextId::PieSliceShareLabel).toStdString().c_str(),
                       label.c_str(), value, 100.0 * value / total));
    return QString::fromStdString(PrintfText(
        Text(huge ? TextId::PieSliceLabelHuge : TextId::PieSliceLabel).toStdString().c_str(), label.c_str(), value));
}

// The range of the values axis: the data (stacked bars: their sums) and the
// reference lines.
void ValueRange(const ChartModel& model, const Series& series, double& low, double& high)
{
    // Starting from the inverted infinite range lets the first value set both ends. If no value
    // and no reference line turns up, both ends stay infinite, which is how the check further down
    // recognises an empty chart.
    low = std::numeric_limits<double>::infinity();
    high = -low;
    const bool stacked = PlottingMethodOf(model) == PlottingMethod::StackedBars;
    for (uint32_t p = 0; p < series.Points; ++p) {
        double sum = 0.0;
        for (uint32_t s = 0; s < series.Subsets; ++s) {
            if (!series.Has(s, p))
                continue;
            const double v = series.At(s, p);
            if (stacked) {
                // Negative values add nothing to a stack, matching DrawSeries, which draws no
                // piece for them: 3, -2 and 4 make a stack of 7. If the two disagreed, the axis
                // would not fit the bars.
                sum += std::max(0.0, v);
            } else {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
        if (stacked) {
            low = std::min(low, 0.0);
            high = std::max(high, Bounded(sum));
        }
    }
    // Reference lines widen the range, so a limit far from the data is still drawn at its true
    // height and not pushed to the end of the axis by YToPixel.
    for (const double v : model.Doubles(ChartProperty::ReferenceValues)) {
        if (!std::isnan(v)) {
            low = std::min(low, Bounded(v));
            high = std::max(high, Bounded(v));
        }
    }
    // Nothing to show: the range 0 to 1 keeps the axis from being built on infinities.
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = 0.0;
        high = 1.0;
    }
    // Bars grow from zero.
    const int method = PlottingMethodOf(model);
    if (method == PlottingMethod::Bars || method == PlottingMethod::StackedBars)
        low = std::min(low, 0.0);
    // A fixed minimum can lower the axis but not cut data off: with data down to 5, a minimum of
    // 10 leaves the low end at 5, while a minimum of 2 moves it to 2. LayoutChart compares the
    // result with the model's minimum to see whether it took effect.
    if (model.Int(ChartProperty::YMinimumMode) == YMinimumFixed &&
        !std::isnan(model.Double(ChartProperty::YMinimum, 0.0)))
        low = std::min(low, Bounded(model.Double(ChartProperty::YMinimum, 0.0)));
    // Headroom, so the highest value is not drawn on the frame; a value at
    // the limit is drawn at the edge.
    high = std::min(high + (high - low) * 0.04, std::max(high, ChartValueLimit));
}

double TextHeight(const QFont& font)
{
    return QFontMetricsF(font).height();
}

double TextWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Category charts: which point labels are drawn (every `step`th).
uint32_t LabelStep(const ChartModel& model, const ChartLayout& layout, uint32_t points)
{
    if (points == 0 || model.Int(ChartProperty::AllPointLabels) == 1)
        return 1;
    const std::vector<QString>& labels = model.Labels(ChartProperty::PointLabels);
    // Four digits are the least width assumed, which leaves room for the point numbers drawn in
    // place of missing labels.
    double widest = TextWidth(layout.TextFont, QStringLiteral("0000"));
    // Sampling keeps this cheap for a hundred thousand labels.
    for (size_t i = 0; i < labels.size(); i += std::max<size_t>(1, labels.size() / 64))
        widest = std::max(widest, TextWidth(layout.TextFont, labels[i]));
    // How many labels fit side by side with a gap of 12 units. At unit 1, a plot of 600 pixels and
    // a widest label of 48 pixels give 600 / 60 = 10 labels, so 45 points pass 4.5 on to NiceStep.
    // The lower bounds keep a very narrow plot from dividing by less than one.
    const double fit = std::max(1.0, layout.Plot.width() / (widest + 12 * layout.Unit));
    return uint32_t(NiceStep(std::max(1.0, points / fit)));
}
} // namespace

// Values beyond an axis are drawn at its end.
double ChartLayout::YToPixel(double value) const
{
    value = std::clamp(value, YAxis.Minimum, YAxis.Maximum);
    // Pixels count downwards, so the value's share of the axis is taken off the bottom edge. With
    // an axis of 0 to 10 and a plot 300 pixels high whose bottom is at 400, the value 5 lands at
    // 250. The axis ends must differ, or this divides by zero.
    return Plot.bottom() - (value - YAxis.Minimum) / (YAxis.Maximum - YAxis.Minimum) * Plot.height();
}

double ChartLayout::XToPixel(double x) const
{
    x = std::clamp(x, XAxis.Minimum, XAxis.Maximum);
    return Plot.left() + (x - XAxis.Minimum) / (XAxis.Maximum - XAxis.Minimum) * Plot.width();
}

double ChartLayout::PointX(uint32_t point) const
{
    // On a category axis the point's number is its X value. The axis starts at -0.5, so point 0
    // stands in the middle of its slot: with 4 points on 400 pixels it is 50 pixels from the left
    // edge. XY charts place their points by the X values instead.
    return XToPixel(point);
}

double ChartLayout::SlotWidth() const
{
    // A category axis spans one unit for each point, so the width of one unit is the width of one
    // slot.
    return Plot.width() / (XAxis.Maximum - XAxis.Minimum);
}

QRectF ChartLayout::PointLabelLine(uint32_t point, size_t line) const
{
    const double height = TextHeight(PointLabelFont);
    const double slot = SlotWidth();
    // Relies on PointLabelFont and PointLabelTop, so it gives the right place only after
    // LayoutChart has wrapped the labels and settled the plot's height.
    return QRectF(PointX(point) - slot / 2, PointLabelTop + double(line) * height, slot, height);
}

namespace {
// The pieces a point label may be broken into, each with its blank: at the
// blanks outside brackets, and after the "-" between two bracketed times.
std::vector<QString> LabelPieces(const QString& label)
{
    std::vector<QString> pieces;
    // Counts open brackets, so blanks inside them give no break. A closing bracket without an
    // opening one is ignored and the depth stays at zero; an opening one that is never closed
    // prevents breaks up to the end of the label.
    int depth = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < label.size(); ++i) {
        const QChar c = label[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++depth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']')) && depth > 0)
            --depth;
        const bool afterTimes = c == QLatin1Char('-') && i > 0 && label[i - 1] == QLatin1Char(')');
        if (depth == 0 && (c == QLatin1Char(' ') || afterTimes)) {
            // The blank or "-" stays with the piece before it, so joining pieces gives the
            // original text back. "Ward A (08:00)-(12:00) [7]" becomes "Ward ", "A ", "(08:00)-",
            // "(12:00) " and "[7]".
            pieces.push_back(label.mid(from, i + 1 - from));
            from = i + 1;
        }
    }
    if (from < label.size())
        pieces.push_back(label.mid(from));
    return pieces;
}

bool IsCount(const QString& piece)
{
    const QString text = piece.trimmed();
    // Only the brackets and the length are checked: "[12]" counts, "[]" is too short, and what
    // stands between the brackets is not looked at.
    return text.size() > 2 && text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

// A label in lines no wider than `width`, its count ("[n]", the sign of how
// many readings stand behind the value) on a line of its own. False when a
// piece is wider than `width` on its own.
bool WrapLabel(const QString& label, const QFontMetricsF& metrics, double width, std::vector<QString>& lines)
{
    lines.clear();
    const QString whole = label.trimmed();
    // A label that fits as a whole stays on one line, count included; the count gets its own line
    // only when the label has to be broken.
    if (metrics.horizontalAdvance(whole) <= width) {
        lines.push_back(whole);
        return true;
    }
    std::vector<QString> pieces = LabelPieces(whole);
    QString count;
    // A label made of nothing but a count keeps it as its text, since taking it away would leave
    // no text to wrap.
    if (pieces.size() > 1 && IsCount(pieces.back())) {
        count = pieces.back().trimmed();
        pieces.pop_back();
    }
    QString current;
    for (const QString& piece : pieces) {
        const QString joined = current + piece;
        // Fills each line as far as it goes. The first piece of a line is taken even if it is too
        // wide, so that no text is lost; the check at the end then reports it. With room for ten
        // equally wide characters, "Heart rate mean [12]" becomes "Heart rate", "mean" and "[12]".
        if (current.isEmpty() || metrics.horizontalAdvance(joined.trimmed()) <= width) {
            current = joined;
        } else {
            lines.push_back(current.trimmed());
            current = piece;
        }
    }
    if (!current.trimmed().isEmpty())
        lines.push_back(current.trimmed());
    if (!count.isEmpty())
        lines.push_back(count);
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; });
}

// Where even the smallest labels do not fit: at most `maxLines` lines, the
// count kept whole, the rest cut with an ellipsis.
void ShortenLabel(std::vector<QString>& lines, const QFontMetricsF& metrics, double width, size_t maxLines)
{
    maxLines = std::max<size_t>(1, maxLines);
    QString count;
    if (lines.size() > 1 && IsCount(lines.back())) {
        count = lines.back();
        lines.pop_back();
        // The count uses up one of the allowed lines. With three lines allowed, four lines of text
        // and a count are cut to two lines of text plus the count.
        maxLines = std::max<size_t>(1, maxLines - 1);
    }
    if (lines.size() > maxLines) {
        lines.resize(maxLines);
        // Marks that whole lines were dropped, even where the last kept line is short. It has to
        // be added before the widths are checked below, because the extra character can make the
        // line too wide.
        lines.back() += QChar(0x2026);
    }
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    if (!count.isEmpty())
        lines.push_back(count);
}

// Every label of a category chart that shows them all, in the largest font
// from the chart's own down to SmallestLabelPixels in which each label fits
// its slot whole and all take at most `maxHeight`; shortened in the smallest
// where none does.
void WrapPointLabels(const ChartModel& model, ChartLayout& layout, uint32_t points, double slot, double maxHeight)
{
    const std::vector<QString>& labels = model.Labels(ChartProperty::PointLabels);
    // Room between neighbours, so that two labels never read as one.
    const double width = std::max(1.0, slot - 8 * layout.Unit);
    // Never below the smallest size, so the loop runs at least once and the layout always receives
    // a font and lines, even if the chart's own font is smaller.
    const int largest = std::max(SmallestLabelPixels, layout.TextFont.pixelSize());
    std::vector<std::vector<QString>> wrapped(points);
    for (int pixels = largest; pixels >= SmallestLabelPixels; --pixels) {
        const QFont font = PixelFont(pixels);
        const QFontMetricsF metrics(font);
        bool fits = true;
        size_t most = 1;
        for (uint32_t p = 0; p < points; ++p) {
            // A point without a label shows its number, counted from one, the same substitute
            // DrawXAxis uses.
            const QString text = p < labels.size() ? labels[p] : QString::number(p + 1);
            // WrapLabel stands first in the condition so that it still runs after an earlier label
            // has failed. Otherwise the remaining labels would keep the lines of the previous,
            // larger font, and the shortening below would work on those.
            fits = WrapLabel(text, metrics, width, wrapped[p]) && fits;
            most = std::max(most, wrapped[p].size());
        }
        // Stored before the test on purpose: if no size fits, the layout is left with the smallest
        // font and its lines, which the code after the loop shortens.
        layout.PointLabelFont = font;
        layout.PointLabelLines = wrapped;
        if (fits && double(most) * metrics.height() <= maxHeight)
            return;
    }
    const QFontMetricsF metrics(layout.PointLabelFont);
    // Whole lines only, and at least one: a height of 40 pixels with lines of 12 pixels allows 3.
    const auto maxLines = size_t(std::max(1.0, std::floor(maxHeight / metrics.height())));
    for (std::vector<QString>& lines : layout.PointLabelLines)
        ShortenLabel(lines, metrics, width, maxLines);
}

double LabelLinesHeight(const ChartLayout& layout)
{
    // Starts at one, so the height of a line is reserved even when there are no label lines.
    size_t most = 1;
    for (const std::vector<QString>& lines : layout.PointLabelLines)
        most = std::max(most, lines.size());
    return double(most) * TextHeight(layout.PointLabelFont);
}
} // namespace

ChartLayout LayoutChart(const ChartModel& model, const QRectF& area)
{
    ChartLayout layout;
    layout.Area = area;
    // The measure for margins, pens and fonts, taken from the geometric mean of the sides: an area
    // of 900 by 400 pixels gives sqrt(360000) / 600 = 1. It does not go below 0.8, so texts and
    // lines in a small window stay visible.
    layout.Unit = std::max(0.8, std::sqrt(std::max(1.0, area.width() * area.height())) / 600.0);
    const double u = layout.Unit;
    const double titleScale = std::clamp(model.Int(ChartProperty::TitleSizePercent, 100), 25, 400) / 100.0;
    layout.TitleFont = PixelFont(15 * u * titleScale, true);
    layout.SubtitleFont = PixelFont(11.5 * u * titleScale);
    layout.TextFont = PixelFont(10 * u);
    layout.IsPie = model.Type() == ChartObjectType::Pie;
    layout.IsXY = model.Type() == ChartObjectType::Scientific;

    const double margin = 8 * u;
    // What is left of the area. Titles, then the legend, take their bands off it, and the plot
    // gets the remainder, so the order of these steps matters.
    QRectF inner = area.adjusted(margin, margin, -margin, -margin);

    // Titles, top centre.
    double titleHeight = 0.0;
    const QString extra = model.Labels(ChartProperty::ExtraTitle).empty()
                              ? QString()
                              : model.Labels(ChartProperty::ExtraTitle).front();
    for (const QString& title : {model.Text(ChartProperty::MainTitle), model.Text(ChartProperty::Subtitle), extra}) {
        if (title.isEmpty())
            continue;
        // The first title that is not empty gets the large font, even if it is the subtitle.
        // DrawTitles picks fonts by the same position in the list; the two have to agree or the
        // lines run out of the space measured here.
        titleHeight += TextHeight(layout.Titles.empty() ? layout.TitleFont : layout.SubtitleFont);
        layout.Titles.push_back(title);
    }
    layout.TitleBox = QRectF(inner.left(), inner.top(), inner.width(), titleHeight);
    inner.setTop(inner.top() + titleHeight + (titleHeight > 0 ? 6 * u : 0));

    const Series series = SeriesOf(model);
    // A legend for more than one subset, at the right.
    if (!layout.IsPie && series.Subsets > 1 && model.Int(ChartProperty::LegendShown, 1) != 0) {
        const std::vector<QString>& names = model.Labels(ChartProperty::SubsetLabels);
        double widest = 0.0;
        for (uint32_t s = 0; s < series.Subsets; ++s)
            widest = std::max(widest, TextWidth(layout.TextFont, s < names.size() ? names[s] : QString()));
        // The 22 units hold the colour square, the gaps and the margin around the names, and the
        // height allows rows of 1.3 text heights with 4 units above and below. DrawLegend uses
        // matching offsets, so a change here needs one there too.
        const double width = widest + 22 * u;
        const double height = series.Subsets * TextHeight(layout.TextFont) * 1.3 + 8 * u;
        // A legend with too many subsets ends at the bottom of the area; DrawLegend leaves out the
        // rows that no longer fit.
        layout.Legend = QRectF(inner.right() - width, inner.top(), width, std::min(height, inner.height()));
        inner.setRight(inner.right() - width - 8 * u);
    }

    if (layout.IsPie) {
        // Room for the labels on either side of the pie.
        double widest = 0.0;
        const std::vector<double> values = PieValues(model);
        double total = 0.0;
        for (const double v : values)
            total += v;
        for (size_t i = 0; i < values.size(); ++i)
            widest = std::max(widest, TextWidth(layout.TextFont, PieLabel(model, i, values[i], total)));
        // Labels stand beside the slices, so above and below the pie too.
        const double side = std::max(10.0, std::min(inner.width() - 2 * (widest + 16 * u),
                                                     inner.height() - 2 * (TextHeight(layout.TextFont) + 12 * u)));
        // For a pie the plot is the square around the circle, centred in what is left. The axes
        // are not needed, so the layout ends here.
        layout.Plot = QRectF(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side);
        return layout;
    }

    const double textHeight = TextHeight(layout.TextFont);
    const bool hasXCaption = !model.Text(ChartProperty::XAxisCaption).isEmpty();
    const bool hasYCaption = !model.Text(ChartProperty::YAxisCaption).isEmpty();

    // Value axis first (its labels' width shapes the plot), from a first
    // guess of the plot's height.
    double low = 0.0, high = 1.0;
    ValueRange(model, series, low, high);
    // The low end counts as fixed only if the model's minimum really decided it. Exact comparison
    // works because ValueRange passes the number through unchanged; if data or a reference line
    // goes lower, or the minimum was cut to the limit, the two differ and NiceAxis is told the end
    // is not fixed.
    const bool lowFixed = model.Int(ChartProperty::YMinimumMode) == YMinimumFixed &&
                          low == model.Double(ChartProperty::YMinimum, 0.0);
    const bool allLabels = !layout.IsXY && model.Int(ChartProperty::AllPointLabels) == 1;
    const double captionBand = hasXCaption ? textHeight + 4 * u : 0;
    // The value axis and the plot for a band of `labelsHeight` under the plot.
    double leftBand = 0.0;
    // Height and width depend on each other: the height decides the number of ticks, the tick
    // texts decide the left band, and that band decides how wide the label slots are. The left
    // band only grows from one call to the next, so a later call can make the plot narrower but
    // not wider, and labels already wrapped need another pass only when it shrank.
    auto placePlot = [&](double labelsHeight) {
        const double bottomBand = labelsHeight + 6 * u + captionBand;
        // Half a text height stays free above the plot, because a value label is centred on its
        // tick and the topmost one can reach past the frame.
        const double plotHeight = std::max(10.0, inner.height() - bottomBand - textHeight / 2);
        // About one tick for every 2.5 text heights: a plot of 300 pixels with text 12 pixels high
        // asks for 10.
        layout.YAxis = NiceAxis(low, high, std::max(2, int(plotHeight / (textHeight * 2.5))), lowFixed);
        double yLabelWidth = 0.0;
        for (int i = 0; i < layout.YAxis.TickCount(); ++i)
            yLabelWidth =
                std::max(yLabelWidth, TextWidth(layout.TextFont, layout.YAxis.TickText(layout.YAxis.Tick(i))));
        leftBand = std::max(leftBand, yLabelWidth + 6 * u + (hasYCaption ? textHeight + 4 * u : 0));
        layout.Plot = QRectF(inner.left() + leftBand, inner.top() + textHeight / 2,
                             std::max(10.0, inner.width() - leftBand - 4 * u), plotHeight);
    };
    // Three lines are a first guess for wrapped labels. It gives a plot width to wrap them in, and
    // the real height is put in afterwards.
    placePlot(allLabels ? 3 * textHeight : textHeight);
    if (allLabels && series.Points > 0) {
        // The labels wrap in their slots; the plot gives them the height they
        // take. A wider value axis narrows the slots: wrap once more then.
        const double maxHeight = inner.height() * LabelShare;
        WrapPointLabels(model, layout, series.Points, layout.Plot.width() / series.Points, maxHeight);
        const double wrappedWidth = layout.Plot.width();
        placePlot(LabelLinesHeight(layout));
        if (layout.Plot.width() < wrappedWidth) {
            WrapPointLabels(model, layout, series.Points, layout.Plot.width() / series.Points, maxHeight);
            // Changes only the height and keeps the value axis and the width. Calling placePlot
            // again could widen the left band once more and make the labels just wrapped too wide.
            // The ticks stay correct because YToPixel reads the plot's current height.
            layout.Plot.setHeight(
                std::max(10.0, inner.height() - LabelLinesHeight(layout) - 6 * u - captionBand - textHeight / 2));
        }
        layout.PointLabelTop = layout.Plot.bottom() + 4 * u;
        layout.XCaptionTop = layout.PointLabelTop + LabelLinesHeight(layout);
    } else {
        layout.PointLabelFont = layout.TextFont;
        layout.XCaptionTop = layout.Plot.bottom() + 4 * u + textHeight;
    }

    if (layout.IsXY) {
        const std::vector<float>& x = model.Floats(ChartProperty::XValues);
        if (model.Int(ChartProperty::XScaleMode) == XScaleFixed) {
            layout.XAxis.Minimum = Bounded(model.Double(ChartProperty::XMinimum, 0.0));
            layout.XAxis.Maximum = Bounded(model.Double(ChartProperty::XMaximum, 1.0));
            // Must come before the check of the maximum, which compares against the minimum and
            // would be false for every maximum if that were NaN.
            if (std::isnan(layout.XAxis.Minimum))
                layout.XAxis.Minimum = 0.0;
            // Written as a negation so that a NaN maximum is caught too, along with an empty or
            // reversed range: 5 to 5 becomes 5 to 6. XToPixel divides by the difference.
            if (!(layout.XAxis.Maximum > layout.XAxis.Minimum))
                layout.XAxis.Maximum = layout.XAxis.Minimum + 1.0;
            layout.XAxis.Step = NiceStep((layout.XAxis.Maximum - layout.XAxis.Minimum) / 8);
        } else {
            double xLow = std::numeric_limits<double>::infinity(), xHigh = -xLow;
            for (const float v : x) {
                if (!std::isnan(v)) {
                    xLow = std::min(xLow, Bounded(v));
                    xHigh = std::max(xHigh, Bounded(v));
                }
            }
            // Checking the low end is enough, since both ends are set together and bounded values
            // are finite. It is infinite only when there is no usable X value.
            if (!std::isfinite(xLow))
                xLow = 0.0, xHigh = 1.0;
            layout.XAxis = NiceAxis(xLow, xHigh, std::max(2, int(layout.Plot.width() / (textHeight * 5))));
        }
        if (model.Int(ChartProperty::XTickMode) == XTicksFixed) {
            const double major = model.Double(ChartProperty::XMajorStep, 0.0);
            const double minor = model.Double(ChartProperty::XMinorStep, 0.0);
            const double span = layout.XAxis.Maximum - layout.XAxis.Minimum;
            // A step that would make more than 200 intervals is ignored and the calculated one
            // stays: 0.1 over a span of 50 would make 500. Zero, negative and NaN steps fail the
            // first comparison.
            if (major > 0 && span / major <= 200)
                layout.XAxis.Step = major;
            if (minor > 0 && span / minor < ChartAxis::MaxTicks)
                layout.XMinorStep = minor;
        }
    } else {
        layout.XAxis.Minimum = -0.5;
        // Half a slot on either side of the outer points: 4 points give -0.5 to 3.5. Without
        // points the axis still spans one unit, which keeps XToPixel and SlotWidth from dividing
        // by zero.
        layout.XAxis.Maximum = std::max(1u, series.Points) - 0.5;
        layout.XAxis.Step = 1.0;
    }
    return layout;
}

namespace {
void DrawTitles(QPainter& painter, const ChartLayout& layout)
{
    double y = layout.TitleBox.top();
    for (size_t i = 0; i < layout.Titles.size(); ++i) {
        const QFont& font = i == 0 ? layout.TitleFont : layout.SubtitleFont;
        painter.setFont(font);
        const double height = TextHeight(font);
        painter.drawText(QRectF(layout.TitleBox.left(), y, layout.TitleBox.width(), height),
                         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, layout.Titles[i]);
        y += height;
    }
}

QPen ReferencePen(const ChartModel& model, const ChartLayout& layout, size_t line)
{
    const std::vector<ChartColour>& colours = model.Colours(ChartProperty::ReferenceColours);
    const std::vector<int32_t>& types = model.Ints(ChartProperty::ReferenceLineTypes);
    // A reference line without a colour of its own is drawn in the scheme's ink, and one without a
    // type is solid, so the lists may be shorter than the list of values.
    QPen pen(
        ReadableMarkColour(line < colours.size() ? ToColor(colours[line]) : layout.Scheme.Ink, layout.Scheme.Plot));
    pen.setWidthF(layout.Unit);
    // With a flat cap each dash ends at its own length; Qt's default square cap would lengthen the
    // dashes into the gaps.
    pen.setCapStyle(Qt::FlatCap);
    switch (line < types.size() ? types[line] : ReferenceLineType::Solid) {
    case ReferenceLineType::Dash: pen.setStyle(Qt::DashLine); break;
    case ReferenceLineType::Dot: pen.setStyle(Qt::DotLine); break;
    case ReferenceLineType::DashDot: pen.setStyle(Qt::DashDotLine); break;
    case ReferenceLineType::DashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    case ReferenceLineType::MediumDash:
        pen.setWidthF(2 * layout.Unit);
        pen.setStyle(Qt::DashLine);
        break;
    default: break;
    }
    return pen;
}

void DrawValueAxis(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    const double u = layout.Unit;
    painter.setFont(layout.TextFont);
    const bool grid = model.Int(ChartProperty::GridLines) == 1;
    QPen gridPen(layout.Scheme.Grid);
    gridPen.setWidthF(u * 0.75);
    QPen tickPen(layout.Scheme.Ink);
    tickPen.setWidthF(u);
    const double textHeight = TextHeight(layout.TextFont);
    for (int i = 0; i < layout.YAxis.TickCount(); ++i) {
        const double value = layout.YAxis.Tick(i);
        const double y = layout.YToPixel(value);
        if (grid && i > 0 && i + 1 < layout.YAxis.TickCount()) {
            painter.setPen(gridPen);
            painter.drawLine(QPointF(layout.Plot.left(), y), QPointF(layout.Plot.right(), y));
        }
        painter.setPen(tickPen);
        painter.drawLine(QPointF(layout.Plot.left() - 3 * u, y), QPointF(layout.Plot.left(), y));
        // The box is far wider than a number needs and ends 5 units left of the plot, so right
        // alignment lines the texts up beside the 3-unit ticks without measuring them.
        painter.drawText(QRectF(layout.Plot.left() - 1000 * u - 5 * u, y - textHeight / 2, 1000 * u, textHeight),
                         Qt::AlignRight | Qt::AlignVCenter, layout.YAxis.TickText(value));
    }
    const QString caption = model.Text(ChartProperty::YAxisCaption);
    if (!caption.isEmpty()) {
        painter.save();
        painter.translate(layout.Area.left() + 8 * u, layout.Plot.center().y());
        // After the quarter turn anticlockwise the text runs up the page, so the box's width is
        // the plot's height, and its height extends to the right from the chart's left margin.
        painter.rotate(-90);
        painter.drawText(QRectF(-layout.Plot.height() / 2, 0, layout.Plot.height(), textHeight),
                         Qt::AlignCenter | Qt::TextSingleLine, caption);
        painter.restore();
    }
}

void DrawXAxis(QPainter& painter, const ChartModel& model, const ChartLayout& layout, const Series& series)
{
    const double u = layout.Unit;
    const double textHeight = TextHeight(layout.TextFont);
    painter.setFont(layout.TextFont);
    QPen tickPen(layout.Scheme.Ink);
    tickPen.setWidthF(u);
    painter.setPen(tickPen);
    const double bottom = layout.Plot.bottom();
    double captionTop = layout.XCaptionTop;

    if (layout.IsXY) {
        QPen gridPen(layout.Scheme.Grid);
        gridPen.setWidthF(u * 0.75);
        const bool grid = model.Int(ChartProperty::GridLines) == 1;
        if (layout.XMinorStep > 0) {
            // Counted, not stepped: a step below the ends' precision would never get there.
            const int minors =
                int(std::floor((layout.XAxis.Maximum - layout.XAxis.Minimum) / layout.XMinorStep + 1e-9));
            // The small allowance in the count keeps the last tick when the division falls just
            // short: 0.3 / 0.1 gives slightly less than 3 in floating point and would otherwise
            // lose it. LayoutChart has already limited the number of steps.
            for (int i = 0; i <= minors; ++i) {
                const double px = layout.XToPixel(layout.XAxis.Minimum + i * layout.XMinorStep);
                painter.drawLine(QPointF(px, bottom), QPointF(px, bottom + 2 * u));
            }
        }
        for (int i = 0; i < layout.XAxis.TickCount(); ++i) {
            const double x = layout.XAxis.Tick(i);
            const double px = layout.XToPixel(x);
            if (grid && i > 0 && i + 1 < layout.XAxis.TickCount()) {
                painter.setPen(gridPen);
                painter.drawLine(QPointF(px, layout.Plot.top()), QPointF(px, bottom));
                painter.setPen(tickPen);
            }
            painter.drawLine(QPointF(px, bottom), QPointF(px, bottom + 4 * u));
            painter.drawText(QRectF(px - 50 * u, bottom + 4 * u, 100 * u, textHeight), Qt::AlignHCenter | Qt::AlignTop,
                             layout.XAxis.TickText(x));
        }
    } else if (!layout.PointLabelLines.empty()) {
        painter.setFont(layout.PointLabelFont);
        for (uint32_t p = 0; p < layout.PointLabelLines.size(); ++p) {
            const double px = layout.PointX(p);
            painter.drawLine(QPointF(px, bottom), QPointF(px, bottom + 3 * u));
            for (size_t line = 0; line < layout.PointLabelLines[p].size(); ++line)
                painter.drawText(layout.PointLabelLine(p, line), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                                 layout.PointLabelLines[p][line]);
        }
        // The axis caption below is drawn in the chart's normal text font, not in the possibly
        // smaller label font.
        painter.setFont(layout.TextFont);
    } else if (series.Points > 0) {
        const std::vector<QString>& labels = model.Labels(ChartProperty::PointLabels);
        const uint32_t step = LabelStep(model, layout, series.Points);
        const double slot = layout.SlotWidth();
        for (uint32_t p = 0; p < series.Points; p += step) {
            const double px = layout.PointX(p);
            painter.drawLine(QPointF(px, bottom), QPointF(px, bottom + 3 * u));
            const QString text = p < labels.size() ? labels[p] : QString::number(p + 1);
            // A label gets the room of all the slots up to the next one drawn, or its own width if
            // that is larger, and stays centred on its point either way.
            const double width = std::max(slot * step, TextWidth(layout.TextFont, text) + 2 * u);
            painter.drawText(QRectF(px - width / 2, bottom + 4 * u, width, textHeight),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
        }
    }
    const QString caption = model.Text(ChartProperty::XAxisCaption);
    if (!caption.isEmpty())
        painter.drawText(QRectF(layout.Plot.left(), captionTop + 2 * u, layout.Plot.width(), textHeight),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, caption);
}

void DrawLine(QPainter& painter, const std::vector<QPointF>& line, const QPen& pen)
{
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (size_t from = 0; from + 1 < line.size(); from += StrokePiece) {
        // One point more than the piece's length, so neighbouring pieces share an end and the line
        // has no gaps: 20 points are drawn as 0 to 8, 8 to 16 and 16 to 19. A single point draws
        // nothing.
        const size_t count = std::min(StrokePiece + 1, line.size() - from);
        painter.drawPolyline(line.data() + from, int(count));
    }
}

// Markers of one colour. Dense data draws only the first marker of each cell
// of half a marker: the rest would land almost exactly on it.
void DrawMarkers(QPainter& painter, const ChartLayout& layout, const std::vector<QPointF>& points, QColor colour,
                 double size)
{
    if (points.empty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    if (points.size() <= ManyMarkers) {
        for (const QPointF& p : points)
            painter.drawEllipse(p, size / 2, size / 2);
        return;
    }
    // Cells of at least one pixel, so the grid grows with the plot's size and not with tiny
    // markers.
    const double cell = std::max(1.0, size / 2);
    // The two spare columns, like the spare rows, take points that lie exactly on the far edge of
    // the plot.
    const auto columns = size_t(layout.Plot.width() / cell) + 2;
    const auto rows = size_t(layout.Plot.height() / cell) + 2;
    std::vector<bool> taken(columns * rows, false);
    std::vector<QRectF> squares;
    squares.reserve(std::min(points.size(), columns * rows));
    for (const QPointF& p : points) {
        const double cx = (p.x() - layout.Plot.left()) / cell;
        const double cy = (p.y() - layout.Plot.top()) / cell;
        // Negated so that NaN is skipped as well. Everything that passes can be converted to an
        // index inside the grid.
        if (!(cx >= 0 && cy >= 0 && cx < double(columns) && cy < double(rows)))
            continue;
        const size_t at = size_t(cy) * columns + size_t(cx);
        if (taken[at])
            continue;
        taken[at] = true;
        // The square is centred on the point itself, not on its cell, so thinning out the markers
        // does not move the ones that remain.
        squares.emplace_back(p.x() - size / 2, p.y() - size / 2, size, size);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRects(squares.data(), int(squares.size()));
    painter.restore();
}

void DrawSeries(QPainter& painter, const ChartModel& model, const ChartLayout& layout, const Series& series)
{
    const double u = layout.Unit;
    const int method = PlottingMethodOf(model);
    const double marker = 7 * u * std::clamp(model.Int(ChartProperty::MarkerSizePercent, 100), 10, 400) / 100.0;

    // Bars exist only on category charts; an XY chart set to a bar method goes on to the line
    // drawing below.
    if (!layout.IsXY && (method == PlottingMethod::Bars || method == PlottingMethod::StackedBars)) {
        const double slot = layout.SlotWidth();
        const bool stacked = method == PlottingMethod::StackedBars;
        const double barsWidth = slot * 0.7;
        // Stacked subsets share the full bar width, others divide it: in a slot of 100 pixels, two
        // subsets get 35 pixels each, starting 35 pixels left of the point.
        const double barWidth = stacked ? barsWidth : barsWidth / series.Subsets;
        QPen outline(layout.Scheme.Ink);
        outline.setWidthF(0.5 * u);
        painter.setPen(outline);
        // Where bars start: at zero, or at the nearer end of the axis if zero lies outside it.
        const double zero = layout.YToPixel(std::clamp(0.0, layout.YAxis.Minimum, layout.YAxis.Maximum));
        for (uint32_t p = 0; p < series.Points; ++p) {
            double base = 0.0;
            for (uint32_t s = 0; s < series.Subsets; ++s) {
                if (!series.Has(s, p))
                    continue;
                const double v = series.At(s, p);
                painter.setBrush(SubsetColor(model, layout, s));
                const double left = layout.PointX(p) - barsWidth / 2 + (stacked ? 0.0 : s * barWidth);
                if (stacked) {
                    // Skipped pieces leave the base where it is, as in the sum ValueRange makes
                    // for the axis. Values 3, -2 and 4 draw one piece from 0 to 3 and one from 3
                    // to 7.
                    if (v <= 0)
                        continue;
                    const double top = layout.YToPixel(base + v);
                    painter.drawRect(QRectF(left, top, barWidth, layout.YToPixel(base) - top));
                    base += v;
                } else {
                    const double y = layout.YToPixel(v);
                    // Negative values hang down from the zero line, so the upper edge is whichever
                    // of the two is higher on the page, and the height is taken without its sign.
                    painter.drawRect(QRectF(left, std::min(y, zero), barWidth, std::abs(zero - y)));
                }
            }
        }
        return;
    }

    const std::vector<float>& xs = model.Floats(ChartProperty::XValues);
    for (uint32_t s = 0; s < series.Subsets; ++s) {
        std::vector<QPointF> points;
        points.reserve(series.Points);
        for (uint32_t p = 0; p < series.Points; ++p) {
            if (!series.Has(s, p))
                continue;
            double x = layout.PointX(p);
            if (layout.IsXY) {
                // All subsets share one list of X values, so a point without a usable X is missing
                // from each of them.
                if (p >= xs.size() || std::isnan(xs[p]))
                    continue;
                x = layout.XToPixel(xs[p]);
            }
            // Missing points are left out of the list without a break, so the line runs straight
            // from the last value before a hole to the first one after it.
            points.emplace_back(x, layout.YToPixel(series.At(s, p)));
        }
        const QColor colour = SubsetColor(model, layout, s);
        // The average distance between points. A lone point has none, so it gets a distance wide
        // enough to pass the test for markers below; otherwise it could be invisible, as one point
        // makes no line.
        const double spacing = series.Points > 1 ? layout.Plot.width() / series.Points : marker * 4;
        if (method != PlottingMethod::Points) {
            QPen pen(colour);
            const double widthScale = std::clamp(model.Int(ChartProperty::LineWidthPercent, 100), 10, 1000) / 100.0;
            pen.setWidthF(spacing < CrowdedSpacing ? 1.0 : 1.5 * u * widthScale);
            pen.setJoinStyle(Qt::RoundJoin);
            // Only lines along the points' order can be cut down per column.
            DrawLine(painter, layout.IsXY ? points : ReduceToColumns(points, 1.0), pen);
        }
        // Markers where they stand apart, or where they are the chart.
        const int markers = model.Int(ChartProperty::PointMarkers, PointMarkers::WhereApart);
        if (method == PlottingMethod::Points || markers == PointMarkers::Always ||
            (markers == PointMarkers::WhereApart && spacing >= marker * 2))
            DrawMarkers(painter, layout, points, colour, marker);
    }
}

void DrawReferenceLines(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    const std::vector<double>& values = model.Doubles(ChartProperty::ReferenceValues);
    for (size_t i = 0; i < values.size(); ++i) {
        // A skipped entry still counts in the index, so the following lines keep their own colours
        // and types.
        if (std::isnan(values[i]))
            continue;
        const double y = layout.YToPixel(values[i]);
        painter.setPen(ReferencePen(model, layout, i));
        painter.drawLine(QPointF(layout.Plot.left(), y), QPointF(layout.Plot.right(), y));
    }
}

void DrawLegend(QPainter& painter, const ChartModel& model, const ChartLayout& layout, const Series& series)
{
    if (layout.Legend.isEmpty())
        return;
    const double u = layout.Unit;
    QPen frame(layout.Scheme.Ink);
    frame.setWidthF(0.75 * u);
    painter.setPen(frame);
    painter.setBrush(layout.Scheme.Plot);
    painter.drawRect(layout.Legend);
    painter.setFont(layout.TextFont);
    const std::vector<QString>& names = model.Labels(ChartProperty::SubsetLabels);
    const double row = TextHeight(layout.TextFont) * 1.3;
    // The top of the legend shows the top of the stack.
    for (uint32_t i = 0; i < series.Subsets; ++i) {
        // Rows run from the last subset down to the first, but colour and name are looked up by
        // the subset's own number.
        const uint32_t s = series.Subsets - 1 - i;
        const double y = layout.Legend.top() + 4 * u + i * row;
        // Stops at the first row that does not fit, with one pixel allowed for rounding.
        if (y + row > layout.Legend.bottom() + 1)
            break;
        painter.setBrush(SubsetColor(model, layout, s));
        painter.drawRect(QRectF(layout.Legend.left() + 5 * u, y + row / 2 - 4 * u, 8 * u, 8 * u));
        painter.drawText(QRectF(layout.Legend.left() + 18 * u, y, layout.Legend.width() - 20 * u, row),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, s < names.size() ? names[s] : QString());
    }
}

void DrawPie(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    const double u = layout.Unit;
    const std::vector<double> values = PieValues(model);
    double total = 0.0;
    for (const double v : values)
        total += v;
    QPen outline(layout.Scheme.Ink);
    outline.setWidthF(0.75 * u);
    painter.setPen(outline);
    // Without any counts an empty circle stands for the pie, and the labels below are still drawn
    // around it.
    if (total <= 0) {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(layout.Plot);
    }
    painter.setFont(layout.TextFont);
    const double textHeight = TextHeight(layout.TextFont);
    double start = 90.0; // degrees, counter-clockwise from three o'clock: the first slice starts at the top
    for (size_t i = 0; i < values.size(); ++i) {
        // Negative, because slices follow each other clockwise while Qt counts angles
        // anticlockwise. Values 1 and 3 give sweeps of -90 and -270: the first slice runs from the
        // top to three o'clock, the second from there round to the top.
        const double sweep = total > 0 ? -360.0 * values[i] / total : 0.0;
        if (sweep != 0.0) {
            painter.setPen(outline);
            painter.setBrush(SubsetColor(model, layout, uint32_t(i)));
            // Qt takes pie angles in sixteenths of a degree.
            painter.drawPie(layout.Plot, int(std::lround(start * 16)), int(std::lround(sweep * 16)));
        }
        // The label beside the middle of its slice; empty slices get their
        // label too, spread down the right side.
        const double middle = (total > 0 ? start + sweep / 2 : 90.0 - 360.0 * (i + 0.5) / values.size()) *
                              std::numbers::pi / 180.0;
        const double radius = layout.Plot.width() / 2;
        const QPointF centre = layout.Plot.center();
        // The sine is subtracted because pixels count downwards while angles count upwards.
        const QPointF edge(centre.x() + std::cos(middle) * radius, centre.y() - std::sin(middle) * radius);
        const QPointF out(centre.x() + std::cos(middle) * (radius + 10 * u),
                          centre.y() - std::sin(middle) * (radius + 10 * u));
        painter.setPen(outline);
        painter.drawLine(edge, out);
        const QString text = PieLabel(model, i, values[i], total);
        const double width = TextWidth(layout.TextFont, text) + 2 * u;
        // Texts on the right half begin at the end of their line and those on the left half end
        // there, so they grow away from the pie. LayoutChart reserved room for the widest one on
        // both sides.
        const bool right = std::cos(middle) >= 0;
        const QRectF box(right ? out.x() + 2 * u : out.x() - 2 * u - width, out.y() - textHeight / 2, width, textHeight);
        painter.drawText(box, (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine, text);
        // Moves on only after the label is placed, since the middle of the slice is worked out
        // from its start.
        start += sweep;
    }
}
} // namespace

void PaintChart(const ChartModel& model, QPainter& painter, const QRectF& area, const ChartScheme& scheme)
{
    ChartLayout layout = LayoutChart(model, area);
    // LayoutChart leaves the colours alone, so they have to be set before the first drawing call;
    // SubsetColor and ReferencePen adjust their colours to the desk or the plot read from here.
    layout.Scheme = scheme;
    layout.Desk = DeskColourOf(model, scheme);
    const Series series = SeriesOf(model);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRect(area);
    painter.fillRect(area, layout.Desk);
    painter.setPen(scheme.Ink);
    DrawTitles(painter, layout);

    if (layout.IsPie) {
        DrawPie(painter, model, layout);
        // The early return needs its own restore, so that the caller gets the painter back with
        // its clip and render hints as they were.
        painter.restore();
        return;
    }

    painter.fillRect(layout.Plot, scheme.Plot);
    DrawValueAxis(painter, model, layout);
    DrawXAxis(painter, model, layout, series);
    painter.save();
    // Three units beyond the frame, so that lines and markers at the very edge are not cut along
    // it. The inner save and restore bring the clip back to the whole area for the frame and the
    // legend.
    painter.setClipRect(layout.Plot.adjusted(-layout.Unit * 3, -layout.Unit * 3, layout.Unit * 3, layout.Unit * 3));
    DrawSeries(painter, model, layout, series);
    DrawReferenceLines(painter, model, layout);
    painter.restore();
    // Drawn after the series, so the frame stays unbroken where bars or lines reach the edge of
    // the plot.
    QPen frame(scheme.Ink);
    frame.setWidthF(layout.Unit);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.Plot);
    DrawLegend(painter, model, layout, series);
    painter.restore();
}
