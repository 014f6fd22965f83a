#pragma once
#include "app/DocumentFrame.h"

// The window of a graph document: one view filling the frame, with no
// behaviour of its own.
class CGraphFrame : public DocumentFrame
{
    Q_OBJECT

public:
    CGraphFrame(Document& document, Pane view, int menuResource, QWidget* parent = nullptr);

    View* GetActiveView() const override { return m_view.ViewPart; }

private:
    Pane m_view;
};
