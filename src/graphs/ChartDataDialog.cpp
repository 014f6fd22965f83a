/*
 * Shows the values behind a chart as a read-only table, with one button that copies text to the
 * clipboard and one that closes. The dialog keeps the table itself, and the model answers the
 * view's requests straight from it, cell by cell.
 */
#include "graphs/ChartDataDialog.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/Text.h"

namespace {
// The table as it is, without copies into items: a main chart may have
// 100,000 points.
class ChartTableModel : public QAbstractTableModel
{
public:
    ChartTableModel(const ChartTable& table, QObject* parent) : QAbstractTableModel(parent), m_table(table) {}

    // Cells have no children, so a valid parent has no rows; the same holds for columns.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_table.Rows.size()); }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_table.Headers.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        // A row may be shorter than the headers: its missing cells read as empty text.
        const QStringList& row = m_table.Rows[size_t(index.row())];
        return index.column() < row.size() ? row[index.column()] : QString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= m_table.Headers.size())
            return QAbstractTableModel::headerData(section, orientation, role);
        return m_table.Headers[section];
    }

private:
    // A reference, not a copy: the model sends no change signals, so the table must stay unchanged
    // while the view shows it.
    const ChartTable& m_table;
};
} // namespace

ChartDataDialog::ChartDataDialog(const QString& name, ChartTable table, QWidget* parent)
    : QDialog(parent), m_name(name), m_data(std::move(table))
{
    // The leading :: is needed because the dialog has a Text() of its own, which hides the
    // string-table function.
    setWindowTitle(::Text(TextId::ChartDataCaption));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(name, this);
    // Shown literally, so that characters in the name are not taken for markup.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    layout->addWidget(title);

    m_table = new QTableView(this);
    // Built on the member, since the parameter has already been moved from.
    m_table->setModel(new ChartTableModel(m_data, m_table));
    m_table->setAccessibleName(name);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    title->setBuddy(m_table);
    layout->addWidget(m_table, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_copy = buttons->addButton(::Text(TextId::ChartDataCopy), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(::Text(TextId::ChartDataClose), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    // The text is made at the click, not when the dialog opens. The action role leaves the dialog
    // open after copying.
    connect(m_copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(Text()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 420);
}
