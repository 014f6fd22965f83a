/*
 * Puts the view's widget into the frame and registers the view for Detach.
 */
#include "app/GraphFrame.h"

CGraphFrame::CGraphFrame(Document& document, Pane view, int menuResource, QWidget* parent)
    : DocumentFrame(document, menuResource, parent), m_view(view)
{
    setWidget(m_view.Widget);
    AddView(*m_view.ViewPart);
}
