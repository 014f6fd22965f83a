#pragma once
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <unordered_map>

class CKvrView;

// The readings list as assistive technology sees it: a table of header
// cells and reading cells whose selected rows are the list's own marks.
// Qt's table interface asks Qt's selection store, which the list leaves
// empty for speed; this one asks the list.
//
// Children, as Qt numbers them for a table without a row header: the
// column headers first, then the cells row by row.
class ReadingListAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit ReadingListAccessible(CKvrView* view);
    ~ReadingListAccessible() override;

    // The factory that gives every readings list this interface; installed once.
    static void Install();

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; } // whole rows only
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    CKvrView* List() const;
    // The child number of a header (row -1) or a cell.
    int ChildIndex(int row, int column) const;

private:
    // Every child made is registered once and kept until the rows change.
    QAccessibleInterface* Cached(int index, QAccessibleInterface* (*make)(const ReadingListAccessible&, int)) const;
    void Forget();

    mutable std::unordered_map<int, QAccessible::Id> m_children;
};
