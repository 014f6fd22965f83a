/*
 * Presents the readings list to assistive technology as a table. Install registers a factory with
 * Qt, which then gets a table interface for each list widget; that interface answers counts and
 * selection queries from the list and its model. Headers and cells are made when first asked for,
 * cached by child number and registered with Qt. They hold just a position and a guarded pointer
 * to the list, so their content is read afresh at each call. Model changes and destruction drop
 * the whole cache.
 */
#include "views/ReadingListAccessible.h"

#include <QHeaderView>
#include <QWindow>

#include "views/KvrView.h"
#include "views/ReadingListModel.h"

namespace {
// A column header (row -1) or a reading's cell, read from the list when asked.
class ReadingCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    ReadingCellAccessible(const ReadingListAccessible& table, int row, int column)
        : m_list(table.List()), m_row(row), m_column(column)
    {
    }

    // Row -1 is valid because it stands for the header. Other positions are checked against the
    // model's present size, so a cell whose row has gone turns invalid instead of reading past the
    // rows.
    bool isValid() const override
    {
        return m_list && m_column >= 0 && m_column < m_list->Model().columnCount() && m_row >= -1 &&
               m_row < m_list->Model().rowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    // Asks Qt for the list's interface each time, so no pointer to the table interface is stored
    // here that could go stale.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        // A header has a name and no other text.
        if (IsHeader())
            return t == QAccessible::Name ? m_list->Model().headerData(m_column, Qt::Horizontal).toString() : QString();
        const QModelIndex index = m_list->Model().index(m_row, m_column);
        if (t == QAccessible::Name) {
            const QVariant spoken = index.data(Qt::AccessibleTextRole);
            // The model supplies spoken text for the value column alone; the other columns fall
            // back to their displayed text. Trimming removes padding such as the two spaces that
            // start an event text.
            return spoken.isValid() ? spoken.toString() : index.data(Qt::DisplayRole).toString().trimmed();
        }
        if (t == QAccessible::Description)
            return index.data(Qt::AccessibleDescriptionRole).toString();
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        if (IsHeader()) {
            const QHeaderView* header = m_list->horizontalHeader();
            // The section position already allows for horizontal scrolling and is relative to the
            // header's viewport, so that viewport must do the mapping to the screen.
            const QRect place(header->sectionViewportPosition(m_column), 0, header->sectionSize(m_column),
                              header->height());
            return QRect(header->viewport()->mapToGlobal(place.topLeft()), place.size());
        }
        // visualRect answers in the coordinates of the list's viewport, not of the list widget,
        // hence the mapping through the viewport.
        const QRect place = m_list->visualRect(m_list->Model().index(m_row, m_column));
        return QRect(m_list->viewport()->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::Role role() const override { return IsHeader() ? QAccessible::ColumnHeader : QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        // Headers report no flags: they can be neither selected nor focused.
        if (IsHeader())
            return state;
        state.selectable = true;
        state.multiSelectable = true;
        state.extSelectable = true;
        state.focusable = true;
        state.selected = m_list->IsRowSelected(m_row);
        const QModelIndex current = m_list->currentIndex();
        // Row and column must both match the current index, so at most one cell reports focus, and
        // none does while the list lacks keyboard focus.
        state.focused = m_list->hasFocus() && current.row() == m_row && current.column() == m_column;
        // Both rectangles are in viewport coordinates. A cell scrolled out of view does not meet
        // the viewport, nor does an empty rectangle.
        if (!m_list->viewport()->rect().intersects(m_list->visualRect(m_list->Model().index(m_row, m_column))))
            state.invisible = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the exact base matters: with two base classes their addresses differ, and
        // the caller gets a bare void pointer. Headers answer null, so indexOfChild has to find
        // them another way.
        return type == QAccessible::TableCellInterface && !IsHeader()
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return isValid() && !IsHeader() && m_list->IsRowSelected(m_row); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // The parent is looked up through Qt and may be null once the list is gone; the cast then
        // gives null and the result is an empty list.
        auto* table = dynamic_cast<ReadingListAccessible*>(parent());
        if (!table)
            return {};
        return {table->child(table->ChildIndex(-1, m_column))};
    }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool IsHeader() const { return m_row < 0; }

    // Becomes null by itself when the list widget is destroyed, which makes isValid false for
    // cells that are still registered.
    QPointer<CKvrView> m_list;
    int m_row;
    int m_column;
};

// Reverses ChildIndex. With 8 columns, index 19 gives 19 / 8 - 1 = row 1 and 19 % 8 = column 3,
// while index 3 gives row -1, the header of column 3. The caller must have checked the index
// against childCount, which also rules out a division by zero.
QAccessibleInterface* MakeCell(const ReadingListAccessible& table, int index)
{
    const int columns = table.columnCount();
    return new ReadingCellAccessible(table, index / columns - 1, index % columns);
}

// Qt calls this with a class name and the object. Returning null for other names lets Qt go on to
// its other factories, and the name test is what justifies the static cast.
QAccessibleInterface* ReadingListFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CKvrView") && object && object->isWidgetType())
        return new ReadingListAccessible(static_cast<CKvrView*>(object));
    return nullptr;
}
} // namespace

ReadingListAccessible::ReadingListAccessible(CKvrView* view) : QAccessibleWidget(view, QAccessible::Table)
{
}

ReadingListAccessible::~ReadingListAccessible()
{
    // The children live in Qt's registry, not in this object; without this they would stay
    // registered after their ids are lost.
    Forget();
}

