#include "views/KvrView.h"

#include <algorithm>

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "document/KvrDoc.h"
#include "document/PrintfText.h"
#include "document/ReadingLine.h"
#include "document/ShownReadings.h"
#include "document/Statistics.h"
#include "framework/DialogUnits.h"
#include "framework/PrintService.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "print/ReadingsPrint.h"
#include "resources/CommandIds.h"
#include "settings/SettingsCache.h"
#include "views/ReadingListAccessible.h"
#include "views/ReadingListModel.h"
#include "views/ReadingRowPainter.h"
#include "views/ReadingSelectionModel.h"
#include "views/StatView.h"

namespace {
// The wait cursor for as long as a long operation runs.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

const char* UnitName(int32_t unit)
{
    return LoadText(unit == 1 ? TextId::UnitMgdl : TextId::UnitMmol).data();
}
} // namespace

CKvrView::CKvrView(CKvrDoc& document, Prompter& prompter, QWidget* parent)
    : QTableView(parent), m_document(document), m_prompter(prompter), m_model(new ReadingListModel(document, this))
{
    ReadingListAccessible::Install();
    setAccessibleName(Text(TextId::ReadingsListName));
    setModel(m_model);
    // The selection is kept by reading; see ReadingSelectionModel.
    QItemSelectionModel* qtSelection = selectionModel();
    m_selection = new ReadingSelectionModel(*m_model, this);
    setSelectionModel(m_selection);
    delete qtSelection;
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    // Rows of one fixed height: the font's pixel height and 6.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(QFontInfo(font()).pixelSize() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CKvrView::SortByColumn);
    // Every change of the selection, whether by mouse, keys or Select All.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CKvrView::OnSelectionChanged);
    document.AddView(*this);
}

void CKvrView::SetStatisticsPane(CStatView* pane)
{
    m_pane = pane;
}

void CKvrView::SetPrintService(PrintService* printing)
{
    m_printing = printing;
}

void CKvrView::OnInitialUpdate()
{
    BuildColumns();
    m_model->LoadRows();
}

void CKvrView::OnUpdate()
{
    BuildColumns();
    RefreshStatisticsPane();
    viewport()->update();
}

void CKvrView::BuildColumns()
{
    const int32_t stored = m_document.GetStorageUnit() == 1 ? 1 : 0;
    const int32_t shown = m_document.GetShownUnit();
    const bool converting = shown != stored;
    // Another window of the document already gave this change its warning.
    const auto warned = [this] {
        for (View* view : m_document.GetViews()) {
            const auto* list = dynamic_cast<const CKvrView*>(view);
            if (list && list != this && list->m_converting)
                return true;
        }
        return false;
    };
    if (converting && !m_converting && !warned()) {
        const std::string text = PrintfText(LoadText(TextId::UnitConversionWarning).data(), UnitName(stored),
                                            UnitName(stored), UnitName(shown),
                                            m_document.GetTitle().toUtf8().constData());
        m_prompter.Warning(QString::fromStdString(text));
    }
    m_converting = converting;
    m_model->RefreshTitles();
    const double w = ColumnCharWidth();
    for (int column = 0; column < ReadingColumnCount; ++column)
        horizontalHeader()->resizeSection(column, int(ReadingColumnLayoutOf(column).WidthInChars * w + 0.5));
}

double CKvrView::ColumnCharWidth() const
{
    // Columns are measured in the window's default font, a bold face wider
    // than the rows' font, so that the texts fit their columns with room.
    QFont bold = font();
    bold.setBold(true);
    return AverageCharWidth(bold);
}

void CKvrView::SortByColumn(int column)
{
    WaitCursor wait;
    // The selection is kept by reading, so it stays as it is.
    m_model->SortByColumn(column);
}

void CKvrView::OnSelectionChanged()
{
    // The selection model names no rows: every visible one may have changed.
    viewport()->update();
    RefreshStatisticsPane();
    if (QAccessible::isActive()) {
        // Assistive technology learns of the change and hears the state of
        // the row it is on; which other rows changed is not worth finding.
        QAccessibleEvent within(this, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&within);
        const QModelIndex current = currentIndex();
        if (current.isValid()) {
            QAccessibleEvent cell(this, QAccessible::Selection);
            cell.setChild((current.row() + 1) * ReadingColumnCount + current.column());
            QAccessible::updateAccessibility(&cell);
        }
    }
    emit SelectionChanged();
}

void CKvrView::SelectAllReadings()
{
    WaitCursor wait;
    if (m_model->rowCount() == 0)
        return;
    // The selection signal refreshes the pane.
    selectAll();
}

void CKvrView::clearSelection()
{
    selectionModel()->select(QItemSelection(), QItemSelectionModel::Clear);
}

void CKvrView::RefreshStatisticsPane()
{
    if (!m_pane)
        return;
    const uint32_t count = SelectedCount();
    if (count == 0) {
        m_pane->ShowTexts({});
        return;
    }
    const StatisticsOutcome outcome = ComputeStatistics(m_document, StatisticsMode::SelectedRows, this);
    m_pane->ShowTexts(MakeStatisticsPaneTexts(count, outcome));
    if (!outcome.MedianComputed)
        m_prompter.Warning(Text(TextId::MedianMemoryFailed));
}

void CKvrView::CopySelectionToClipboard()
{
    QGuiApplication::clipboard()->setText(FormatReadingLines(MakeShownReadings(m_document, SelectedReadings())));
}

