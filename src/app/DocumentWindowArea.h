#pragma once
#include <functional>
#include <map>
#include <vector>

#include <QMdiArea>
#include <QPointer>

#include "framework/DocumentWindows.h"

class Document;
class DocumentFrame;
class DocumentManager;
class DocumentTemplate;

// The main window's central area with the windows of the documents: makes
// the frame of each document by its kind, keeps them in the order they were
// opened, titles them, closes them with their documents, and arranges them
// (the Window menu).
class DocumentWindowArea : public QMdiArea, public DocumentWindows
{
    Q_OBJECT

public:
    // Makes the frame of a document of one kind, without a parent: the area
    // takes it.
    using FrameFactory = std::function<DocumentFrame*(Document&)>;

    DocumentWindowArea(DocumentManager& documents, QWidget* parent);
    ~DocumentWindowArea() override;

    // Documents of `documentTemplate` open in frames from `factory`, with
    // menu bar `menuResource` while one of them is active.
    void AddDocumentKind(const DocumentTemplate& documentTemplate, int menuResource, FrameFactory factory);

    // The window commands go to, even while the focus is outside the area
    // (a dialog, the toolbar); null without one.
    DocumentFrame* ActiveFrame() const;
    Document* ActiveDocument() const;
    const std::vector<DocumentFrame*>& Frames() const { return m_frames; }
    std::vector<DocumentFrame*> FramesOf(const Document& document) const;

    // The Window menu's commands. Cascade and Tile leave minimised windows
    // where they are and give every other window at least the usable size.
    void OpenAnotherWindow();
    void Cascade();
    void Tile();
    void ArrangeIcons();

    // DocumentWindows
    bool OpenWindow(Document& document) override;
    void ActivateWindow(Document& document) override;
    void TitleChanged(Document& document) override;
    void ModifiedChanged(Document& document) override;
    void CloseWindows(Document& document) override;

signals:
    // Another window became active, the last one closed, or the active
    // document was renamed.
    void ActiveWindowChanged();
    // What a command can do may have changed: in a window (its selection,
    // its active pane) or in a document (its modified flag).
    void CommandStatesChanged();

private:
    struct DocumentKind {
        int MenuResource;
        FrameFactory Factory;
    };

    void SubWindowActivated();
    void PlaceNewWindow(DocumentFrame& frame);
    // The windows Cascade and Tile arrange, in the order they were opened,
    // each back at its normal size.
    std::vector<DocumentFrame*> RestoredFrames();
    void UpdateTitles(const Document& document);
    bool CloseFrame(DocumentFrame& frame);
    void Forget(DocumentFrame& frame);

    DocumentManager& m_documents;
    std::map<const DocumentTemplate*, DocumentKind> m_kinds;
    std::vector<DocumentFrame*> m_frames; // in the order they were opened
    QPointer<DocumentFrame> m_lastActive;
};