void ReadingListAccessible::Install()
{
    // The static's initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(ReadingListFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

CKvrView* ReadingListAccessible::List() const
{
    return static_cast<CKvrView*>(widget());
}

void* ReadingListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast picks the table base class before the pointer turns into void*, as Qt will use it
    // as exactly that type.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int ReadingListAccessible::ChildIndex(int row, int column) const
{
    // The added 1 makes room for the header row: with 8 columns, header 2 is child 2, and row 0,
    // column 0 is child 8.
    return (row + 1) * columnCount() + column;
}

int ReadingListAccessible::childCount() const
{
    // Counts the header row as well, so a list without readings still has its column headers as
    // children.
    return (rowCount() + 1) * columnCount();
}

// Returns the same interface for the same index until Forget runs. The map keeps Qt's ids, not
// pointers; registering hands the new object to Qt, which deletes it when its id is given to
// deleteAccessibleInterface.
QAccessibleInterface*
ReadingListAccessible::Cached(int index, QAccessibleInterface* (*make)(const ReadingListAccessible&, int)) const
{
    const auto found = m_children.find(index);
    if (found != m_children.end())
        return QAccessible::accessibleInterface(found->second);
    QAccessibleInterface* made = make(*this, index);
    m_children.emplace(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface* ReadingListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return Cached(index, MakeCell);
}

int ReadingListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    // Headers have no cell interface to ask for a position, so they are found by comparing
    // pointers over the cached children. Cells take the direct way below and compute their index
    // from row and column.
    if (child->role() == QAccessible::ColumnHeader) {
        for (const auto& [index, id] : m_children)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        return -1;
    }
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    // A cell belonging to another table must not be given an index in this one.
    if (!cell || cell->table() != this)
        return -1;
    return ChildIndex(cell->rowIndex(), cell->columnIndex());
}

// Takes screen coordinates. The cells are tried first, then the header, which has a viewport of
// its own and so needs a separate mapping.
QAccessibleInterface* ReadingListAccessible::childAt(int x, int y) const
{
    CKvrView* list = List();
    const QPoint inViewport = list->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = list->indexAt(inViewport);
    if (index.isValid())
        return cellAt(index.row(), index.column());
    const QHeaderView* header = list->horizontalHeader();
    const QPoint inHeader = header->viewport()->mapFromGlobal(QPoint(x, y));
    if (header->viewport()->rect().contains(inHeader)) {
        const int column = header->logicalIndexAt(inHeader.x());
        // logicalIndexAt gives -1 to the right of the last section.
        if (column >= 0)
            return child(ChildIndex(-1, column));
    }
    return nullptr;
}

QAccessibleInterface* ReadingListAccessible::cellAt(int row, int column) const
{
    // Checked before the child number is formed, as a bad column would land on another cell: row
    // 0, column 8 gives 16, which is row 1, column 0. Row -1 would return a header.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child(ChildIndex(row, column));
}

int ReadingListAccessible::rowCount() const
{
    return List()->Model().rowCount();
}

int ReadingListAccessible::columnCount() const
{
    return List()->Model().columnCount();
}

QString ReadingListAccessible::columnDescription(int column) const
{
    return List()->Model().headerData(column, Qt::Horizontal).toString();
}

int ReadingListAccessible::selectedRowCount() const
{
    return int(List()->SelectedCount());
}

QList<int> ReadingListAccessible::selectedRows() const
{
    QList<int> rows;
    const CKvrView* list = List();
    rows.reserve(int(list->SelectedCount()));
    // Walks every row, so the result is in ascending row order as now sorted, and the cost grows
    // with the list, not with the selection.
    for (int row = 0, count = rowCount(); row < count; ++row)
        if (list->IsRowSelected(row))
            rows.append(row);
    return rows;
}

bool ReadingListAccessible::isRowSelected(int row) const
{
    return List()->IsRowSelected(row);
}

int ReadingListAccessible::selectedCellCount() const
{
    // Selection goes by whole rows, so 3 selected rows of 8 columns make 24 cells.
    return selectedRowCount() * columnCount();
}

// Creates and caches an interface for each cell of each selected row, so a large selection is
// costly here; selectedCellCount gets its number without making them.
QList<QAccessibleInterface*> ReadingListAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows())
        for (int column = 0; column < columnCount(); ++column)
            cells.append(cellAt(row, column));
    return cells;
}

// A column is selected when all of its cells are: every row.
int ReadingListAccessible::selectedColumnCount() const
{
    // Without the test for rows, an empty list would compare 0 with 0 and report each column as
    // selected.
    return rowCount() > 0 && selectedRowCount() == rowCount() ? columnCount() : 0;
}

QList<int> ReadingListAccessible::selectedColumns() const
{
    QList<int> columns;
    // Either all columns or none, as selection is by row.
    if (selectedColumnCount() > 0)
        for (int column = 0; column < columnCount(); ++column)
            columns.append(column);
    return columns;
}

bool ReadingListAccessible::isColumnSelected(int column) const
{
    return column >= 0 && column < columnCount() && selectedColumnCount() > 0;
}

bool ReadingListAccessible::selectRow(int row)
{
    // False means the row does not exist; for a row in range the answer is true even if it was
    // already selected.
    if (row < 0 || row >= rowCount())
        return false;
    List()->SelectRow(row, true);
    return true;
}

bool ReadingListAccessible::unselectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    List()->SelectRow(row, false);
    return true;
}

void ReadingListAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    // Cells are read by place when asked, so only places that are gone matter;
    // a sort or a new set of rows starts the children afresh.
    Forget();
}

// Pointers handed out earlier are dead after this. The ids are released before the map is cleared,
// since the map is the one record of them here; later requests build new children.
void ReadingListAccessible::Forget()
{
    for (const auto& [index, id] : m_children)
        QAccessible::deleteAccessibleInterface(id);
    m_children.clear();
}
