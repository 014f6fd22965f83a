#pragma once
#include "app/DocumentFrame.h"

class CKvrDoc;
class PrintService;
class Prompter;
class QSplitter;

// The window of a readings document: a splitter with the statistics pane on
// the left and the readings list on the right, which prints through
// `printing`.
class CChildFrame : public DocumentFrame
{
    Q_OBJECT

public:
    CChildFrame(CKvrDoc& document, Prompter& prompter, PrintService& printing, int menuResource,
                QWidget* parent = nullptr);

    // The readings list, unless the statistics pane has the focus (it is
    // not a view: commands then go to the document).
    View* GetActiveView() const override;
    QWidget* StatisticsPane() const { return m_statistics.Widget; }
    QWidget* ReadingsList() const { return m_readings.Widget; }

    // The window's size at which the whole statistics form and every column
    // of the list show, a vertical scroll bar included.
    QSize NeededSize() const;
    // As wide as its columns, as tall as the area: a list gains by height.
    QSize PreferredSize(const QSize& area) const override;

    // Next and previous pane (F6, Shift+F6).
    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

private:
    void FocusChanged(QWidget* now);

    QSplitter* m_splitter;
    Pane m_statistics;
    Pane m_readings;
    const Pane* m_active; // the readings list until a pane takes the focus
};
