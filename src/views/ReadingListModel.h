#pragma once
#include <vector>

#include <QAbstractTableModel>

#include "document/ReadingSelection.h"

class CKvrDoc;

// The rows of the readings list. A row holds only the number of its
// reading; every text is made from the document when it is asked for, so a
// change of the shown settings needs no rebuilding. The model sorts its own
// vector of reading numbers: a proxy model is far slower with a meter's
// worth of readings.
class ReadingListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ReadingListModel(const CKvrDoc& document, QObject* parent = nullptr);

    // One row per reading in document order (the newest first).
    void LoadRows();
    // Ascending by the column's key; rows with equal keys keep their order.
    // Persistent indexes (the current row) move with their readings; a view
    // with a large selection carries it across itself.
    void SortByColumn(int column);
    // The titles follow the shown settings; tells the header to ask again.
    void RefreshTitles();

    ReadingIndex ReadingAt(int row) const { return m_rows[size_t(row)]; }
    const std::vector<ReadingIndex>& Rows() const { return m_rows; }
    const CKvrDoc& Document() const { return m_document; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const CKvrDoc& m_document;
    std::vector<ReadingIndex> m_rows;
};
