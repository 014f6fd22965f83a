#pragma once
#include <vector>

#include <QPointer>
#include <QTableView>

#include "document/ReadingSelection.h"
#include "framework/View.h"

class CKvrDoc;
class CStatView;
class Prompter;
class ReadingListModel;

// The readings list: one owner-drawn row per reading, sorted by a click on
// a column header, with any number of rows selected. It feeds its
// statistics pane and takes the document's Select All and Copy.
class CKvrView : public QTableView, public View, public ReadingSelection
{
    Q_OBJECT

public:
    CKvrView(CKvrDoc& document, Prompter& prompter, QWidget* parent = nullptr);

    // Where the figures of the selection go; the pane stays empty until
    // the selection first changes.
    void SetStatisticsPane(CStatView* pane);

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
    void RefreshStatisticsPane();
    void CopySelectionToClipboard();

    // ReadingSelection: the selected rows, top to bottom.
    uint32_t SelectedCount() const override;
    std::vector<ReadingIndex> SelectedReadings() const override;
    // Every row's reading, top to bottom.
    const std::vector<ReadingIndex>& RowOrder() const;

    CommandState QueryCommand(int id) const override;
    void OnCommand(int id) override;

    ReadingListModel& Model() const { return *m_model; }

signals:
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<char> SelectedRowMarks() const;

    CKvrDoc& m_document;
    Prompter& m_prompter;
    ReadingListModel* m_model;
    QPointer<CStatView> m_pane; // a sibling in the splitter, which may go first
};
