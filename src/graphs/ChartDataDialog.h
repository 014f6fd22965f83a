#pragma once
#include <QDialog>

#include "graphs/ChartDescription.h"

class QTableView;
class QPushButton;

// The numbers of a chart as a read-only table that a screen reader walks
// cell by cell, with Copy for the whole table as text (tab-separated, so it
// pastes into a spreadsheet as a table).
class ChartDataDialog : public QDialog
{
    Q_OBJECT

public:
    ChartDataDialog(const QString& name, ChartTable table, QWidget* parent = nullptr);

    QTableView* Table() const { return m_table; }
    QPushButton* CopyButton() const { return m_copy; }
    // What Copy puts on the clipboard.
    QString Text() const { return ChartTableText(m_name, m_data); }

private:
    QString m_name;
    ChartTable m_data;
    QTableView* m_table = nullptr;
    QPushButton* m_copy = nullptr;
};
