/*
 * Joins two panes in a splitter and keeps track of which one is active. That changes when the
 * focus enters the other pane or when a pane command switches over, and both ways announce it
 * through CommandStatesChanged. GetActiveView answers from the same pointer.
 */
#include "app/ChildFrame.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>

#include "document/KvrDoc.h"
#include "resources/CommandIds.h"
#include "views/KvrView.h"
#include "views/StatView.h"
#include "views/ReadingPanes.h"

CChildFrame::CChildFrame(CKvrDoc& document, Prompter& prompter, PrintService& printing, int menuResource,
                         QWidget* parent)
    : DocumentFrame(document, menuResource, parent), m_splitter(new QSplitter(Qt::Horizontal, this))
{
    setWidget(m_splitter);
    const ReadingPanes panes = CreateReadingPanes(document, prompter, *m_splitter);
    panes.List->SetPrintService(&printing);
    m_splitter->setChildrenCollapsible(false);
    // This pane has no view part, so GetActiveView returns null while it is active.
    m_statistics = {panes.Statistics, nullptr};
    m_readings = {panes.List, panes.List};
    m_active = &m_readings;
    AddView(*panes.List);
    connect(panes.List, &CKvrView::SelectionChanged, this, &DocumentFrame::CommandStatesChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

QSize CChildFrame::NeededSize() const
{
    // The cast relies on the constructor, which puts the list in this pane. With a frame of 1,
    // columns of 400 in all and a scroll bar of 16, the list needs 418.
    const auto* list = static_cast<const CKvrView*>(m_readings.Widget);
    // The scroll bar counts even while the rows fit: it comes with the
    // rows of a longer document and would then cover the last column.
    const int listWidth = 2 * list->frameWidth() + list->horizontalHeader()->length() +
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const QSize form = m_statistics.Widget->sizeHint();
    return QSize(form.width() + m_splitter->handleWidth() + listWidth, form.height()) + Decoration();
}

QSize CChildFrame::PreferredSize(const QSize& area) const
{
    return QSize(NeededSize().width(), area.height());
}

View* CChildFrame::GetActiveView() const
{
    return m_active->ViewPart;
}

void CChildFrame::FocusChanged(QWidget* now)
{
    const Pane* before = m_active;
    for (const Pane* pane : {&m_statistics, &m_readings}) {
        // Focus that goes nowhere, or outside both panes, matches neither, so the last active pane
        // stays active.
        if (now && (now == pane->Widget || pane->Widget->isAncestorOf(now)))
            m_active = pane;
    }
    if (m_active != before)
        emit CommandStatesChanged();
}

CommandState CChildFrame::QueryCommand(CommandId id) const
{
    if (id == CommandId::NextPane || id == CommandId::PreviousPane)
        return CommandState::Enabled;
    return CommandState::NotHandled;
}

void CChildFrame::OnCommand(CommandId id)
{
    if (id != CommandId::NextPane && id != CommandId::PreviousPane)
        return;
    // Two panes: the next one and the previous one are the same.
    const Pane* other = (m_active == &m_readings) ? &m_statistics : &m_readings;
    // Set before the focus moves: FocusChanged then finds this pane already active and does not
    // announce the switch a second time.
    m_active = other;
    other->Widget->setFocus(Qt::OtherFocusReason);
    emit CommandStatesChanged();
}
