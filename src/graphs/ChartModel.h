#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include <QString>

#include "graphs/ChartComponent.h"

// Everything a chart has been sent, by property number and value form, as
// plain data. The drawing reads it; saving reads the plotted values back.
class ChartModel
{
public:
    // An element index beyond this is refused: no chart has that many
    // points, and a stray index must not make a huge allocation.
    static constexpr uint32_t MaxElements = 1u << 24;

    explicit ChartModel(ChartObjectType type = ChartObjectType::Graph) : m_type(type) {}

    ChartObjectType Type() const { return m_type; }

    void SetInt(int property, int32_t value) { m_ints[property] = value; }
    void SetText(int property, const QString& text) { m_texts[property] = text; }
    void SetFloats(int property, std::span<const float> values);
    void SetColours(int property, std::span<const ChartColour> colours);
    void SetInts(int property, std::span<const int32_t> values);
    void SetDoubles(int property, std::span<const double> values);
    // The first `count` labels of tab-ended text; text after the last tab is
    // a label too.
    void SetLabels(int property, const QString& tabEnded, uint32_t count);
    bool SetFloatAt(int property, uint32_t index, float value);
    bool SetLabelAt(int property, uint32_t index, const QString& text);
    // (subset, point) is held at subset * PointCount + point.
    bool SetFloatAt2(int property, uint32_t subset, uint32_t point, float value);

    bool HasInt(int property) const { return m_ints.contains(property); }
    int32_t Int(int property, int32_t fallback = 0) const;
    QString Text(int property) const;
    const std::vector<float>& Floats(int property) const;
    const std::vector<ChartColour>& Colours(int property) const;
    const std::vector<int32_t>& Ints(int property) const;
    const std::vector<double>& Doubles(int property) const;
    const std::vector<QString>& Labels(int property) const;
    // The first double of a block, or the fallback when none was sent.
    double Double(int property, double fallback) const;
    bool FloatAt(int property, uint32_t index, float& out) const;
    bool FloatAt2(int property, uint32_t subset, uint32_t point, float& out) const;

    // Properties 2115 and 2120, never negative.
    uint32_t SubsetCount() const;
    uint32_t PointCount() const;

private:
    ChartObjectType m_type;
    std::map<int, int32_t> m_ints;
    std::map<int, QString> m_texts;
    std::map<int, std::vector<float>> m_floats;
    std::map<int, std::vector<ChartColour>> m_colours;
    std::map<int, std::vector<int32_t>> m_intBlocks;
    std::map<int, std::vector<double>> m_doubles;
    std::map<int, std::vector<QString>> m_labels;
};
