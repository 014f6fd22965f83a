#pragma once
#include <optional>

#include "app/MainFrame.h"
#include "framework/DocumentTemplate.h"

class CKvrApp;

// The graph document kind: how to make a graph document and its window.
struct GraphDocumentKind {
    DocumentTemplate::Factory MakeDocument;
    CMainFrame::FrameFactory MakeFrame;
};

// Nothing while the program has no charts: the graph template is then not
// registered, the chart commands stay greyed and .kvg files are not offered.
std::optional<GraphDocumentKind> GraphDocumentKindFor(CKvrApp& app);
