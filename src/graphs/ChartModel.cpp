/*
 * Keeps what a chart has been sent, in one map per value form keyed by property number, so the
 * same number can hold a block of floats and a block of labels side by side. Block setters replace
 * the whole block, element setters grow it as needed, and the getters add nothing to the maps.
 * Points addressed by subset and point share one flat block laid out by the point count. That
 * count must be set first, and changing it later does not move values already stored.
 */
#include "graphs/ChartModel.h"

#include <algorithm>

#include "graphs/ChartProperties.h"

namespace {
template <typename T> const std::vector<T>& Find(const std::map<int, std::vector<T>>& blocks, int property)
{
    // Lets a getter return a reference for a property never sent, without inserting an empty block
    // into a const model.
    static const std::vector<T> none;
    const auto it = blocks.find(property);
    return it == blocks.end() ? none : it->second;
}

template <typename T> bool StoreAt(std::vector<T>& block, uint32_t index, const T& value)
{
    // Checked before the resize, so a refused index allocates nothing for its elements.
    if (index >= ChartModel::MaxElements)
        return false;
    // Growing fills the gap with default values: storing at index 5 of an empty block makes six
    // elements, the first five zero or empty.
    if (index >= block.size())
        block.resize(size_t(index) + 1);
    block[index] = value;
    return true;
}
} // namespace

void ChartModel::SetFloats(int property, std::span<const float> values)
{
    m_floats[property].assign(values.begin(), values.end());
}

void ChartModel::SetColours(int property, std::span<const ChartColour> colours)
{
    m_colours[property].assign(colours.begin(), colours.end());
}

void ChartModel::SetInts(int property, std::span<const int32_t> values)
{
    // Held apart from the single integers: Int() does not see this block, nor Ints() a value from
    // SetInt.
    m_intBlocks[property].assign(values.begin(), values.end());
}

void ChartModel::SetDoubles(int property, std::span<const double> values)
{
    m_doubles[property].assign(values.begin(), values.end());
}

void ChartModel::SetLabels(int property, const QString& tabEnded, uint32_t count)
{
    std::vector<QString>& labels = m_labels[property];
    labels.clear();
    qsizetype from = 0;
    // "Mon, tab, Tue, tab" gives two labels even for a count of 3, as nothing follows the last
    // tab. Two tabs in a row give an empty label, which keeps later labels in their places.
    while (labels.size() < count && from < tabEnded.size()) {
        qsizetype tab = tabEnded.indexOf(QLatin1Char('\t'), from);
        if (tab < 0)
            tab = tabEnded.size();
        labels.push_back(tabEnded.mid(from, tab - from));
        from = tab + 1;
    }
}

bool ChartModel::SetFloatAt(int property, uint32_t index, float value)
{
    return StoreAt(m_floats[property], index, value);
}

bool ChartModel::SetLabelAt(int property, uint32_t index, const QString& text)
{
    return StoreAt(m_labels[property], index, text);
}

bool ChartModel::SetFloatAt2(int property, uint32_t subset, uint32_t point, float value)
{
    const uint32_t points = PointCount();
    // A point at or beyond the count would spill into the next subset. The product is taken in 64
    // bits because a large subset could wrap to a small index; once it is below the limit, the
    // 32-bit sum below is exact. With 10 points, subset 2 and point 3 is element 23.
    if (point >= points || uint64_t(subset) * points + point >= MaxElements)
        return false;
    return StoreAt(m_floats[property], subset * points + point, value);
}

int32_t ChartModel::Int(int property, int32_t fallback) const
{
    const auto it = m_ints.find(property);
    return it == m_ints.end() ? fallback : it->second;
}

QString ChartModel::Text(int property) const
{
    const auto it = m_texts.find(property);
    return it == m_texts.end() ? QString() : it->second;
}

const std::vector<float>& ChartModel::Floats(int property) const
{
    return Find(m_floats, property);
}

const std::vector<ChartColour>& ChartModel::Colours(int property) const
{
    return Find(m_colours, property);
}

const std::vector<int32_t>& ChartModel::Ints(int property) const
{
    return Find(m_intBlocks, property);
}

const std::vector<double>& ChartModel::Doubles(int property) const
{
    return Find(m_doubles, property);
}

const std::vector<QString>& ChartModel::Labels(int property) const
{
    return Find(m_labels, property);
}

double ChartModel::Double(int property, double fallback) const
{
    const std::vector<double>& values = Doubles(property);
    return values.empty() ? fallback : values.front();
}

bool ChartModel::FloatAt(int property, uint32_t index, float& out) const
{
    const std::vector<float>& values = Floats(property);
    if (index >= values.size())
        return false;
    out = values[index];
    return true;
}

bool ChartModel::FloatAt2(int property, uint32_t subset, uint32_t point, float& out) const
{
    const uint32_t points = PointCount();
    // The same layout as SetFloatAt2, so both must change together. A gap filled by growth reads
    // as 0 and counts as held.
    const uint64_t index = uint64_t(subset) * points + point;
    if (point >= points || index >= Floats(property).size())
        return false;
    out = Floats(property)[size_t(index)];
    return true;
}

uint32_t ChartModel::SubsetCount() const
{
    // Clamped before the cast: -1 would otherwise become 4294967295. An unset count is 0.
    return uint32_t(std::max(0, Int(ChartProperty::SubsetCount)));
}

uint32_t ChartModel::PointCount() const
{
    // With 0 points, SetFloatAt2 and FloatAt2 refuse every address.
    return uint32_t(std::max(0, Int(ChartProperty::PointCount)));
}
