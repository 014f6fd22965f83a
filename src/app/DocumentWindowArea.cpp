/*
 * Keeps the list of open document frames and the last active one, and builds placement, titles,
 * closing and the Window menu's arrangements on them. OpenWindow makes a frame through the factory
 * registered for the document's template, so AddDocumentKind has to come first. A user's close
 * request runs through CloseFrame, which either drops one of several frames or passes the decision
 * to the document manager. Changes of the active frame are funnelled through SubWindowActivated,
 * which records the frame and tells listeners.
 */
#include "app/DocumentWindowArea.h"

#include <algorithm>

#include <QMdiSubWindow>

#include "app/DocumentFrame.h"
#include "app/WindowArrangement.h"
#include "framework/Document.h"
#include "framework/DocumentManager.h"

DocumentWindowArea::DocumentWindowArea(DocumentManager& documents, QWidget* parent)
    : QMdiArea(parent), m_documents(documents)
{
    // QMdiArea shows no scroll bars by default; with these a window reaching beyond the viewport
    // can still be scrolled to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QMdiArea::subWindowActivated, this, &DocumentWindowArea::SubWindowActivated);
}

DocumentWindowArea::~DocumentWindowArea()
{
    // The frames go with the area; their views must not outlive the
    // documents' knowledge of them.
    for (DocumentFrame* frame : m_frames)
        frame->Detach();
    // The frames go after this; no one may hear of it.
    disconnect(this, nullptr, nullptr, nullptr);
}

void DocumentWindowArea::AddDocumentKind(const DocumentTemplate& documentTemplate, int menuResource,
                                         FrameFactory factory)
{
    // The key is the template's address, so documents must refer to this same object. Registering
    // it again replaces the earlier entry.
    m_kinds[&documentTemplate] = DocumentKind{menuResource, std::move(factory)};
}

void DocumentWindowArea::SubWindowActivated()
{
    // The focus leaving the area (a dialog, the toolbar) deactivates its
    // window; that window stays the one that commands go to.
    auto* frame = qobject_cast<DocumentFrame*>(currentSubWindow());
    if (!frame)
        frame = m_lastActive.data();
    // A detached frame is only waiting to be deleted and must not receive commands.
    if (frame && !frame->GetDocument())
        frame = nullptr;
    m_lastActive = frame;
    emit ActiveWindowChanged();
}

DocumentFrame* DocumentWindowArea::ActiveFrame() const
{
    // The QPointer turns null by itself when the frame is destroyed; the document check covers the
    // time between Detach and deletion.
    DocumentFrame* frame = m_lastActive.data();
    return (frame && frame->GetDocument()) ? frame : nullptr;
}

Document* DocumentWindowArea::ActiveDocument() const
{
    const DocumentFrame* frame = ActiveFrame();
    return frame ? frame->GetDocument() : nullptr;
}

std::vector<DocumentFrame*> DocumentWindowArea::FramesOf(const Document& document) const
{
    std::vector<DocumentFrame*> frames;
    for (DocumentFrame* frame : m_frames)
        if (frame->GetDocument() == &document)
            frames.push_back(frame);
    return frames;
}

bool DocumentWindowArea::OpenWindow(Document& document)
{
    const auto kind = m_kinds.find(document.GetTemplate());
    if (kind == m_kinds.end())
        return false;
    DocumentFrame* frame = kind->second.Factory(document);
    if (!frame)
        return false;
    // The result goes back to the frame's closeEvent, where false makes it ignore the event.
    frame->SetCloseRequest([this](DocumentFrame& closing) { return CloseFrame(closing); });
    connect(frame, &DocumentFrame::CommandStatesChanged, this, &DocumentWindowArea::CommandStatesChanged);
    // The frame joins the list before it is placed and titled, because PlaceNewWindow and
    // UpdateTitles both count on finding it there.
    m_frames.push_back(frame);
    addSubWindow(frame);
    PlaceNewWindow(*frame);
    UpdateTitles(document);
    frame->show();
    setActiveSubWindow(frame);
    // A download's link window had the focus; give it back to the program's
    // own window, so that the keys reach the new document at once.
    window()->activateWindow();
    // Called directly, so that the active frame is recorded and announced even if activation sent
    // no signal.
    SubWindowActivated();
    return true;
}

void DocumentWindowArea::PlaceNewWindow(DocumentFrame& frame)
{
    const QSize area = viewport()->size();
    // The minimum applies to the client area, so the decoration is added: with a 4 pixel border
    // and a 24 pixel title bar, 240 x 160 becomes 248 x 188.
    const QSize least = DocumentFrame::MinimumClientSize + frame.Decoration();
    // The new frame is already in the list and is not counted: the third window gets 2 here.
    const int others = int(m_frames.size()) - 1;
    frame.setGeometry(NewWindowPlace(area, others, frame.PreferredSize(area), least, frame.Decoration().height()));
}

