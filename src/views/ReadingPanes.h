#pragma once
#include <vector>

#include "document/ReadingSelection.h"

class CKvrDoc;
class CKvrView;
class CStatView;
class FileChooser;
class Prompter;
class QSplitter;

struct ReadingPanes {
    CStatView* Statistics;
    CKvrView* List;
};

// The two panes of a readings document window, appended to `splitter`:
// the statistics pane on the left at the width of its form, the list on
// the right taking the rest and the keyboard focus. The list has its
// columns and rows, is one of the document's views and takes its Select
// All and Copy. The splitter owns both.
ReadingPanes CreateReadingPanes(CKvrDoc& document, Prompter& prompter, QSplitter& splitter);

// The document's export commands (108, 109, 32781, the CSV). The text export takes
// the readings in the order of the document's first readings list. The
// chooser and the prompter must outlive the document.
void InstallReadingExportCommands(CKvrDoc& document, FileChooser& chooser, Prompter& prompter);

// The readings in the order of the document's first readings list, or in
// document order when it has none.
std::vector<ReadingIndex> ReadingRowOrder(const CKvrDoc& document);
