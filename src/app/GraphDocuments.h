#pragma once
#include <optional>
#include <vector>

#include "app/MainFrame.h"
#include "framework/DocumentTemplate.h"

class CKvrApp;

// The graph document kind: how to make a graph document and its window, and
// the chart kinds the readings window's chart commands can make.
struct GraphDocumentKind {
    DocumentTemplate::Factory MakeDocument;
    CMainFrame::FrameFactory MakeFrame;
    std::vector<int> ChartKinds;
};

// Nothing while the program has no charts: the graph template is then not
// registered, the chart commands stay greyed and .kvg files are not offered.
std::optional<GraphDocumentKind> GraphDocumentKindFor(CKvrApp& app);