void DocumentWindowArea::ActivateWindow(Document& document)
{
    const std::vector<DocumentFrame*> frames = FramesOf(document);
    if (frames.empty())
        return;
    // Activating a minimised window would leave it minimised, so it is restored first. With
    // several windows, the one opened first is chosen.
    if (frames.front()->isMinimized())
        frames.front()->showNormal();
    setActiveSubWindow(frames.front());
}

void DocumentWindowArea::TitleChanged(Document& document)
{
    UpdateTitles(document);
    // The active frame stays the same; this is called for its signal, so that listeners pick up
    // the new title.
    SubWindowActivated();
}

void DocumentWindowArea::ModifiedChanged(Document&)
{
    emit CommandStatesChanged();
}

void DocumentWindowArea::UpdateTitles(const Document& document)
{
    // Numbers follow the order of opening and are given afresh on each call: two windows end in
    // ":1" and ":2", and when one closes the other gets the plain title back.
    const std::vector<DocumentFrame*> frames = FramesOf(document);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Several windows of one document are told apart by a number.
        const QString title =
            frames.size() > 1 ? QStringLiteral("%1:%2").arg(document.GetTitle()).arg(i + 1) : document.GetTitle();
        frames[i]->setWindowTitle(title);
    }
}

void DocumentWindowArea::Forget(DocumentFrame& frame)
{
    frame.Detach();
    m_frames.erase(std::remove(m_frames.begin(), m_frames.end(), &frame), m_frames.end());
    if (m_lastActive == &frame)
        m_lastActive = nullptr;
    frame.hide();
    // Deletion waits for the event loop, because CloseFrame can get here from within this frame's
    // own closeEvent; deleting at once would destroy an object whose method is still running.
    frame.deleteLater();
}

void DocumentWindowArea::CloseWindows(Document& document)
{
    // FramesOf returns a separate vector, so Forget can erase from m_frames during this loop.
    for (DocumentFrame* frame : FramesOf(document))
        Forget(*frame);
    // Forget may have cleared m_lastActive; this picks the area's current window, if there is one,
    // and announces the change even when none is left.
    SubWindowActivated();
}

bool DocumentWindowArea::CloseFrame(DocumentFrame& frame)
{
    Document* document = frame.GetDocument();
    // A detached frame has no document to ask about, so it may close.
    if (!document)
        return true;
    if (FramesOf(*document).size() > 1) {
        Forget(frame);
        UpdateTitles(*document);
        SubWindowActivated();
        return true;
    }
    // The last window of a document closes the document, asking to save it.
    return m_documents.Close(*document);
}

void DocumentWindowArea::OpenAnotherWindow()
{
    if (Document* document = ActiveDocument())
        OpenWindow(*document);
}

std::vector<DocumentFrame*> DocumentWindowArea::RestoredFrames()
{
    std::vector<DocumentFrame*> frames;
    for (DocumentFrame* frame : m_frames) {
        if (frame->isMinimized() || frame->isHidden())
            continue;
        // The caller sets a new geometry next, which is meant for a window in its normal state.
        if (frame->isMaximized())
            frame->showNormal();
        frames.push_back(frame);
    }
    return frames;
}

void DocumentWindowArea::Cascade()
{
    std::vector<DocumentFrame*> frames = RestoredFrames();
    if (frames.empty())
        return;
    // The active window ends on top, in front of the others.
    DocumentFrame* active = ActiveFrame();
    const auto activeAt = std::find(frames.begin(), frames.end(), active);
    // Moves the active frame to the end and keeps the order of the rest: A, B, C with B active
    // becomes A, C, B.
    if (activeAt != frames.end())
        std::rotate(activeAt, activeAt + 1, frames.end());
    // The first frame's decoration stands for that of the others.
    const QSize decoration = frames.front()->Decoration();
    const std::vector<QRect> places = CascadePlaces(viewport()->size(), int(frames.size()),
                                                    DocumentFrame::MinimumClientSize + decoration, decoration.height());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i]->setGeometry(places[i]);
        // Raising in list order leaves the last frame, the active one, in front.
        frames[i]->raise();
    }
}

void DocumentWindowArea::Tile()
{
    const std::vector<DocumentFrame*> frames = RestoredFrames();
    if (frames.empty())
        return;
    // Tiles are given out in the order of opening; unlike in Cascade, the active window gets no
    // special place.
    const std::vector<QRect> places = TilePlaces(viewport()->size(), int(frames.size()),
                                                 DocumentFrame::MinimumClientSize + frames.front()->Decoration());
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i]->setGeometry(places[i]);
}

void DocumentWindowArea::ArrangeIcons()
{
    // Minimised windows in a row along the bottom of the area.
    int x = 0;
    const int bottom = viewport()->height();
    for (QMdiSubWindow* window : subWindowList()) {
        if (!window->isMinimized())
            continue;
        // x is the total width of the icons placed so far: with windows 160 wide, the first goes
        // to 0 and the second to 160.
        window->move(x, bottom - window->height());
        x += window->width();
    }
}