ReadingsReport CKvrView::MakeReport() const
{
    const std::vector<ReadingIndex>& rows = m_model->Rows();
    std::vector<bool> selected(rows.size());
    for (size_t row = 0; row < rows.size(); ++row)
        selected[row] = m_selection->IsReadingSelected(rows[row]);
    return MakeReadingsReport(m_document, rows, selected);
}

void CKvrView::PrintReadings()
{
    if (!m_printing)
        return;
    ReadingsPrint print(MakeReport(), m_document.GetSettings().GetPrintChoice(), m_prompter);
    print.SetName(m_document.GetTitle());
    PrintChoices choices;
    choices.PageRange = true;
    m_printing->Print(this, print, choices);
}

void CKvrView::PreviewReadings()
{
    if (!m_printing)
        return;
    ReadingsPrint print(MakeReport(), m_document.GetSettings().GetPrintChoice(), m_prompter);
    print.SetName(m_document.GetTitle());
    m_printing->Preview(this, print);
}

bool CKvrView::IsRowSelected(int row) const
{
    return m_selection->IsRowSelected(row);
}

void CKvrView::SelectRow(int row, bool selected)
{
    const QModelIndex index = m_model->index(row, 0);
    if (!index.isValid())
        return;
    m_selection->select(index, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                   QItemSelectionModel::Rows);
}

uint32_t CKvrView::SelectedCount() const
{
    return m_selection->SelectedCount();
}

std::vector<ReadingIndex> CKvrView::SelectedReadings() const
{
    std::vector<ReadingIndex> readings;
    readings.reserve(m_selection->SelectedCount());
    for (ReadingIndex reading : m_model->Rows()) {
        if (m_selection->IsReadingSelected(reading))
            readings.push_back(reading);
    }
    return readings;
}

const std::vector<ReadingIndex>& CKvrView::RowOrder() const
{
    return m_model->Rows();
}

CommandState CKvrView::QueryCommand(CommandId id) const
{
    if (id == CommandId::EditCopy || id == CommandId::EditSelectAll)
        return CommandState::Enabled;
    if ((id == CommandId::FilePrint || id == CommandId::FilePrintPreview) && m_printing)
        return CommandState::Enabled;
    return CommandState::NotHandled;
}

void CKvrView::OnCommand(CommandId id)
{
    if (id == CommandId::EditCopy)
        CopySelectionToClipboard();
    else if (id == CommandId::EditSelectAll)
        SelectAllReadings();
    else if (id == CommandId::FilePrint)
        PrintReadings();
    else if (id == CommandId::FilePrintPreview)
        PreviewReadings();
}

void CKvrView::keyPressEvent(QKeyEvent* event)
{
    // The table's own Ctrl+C copies one cell; the list copies its lines.
    if (event->matches(QKeySequence::Copy)) {
        CopySelectionToClipboard();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAllReadings();
        event->accept();
        return;
    }
    // Left and Right scroll sideways only: the table would move the current
    // cell and select its row alone.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                          : QAbstractSlider::SliderSingleStepAdd);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex CKvrView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // As in a list, Home and End go to the first and last row (the table
    // goes to the first and last cell of the row).
    const int rows = m_model->rowCount();
    if (rows > 0 && (action == MoveHome || action == MoveEnd))
        return m_model->index(action == MoveHome ? 0 : rows - 1, std::max(currentIndex().column(), 0));
    return QTableView::moveCursor(action, modifiers);
}

void CKvrView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Qt moves the pixels sideways, marks and all, while the marks stay at
    // a fixed place: paint everything again.
    if (dx != 0)
        viewport()->update();
}

void CKvrView::mousePressEvent(QMouseEvent* event)
{
    // Qt decides these two by asking its own store, which this list leaves
    // empty: a right click on a selected row keeps the selection, and a
    // Ctrl+click on one takes it away.
    const QModelIndex index = indexAt(event->position().toPoint());
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (index.isValid() && m_selection->IsRowSelected(index.row())) {
        if (event->button() == Qt::RightButton && modifiers == Qt::NoModifier) {
            m_selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            event->accept();
            return;
        }
        if (event->button() == Qt::LeftButton && modifiers == Qt::ControlModifier) {
            m_selection->setCurrentIndex(index, QItemSelectionModel::Deselect);
            event->accept();
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void CKvrView::paintEvent(QPaintEvent* event)
{
    // The rows draw themselves whole: one focus frame across the row and the
    // mark at a fixed place, which per-cell painting cannot give.
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const QRect area = event->rect();
    const int first = std::max(rowAt(area.top()), 0);
    int last = rowAt(area.bottom());
    if (last < 0)
        last = rows - 1;

    QPainter painter(viewport());
    painter.setFont(font());
    ReadingRowPaint row;
    int width = 0;
    for (int column = 0; column < ReadingColumnCount; ++column) {
        row.ColumnWidths[size_t(column)] = columnWidth(column);
        width += columnWidth(column);
    }
    const int current = currentIndex().row();
    const bool focused = hasFocus();
    for (int r = first; r <= last; ++r) {
        row.Reading = m_model->ReadingAt(r);
        row.Row = QRect(columnViewportPosition(0), rowViewportPosition(r), width, rowHeight(r));
        row.Selected = m_selection->IsRowSelected(r);
        row.Focused = focused && r == current;
        PaintReadingRow(painter, m_document, row, palette(), style(), this);
    }
}
