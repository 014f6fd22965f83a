/*
 * Holds the selection as marks by reading, a second set of marks without the block selected last,
 * and that block as row ranges. A select call first takes the block back or settles it, then
 * applies its own ranges and emits a signal if the marks changed. Rows are turned into readings
 * when used, so a sort changes no mark. Both sets must match the model's row count, which the
 * reset handler restores.
 */
#include "views/ReadingSelectionModel.h"

#include <algorithm>

#include "views/ReadingListModel.h"

ReadingSelectionModel::ReadingSelectionModel(ReadingListModel& model, QObject* parent)
    : QItemSelectionModel(&model, parent), m_model(model)
{
    // After a reset an index may stand for another reading, so no mark is carried over.
    const auto fit = [this] {
        m_marks.assign(size_t(m_model.rowCount()), 0);
        m_settled = m_marks;
        m_block.clear();
        m_count = 0;
    };
    fit();
    connect(&model, &QAbstractItemModel::modelReset, this, fit);
    // The block is kept as rows, which a sort moves.
    connect(&model, &QAbstractItemModel::layoutAboutToBeChanged, this, &ReadingSelectionModel::Settle);
}

bool ReadingSelectionModel::IsRowSelected(int row) const
{
    return row >= 0 && row < m_model.rowCount() && IsReadingSelected(m_model.ReadingAt(row));
}

void ReadingSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    if (command == NoUpdate)
        return;
    // Compared at the end, so clearing and selecting the same rows in one call emits nothing.
    const std::vector<char> before = m_marks;
    if (command & Clear) {
        std::fill(m_marks.begin(), m_marks.end(), 0);
        std::fill(m_settled.begin(), m_settled.end(), 0);
        m_block.clear();
    }
    // Example: the block is rows 2..5 and a Shift+click asks for 2..3. Rows 2..5 first return to
    // their settled marks, then 2..3 are marked, so 4 and 5 go back to what they were.
    if (command & Current) {
        for (const auto& [top, bottom] : m_block) {
            for (int row = top; row <= bottom; ++row) {
                const ReadingIndex reading = m_model.ReadingAt(row);
                m_marks[reading] = m_settled[reading];
            }
        }
        m_block.clear();
    } else {
        Settle();
    }
    if (command & (Select | Deselect | Toggle)) {
        for (const QItemSelectionRange& range : selection) {
            if (!range.isValid() || range.model() != &m_model)
                continue;
            const int top = range.top();
            const int bottom = range.bottom();
            m_block.emplace_back(top, bottom);
            // Measured against the settled selection, so rows named twice
            // are toggled once.
            for (int row = top; row <= bottom; ++row) {
                const ReadingIndex reading = m_model.ReadingAt(row);
                // Toggle is tested first, then Deselect; Select is what remains.
                if (command & Toggle)
                    m_marks[reading] = !m_settled[reading];
                else
                    m_marks[reading] = (command & Deselect) ? 0 : 1;
            }
        }
    }
    if (Recount(before))
        emit selectionChanged(QItemSelection(), QItemSelection());
}

void ReadingSelectionModel::clear()
{
    QItemSelectionModel::clear();
    ClearMarks();
}

void ReadingSelectionModel::reset()
{
    QItemSelectionModel::reset();
    // A reset is silent by Qt's rules, so the signal from ClearMarks is held back.
    const QSignalBlocker quiet(this);
    ClearMarks();
}

void ReadingSelectionModel::Settle()
{
    m_settled = m_marks;
    m_block.clear();
}

void ReadingSelectionModel::ClearMarks()
{
    const std::vector<char> before = m_marks;
    std::fill(m_marks.begin(), m_marks.end(), 0);
    Settle();
    if (Recount(before))
        emit selectionChanged(QItemSelection(), QItemSelection());
}

bool ReadingSelectionModel::Recount(const std::vector<char>& before)
{
    // Marks are only 0 or 1, so counting ones counts the selected readings.
    m_count = uint32_t(std::count(m_marks.begin(), m_marks.end(), 1));
    return m_marks != before;
}
