/*
 * Chooses the colours a chart is drawn with and makes the colours a model asks for readable on
 * their background. A scheme comes first, from PaperScheme or ScreenScheme; DeskColourOf and
 * DrawnColours then combine it with the model. An invalid Desk in the scheme leaves the desk to
 * the model, so a scheme that sets Desk overrides the chart's own desk colour.
 */
#include "graphs/ChartScheme.h"

#include <QPalette>

#include "graphs/ChartProperties.h"
#include "resources/Contrast.h"

namespace {
Rgb ToRgb(const QColor& colour)
{
    return {uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue())};
}

QColor ToColor(ChartColour colour)
{
    return QColor(colour.Red(), colour.Green(), colour.Blue());
}

// Blends each channel linearly: t 0 gives `from`, t 1 gives `to`. Black and white at 0.3 give a
// dark grey, 30% of the way up. Alpha isn't carried over.
QColor Mixed(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}
} // namespace

ChartScheme PaperScheme()
{
    return {};
}

ChartScheme ScreenScheme(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // Equal luminance counts as light, so a palette that doesn't separate text from base gets
    // paper too.
    if (RelativeLuminance(ToRgb(text)) <= RelativeLuminance(ToRgb(base)))
        return PaperScheme();
    ChartScheme scheme;
    scheme.Desk = palette.color(QPalette::Window);
    scheme.Plot = base;
    scheme.Ink = palette.color(QPalette::WindowText);
    // Grid lines only guide the eye: faint on purpose.
    scheme.Grid = Mixed(base, text, 0.3);
    return scheme;
}

QColor DeskColourOf(const ChartModel& model, const ChartScheme& scheme)
{
    if (scheme.Desk.isValid())
        return scheme.Desk;
    return model.HasInt(ChartProperty::DeskColour)
               ? ToColor(ChartColour{uint32_t(model.Int(ChartProperty::DeskColour))})
               : QColor(Qt::white);
}

QColor ReadableMarkColour(QColor wanted, QColor background)
{
    const Rgb readable = ReadableColour(ToRgb(wanted), ToRgb(background));
    return QColor(readable.R, readable.G, readable.B);
}

std::vector<DrawnColour> DrawnColours(const ChartModel& model, const ChartScheme& scheme)
{
    // Subset colours come first, then reference lines, both in the model's order.
    std::vector<DrawnColour> drawn;
    // A pie's slices lie on the desk, everything else on the plot.
    const QColor seriesBackground = model.Type() == ChartObjectType::Pie ? DeskColourOf(model, scheme) : scheme.Plot;
    for (const ChartColour colour : model.Colours(ChartProperty::SubsetColours))
        drawn.push_back({ToColor(colour), ReadableMarkColour(ToColor(colour), seriesBackground), seriesBackground});
    for (const ChartColour colour : model.Colours(ChartProperty::ReferenceColours))
        drawn.push_back({ToColor(colour), ReadableMarkColour(ToColor(colour), scheme.Plot), scheme.Plot});
    return drawn;
}
