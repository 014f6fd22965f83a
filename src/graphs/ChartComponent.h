#pragma once
#include <cstdint>
#include <span>

#include <QPicture>
#include <QRect>
#include <QString>

class QObject;

// The chart component: every chart is reached through these operations,
// and its settings are numbered properties (ChartProperties.h).

// The kind of chart object a window holds.
enum class ChartObjectType : int32_t {
    Graph = 352,      // main, day-of-week, time-range and stacked bar charts
    Pie = 354,        // target chart
    Scientific = 356, // XY scatter chart
};

// A chart window; the empty handle means none.
struct ChartHandle {
    int Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend bool operator==(ChartHandle, ChartHandle) = default;
};

// One colour as the component takes it: red + 256 * green + 65536 * blue.
struct ChartColour {
    uint32_t Value = 0;
    static constexpr ChartColour Rgb(int red, int green, int blue)
    {
        return {uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16};
    }
    int Red() const { return int(Value & 0xFF); }
    int Green() const { return int(Value >> 8 & 0xFF); }
    int Blue() const { return int(Value >> 16 & 0xFF); }
    friend bool operator==(ChartColour, ChartColour) = default;
};

namespace ChartColours {
inline constexpr ChartColour Red = ChartColour::Rgb(255, 0, 0);
inline constexpr ChartColour Green = ChartColour::Rgb(0, 255, 0);
inline constexpr ChartColour Yellow = ChartColour::Rgb(255, 255, 0);
inline constexpr ChartColour Blue = ChartColour::Rgb(0, 0, 255);
inline constexpr ChartColour Magenta = ChartColour::Rgb(255, 0, 255);
inline constexpr ChartColour Cyan = ChartColour::Rgb(0, 255, 255);
inline constexpr ChartColour LightGrey = ChartColour::Rgb(192, 192, 192);
inline constexpr ChartColour DarkGreen = ChartColour::Rgb(0, 128, 0);
} // namespace ChartColours

// Labels sent in one block: each label ends with a tab.
struct TabEndedLabels {
    QString Text;
};

class ChartComponent
{
public:
    virtual ~ChartComponent() = default;

    // A new visible chart filling `rect` of `parent` (the graph view's
    // window; may be null where no window is shown). Empty on failure.
    virtual ChartHandle CreateChart(ChartObjectType type, bool visible, const QRect& rect, QObject* parent,
                                    int controlNumber) = 0;
    virtual void DestroyChart(ChartHandle chart) = 0;

    virtual void SetInt(ChartHandle chart, int property, int32_t value) = 0;
    virtual void SetText(ChartHandle chart, int property, const QString& text) = 0;
    // The five forms of a block: count values copied from the first.
    virtual void SetBlock(ChartHandle chart, int property, std::span<const float> values) = 0;
    virtual void SetBlock(ChartHandle chart, int property, std::span<const ChartColour> colours) = 0;
    virtual void SetBlock(ChartHandle chart, int property, std::span<const int32_t> values) = 0;
    virtual void SetBlock(ChartHandle chart, int property, std::span<const double> values) = 0;
    virtual void SetBlock(ChartHandle chart, int property, const TabEndedLabels& labels, uint32_t count) = 0;
    virtual void SetElement(ChartHandle chart, int property, uint32_t index, float value) = 0;
    virtual void SetElement(ChartHandle chart, int property, uint32_t index, const QString& text) = 0;
    virtual void SetElement2(ChartHandle chart, int property, uint32_t subset, uint32_t point, float value) = 0;
    // False (and `out` untouched) when nothing is held there.
    virtual bool GetElement(ChartHandle chart, int property, uint32_t index, float& out) const = 0;
    virtual bool GetElement2(ChartHandle chart, int property, uint32_t subset, uint32_t point,
                             float& out) const = 0;

    // The settings take effect.
    virtual void Rebuild(ChartHandle chart) = 0;
    // Makes the image afresh at width by height; 0 by 0 is the window's size.
    virtual void RenderAt(ChartHandle chart, int width, int height) = 0;
    // The image of the last RenderAt, to be played into any painter. A value:
    // it stays valid however long the caller keeps it.
    virtual QPicture GetPicture(ChartHandle chart) const = 0;
    // False when the chart could not be put on the clipboard.
    virtual bool CopyToClipboard(ChartHandle chart, int width, int height) = 0;
    // The component's own dialog; true when the user changed the chart.
    virtual bool ShowPropertiesDialog(ChartHandle chart, int32_t word1, int32_t word2) = 0;
};
