#pragma once
#include <vector>

#include <QPointer>
#include <QTableView>

#include "document/ReadingSelection.h"
#include "framework/View.h"
#include "print/ReadingsReport.h"

class CKvrDoc;
class CStatView;
class PrintService;
class Prompter;
class ReadingListModel;
class ReadingSelectionModel;

// The readings list: one owner-drawn row per reading, sorted by a click on
// a column header, with any number of rows selected. It feeds its
// statistics pane and takes the document's Select All, Copy, Print and
// Print Preview.
class CKvrView : public QTableView, public View, public ReadingSelection
{
    Q_OBJECT

public:
    CKvrView(CKvrDoc& document, Prompter& prompter, QWidget* parent = nullptr);

    // Where the figures of the selection go; the pane stays empty until
    // the selection first changes.
    void SetStatisticsPane(CStatView* pane);
    // Where Print and Print Preview go; without one the list takes neither.
    void SetPrintService(PrintService* printing);

    // Once, when the view is first shown: the columns and one row per reading.
    void OnInitialUpdate();
    // The document changed or is shown differently: new columns, figures
    // and paint; the rows, their order and selection stay.
    void OnUpdate() override;

    void BuildColumns();
    // The unit of the column widths, in pixels.
    double ColumnCharWidth() const;
    void SortByColumn(int column);
    void SelectAllReadings();
    // Hides the table's own, which would see only Qt's empty store (see
    // ReadingSelectionModel) and do nothing.
    void clearSelection();
    void RefreshStatisticsPane();
    void CopySelectionToClipboard();
    // The readings report of the rows in their order, with what the print
    // setting chooses; nothing in the list or the document changes.
    void PrintReadings();
    void PreviewReadings();

    bool IsRowSelected(int row) const;
    // Adds the row to the selection or takes it away, as a Ctrl+click does.
    void SelectRow(int row, bool selected);

    // ReadingSelection: the selected rows, top to bottom.
    uint32_t SelectedCount() const override;
    std::vector<ReadingIndex> SelectedReadings() const override;
    // Every row's reading, top to bottom.
    const std::vector<ReadingIndex>& RowOrder() const;

    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

    ReadingListModel& Model() const { return *m_model; }

signals:
    // The set of selected readings changed: by mouse, keys or Select All.
    // A sort keeps the set and says nothing.
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void OnSelectionChanged();
    // The report of the list as it is now, for one print or preview.
    ReadingsReport MakeReport() const;

    CKvrDoc& m_document;
    Prompter& m_prompter;
    // Whether the columns were last built for values converted from the
    // stored unit: the warning comes when the conversion starts, not at
    // every update while it lasts.
    bool m_converting = false;
    ReadingListModel* m_model;
    ReadingSelectionModel* m_selection = nullptr;
    QPointer<CStatView> m_pane; // a sibling in the splitter, which may go first
    PrintService* m_printing = nullptr;
};
