#include "app/GraphDocuments.h"

// Graph documents arrive with the charts; a CGraphFrame around the graph
// view is their window.
std::optional<GraphDocumentKind> GraphDocumentKindFor(CKvrApp&)
{
    return std::nullopt;
}
