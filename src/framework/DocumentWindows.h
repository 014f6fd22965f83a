#pragma once

class Document;

// The windows of documents, made by the application shell: the manager
// calls these when a document opens, is opened again, is renamed by a
// save or closes.
class DocumentWindows
{
public:
    virtual ~DocumentWindows() = default;
    // Makes the frame and views of a new or loaded document and shows them;
    // false when that failed (the document is then dropped). Shows no
    // message of its own: opening a file then shows its one message.
    virtual bool OpenWindow(Document& document) = 0;
    virtual void ActivateWindow(Document& document) = 0;
    virtual void TitleChanged(Document& document) = 0;
    // The document's modified flag changed.
    virtual void ModifiedChanged(Document& /*document*/) {}
    // Destroys every window of a document that is about to be destroyed.
    virtual void CloseWindows(Document& document) = 0;
};
