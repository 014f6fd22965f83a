#include "views/KvrView.h"

#include <algorithm>

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "document/KvrDoc.h"
#include "resources/CommandIds.h"
#include "document/PrintfText.h"
#include "document/ReadingLine.h"
#include "document/ShownReadings.h"
#include "document/Statistics.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "framework/DialogUnits.h"
#include "views/StatView.h"
#include "views/ReadingListModel.h"
#include "views/ReadingRowPainter.h"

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
    setModel(m_model);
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
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CKvrView::RefreshStatisticsPane);
    document.AddView(*this);
}

void CKvrView::SetStatisticsPane(CStatView* pane)
{
    m_pane = pane;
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
    if (shown != stored) {
        const std::string text = PrintfText(LoadText(TextId::UnitConversionWarning).data(), UnitName(stored),
                                            UnitName(stored), UnitName(shown),
                                            m_document.GetTitle().toUtf8().constData());
        m_prompter.Warning(QString::fromStdString(text));
    }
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
    m_model->SortByColumn(column);
}

void CKvrView::SelectAllReadings()
{
    WaitCursor wait;
    if (m_model->rowCount() == 0)
        return;
    // The selection signal refreshes the pane.
    selectAll();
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

std::vector<char> CKvrView::SelectedRowMarks() const
{
    // Walk the ranges: asking for the selected rows one by one takes seconds
    // once a sort has split the selection into thousands of ranges.
    std::vector<char> marks(size_t(m_model->rowCount()), 0);
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            marks[size_t(row)] = 1;
    }
    return marks;
}

uint32_t CKvrView::SelectedCount() const
{
    const std::vector<char> marks = SelectedRowMarks();
    return uint32_t(std::count(marks.begin(), marks.end(), 1));
}

std::vector<ReadingIndex> CKvrView::SelectedReadings() const
{
    const std::vector<char> marks = SelectedRowMarks();
    std::vector<ReadingIndex> readings;
    for (size_t row = 0; row < marks.size(); ++row) {
        if (marks[row])
            readings.push_back(m_model->ReadingAt(int(row)));
    }
    return readings;
}

const std::vector<ReadingIndex>& CKvrView::RowOrder() const
{
    return m_model->Rows();
}

CommandState CKvrView::QueryCommand(int id) const
{
    if (id == CommandId::EditCopy || id == CommandId::EditSelectAll)
        return CommandState::Enabled;
    return CommandState::NotHandled;
}

void CKvrView::OnCommand(int id)
{
    if (id == CommandId::EditCopy)
        CopySelectionToClipboard();
    else if (id == CommandId::EditSelectAll)
        SelectAllReadings();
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
    QTableView::keyPressEvent(event);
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
    const QItemSelectionModel* selection = selectionModel();
    for (int r = first; r <= last; ++r) {
        row.Reading = m_model->ReadingAt(r);
        row.Row = QRect(columnViewportPosition(0), rowViewportPosition(r), width, rowHeight(r));
        row.Selected = selection->isSelected(m_model->index(r, 0));
        row.Focused = focused && r == current;
        PaintReadingRow(painter, m_document, row, palette(), style(), this);
    }
}
