#pragma once
#include "framework/CommandTarget.h"

class Document;

// A window that shows a document. The document calls OnUpdate whenever
// its content or the way it is shown changes.
class View : public CommandTarget
{
public:
    ~View() override;
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    virtual void OnUpdate() = 0;

    Document* GetDocument() const { return m_document; }

private:
    friend class Document; // keeps m_document in step with its list of views
    Document* m_document = nullptr;
};
