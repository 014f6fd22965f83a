#pragma once
#include <utility>
#include <vector>

#include <QItemSelectionModel>

#include "document/ReadingSelection.h"

class ReadingListModel;

// The selection of the readings list, kept as one mark per reading. A sort
// only reorders rows, so the selection needs no moving at all; Qt's own
// store would carry every selected row through the new order as a
// persistent index, many times the cost of the sort once the selection is
// split into thousands of ranges.
//
// Whole rows are selected, whatever the columns of a request. Qt's own
// store stays empty: ask this class, not isSelected() or selection(), and
// clear with select(QItemSelection(), Clear) (clearSelection() is not
// virtual and sees only Qt's empty store). selectionChanged() is emitted
// with empty ranges whenever the set changed: repaint every row.
class ReadingSelectionModel : public QItemSelectionModel
{
    Q_OBJECT

public:
    explicit ReadingSelectionModel(ReadingListModel& model, QObject* parent = nullptr);

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    void clear() override;
    void reset() override;

    bool IsReadingSelected(ReadingIndex reading) const { return m_marks[reading] != 0; }
    bool IsRowSelected(int row) const;
    uint32_t SelectedCount() const { return m_count; }

private:
    // Keeps the block selected last as part of the settled selection.
    void Settle();
    void ClearMarks();
    // Counts the marks again; true when they differ from `before`.
    bool Recount(const std::vector<char>& before);

    ReadingListModel& m_model;
    std::vector<char> m_marks;   // the selection, by reading
    std::vector<char> m_settled; // the selection without the block selected last
    // The block selected last, as rows from top to bottom: a Shift+click or
    // a drag replaces it (Qt's "current" selection), anything else settles it.
    std::vector<std::pair<int, int>> m_block;
    uint32_t m_count = 0;
};
