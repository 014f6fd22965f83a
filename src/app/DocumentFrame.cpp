#include "app/DocumentFrame.h"

#include <QCloseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "app/CommandPictures.h"
#include "framework/Document.h"
#include "framework/View.h"

DocumentFrame::DocumentFrame(Document& document, int menuResource, QWidget* parent)
    : QMdiSubWindow(parent), m_document(&document), m_menuResource(menuResource)
{
    setWindowIcon(ProgramPicture());
}

QSize DocumentFrame::Decoration() const
{
    // As the window lays itself out inside the area, known before it is
    // there: a title bar on top, a border on the other three sides.
    QStyleOptionTitleBar options;
    options.initFrom(this);
    options.titleBarFlags = windowFlags();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, this);
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    return QSize(2 * border, titleBar + border);
}

void DocumentFrame::AddView(View& view)
{
    m_views.push_back(&view);
    m_document->AddView(view);
}

void DocumentFrame::Detach()
{
    if (!m_document)
        return;
    // Needs the document pointer, so it is cleared afterwards; a second call then returns early.
    for (View* view : m_views)
        m_document->RemoveView(*view);
    m_document = nullptr;
}

void DocumentFrame::closeEvent(QCloseEvent* event)
{
    // The owner decides and, when the frame may go, detaches and deletes it.
    if (m_document && m_closeRequest && !m_closeRequest(*this)) {
        event->ignore();
        return;
    }
    // Reached without asking when the frame is already detached or no close request is set.
    QMdiSubWindow::closeEvent(event);
}
