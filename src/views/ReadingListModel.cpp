/*
 * Keeps a vector of reading numbers in display order and answers Qt's queries from the document
 * through the column functions. LoadRows must run before there is anything to show and again when
 * the number of readings changes; SortByColumn then permutes the vector and remaps persistent
 * indexes. Texts are not cached.
 */
#include "views/ReadingListModel.h"

#include <algorithm>
#include <numeric>

#include "document/KvrDoc.h"
#include "views/ReadingColumns.h"

ReadingListModel::ReadingListModel(const CKvrDoc& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document)
{
}

// Undoes any sort. The reset also invalidates persistent indexes, so a current row does not
// survive it.
void ReadingListModel::LoadRows()
{
    beginResetModel();
    m_rows.resize(m_document.GetReadingCount());
    std::iota(m_rows.begin(), m_rows.end(), ReadingIndex(0));
    endResetModel();
}

// Relies on the rows holding each reading number from 0 up exactly once, as LoadRows leaves them,
// because the arrays below are indexed by reading. An unknown column changes nothing and emits
// nothing.
void ReadingListModel::SortByColumn(int column)
{
    if (column < 0 || column >= ReadingColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    // One key per reading, then a stable sort of the row vector by it.
    std::vector<int64_t> keys(m_document.GetReadingCount());
    // Indexed by reading number, not by row, so the keys stay right while the rows move.
    for (ReadingIndex r = 0; r < keys.size(); ++r)
        keys[r] = ReadingSortKey(m_document, column, r);
    std::vector<int> oldRowOf(m_rows.size()); // reading -> its row before the sort
    for (size_t row = 0; row < m_rows.size(); ++row)
        oldRowOf[m_rows[row]] = int(row);
    std::stable_sort(m_rows.begin(), m_rows.end(), [&keys](ReadingIndex a, ReadingIndex b) { return keys[a] < keys[b]; });
    std::vector<int> newRowOf(m_rows.size()); // old row -> new row
    // With keys 5, 3, 4 for readings 0, 1, 2 in that order, the sorted rows are 1, 2, 0; old row 0
    // maps to 2, old row 1 to 0 and old row 2 to 1.
    for (size_t row = 0; row < m_rows.size(); ++row)
        newRowOf[size_t(oldRowOf[m_rows[row]])] = int(row);

    // Move the selection and the current row with their readings.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to.append(this->index(newRowOf[size_t(index.row())], index.column()));
    // Must come after the rows are sorted and before layoutChanged, when views start using their
    // indexes again.
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ReadingListModel::RefreshTitles()
{
    emit headerDataChanged(Qt::Horizontal, 0, ReadingColumnCount - 1);
}

int ReadingListModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children; a valid parent must yield 0 in a flat table.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReadingListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ReadingColumnCount;
}

QVariant ReadingListModel::data(const QModelIndex& index, int role) const
{
    // Rejects stale or foreign indexes before ReadingAt, which does not check its row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return ReadingCellText(m_document, index.column(), ReadingAt(index.row()));
    if (role == Qt::TextAlignmentRole)
        return int(ReadingColumnLayoutOf(index.column()).Alignment | Qt::AlignVCenter);
    // The mark is only painted: the value cell says it in words.
    if (role == Qt::AccessibleTextRole && index.column() == ReadingValueColumn)
        return SpokenReadingValue(m_document, ReadingAt(index.row()));
    return {};
}

QVariant ReadingListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ReadingColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return ReadingColumnTitle(m_document, section);
    if (role == Qt::TextAlignmentRole)
        return int(ReadingColumnLayoutOf(section).Alignment | Qt::AlignVCenter);
    return {};
}
