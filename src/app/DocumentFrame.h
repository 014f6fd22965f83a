#pragma once
#include <functional>
#include <vector>

#include <QMdiSubWindow>

#include "framework/CommandTarget.h"

class Document;
class View;

// A pane of a document window: a widget that is also a view of the document.
struct Pane {
    QWidget* Widget = nullptr;
    View* ViewPart = nullptr;
};

// A document window inside the main window. The main window makes and
// closes frames; a frame only shows its document through its views.
class DocumentFrame : public QMdiSubWindow, public CommandTarget
{
    Q_OBJECT

public:
    // Asked when the user closes this frame; false keeps it open.
    using CloseRequest = std::function<bool(DocumentFrame&)>;

    DocumentFrame(Document& document, int menuResource, QWidget* parent = nullptr);

    // The smallest client area the program gives a window when it opens or
    // arranges it: a chart still draws and copies, the statistics pane
    // still shows its figures.
    static constexpr QSize MinimumClientSize{240, 160};

    // The title bar and the border around the client area, as the style
    // draws them for a window inside the main window.
    QSize Decoration() const;
    // The whole window's size wanted in an area of `area`: all of it, unless
    // a kind of window knows better.
    virtual QSize PreferredSize(const QSize& area) const { return area; }

    // Null once the document is gone (the frame is then on its way out).
    Document* GetDocument() const { return m_document; }
    int MenuResource() const { return m_menuResource; }
    // The view that commands go to first.
    virtual View* GetActiveView() const = 0;

    void SetCloseRequest(CloseRequest request) { m_closeRequest = std::move(request); }
    // Takes the views off the document, which is about to go or stays with
    // its other frames.
    void Detach();

signals:
    // What the window's commands can do may have changed (a new selection,
    // another active pane).
    void CommandStatesChanged();

protected:
    // Each frame kind adds its views here, so that Detach finds them.
    void AddView(View& view);
    void closeEvent(QCloseEvent* event) override;

private:
    Document* m_document;
    int m_menuResource;
    std::vector<View*> m_views;
    CloseRequest m_closeRequest;
};
