/*
 * Builds the two panes of a readings window and connects the export commands to the document. The
 * panes are created, linked and sized before the list's initial update. The text export finds its
 * row order through the document's views, so it follows the sorting on screen.
 */
#include "views/ReadingPanes.h"

#include <algorithm>
#include <numeric>

#include <QSplitter>

#include "document/ExportCommands.h"
#include "document/KvrDoc.h"
#include "resources/CommandIds.h"
#include "views/KvrView.h"
#include "views/StatView.h"

ReadingPanes CreateReadingPanes(CKvrDoc& document, Prompter& prompter, QSplitter& splitter)
{
    auto* pane = new CStatView;
    auto* list = new CKvrView(document, prompter);
    list->SetStatisticsPane(pane);
    splitter.setOrientation(Qt::Horizontal);
    splitter.addWidget(pane);
    splitter.addWidget(list);
    // Positions are looked up after adding, since the splitter may already hold other widgets.
    const int paneIndex = splitter.indexOf(pane);
    const int listIndex = splitter.indexOf(list);
    splitter.setStretchFactor(paneIndex, 0);
    splitter.setStretchFactor(listIndex, 1);
    splitter.setCollapsible(paneIndex, true);
    QList<int> sizes = splitter.sizes();
    sizes[paneIndex] = pane->sizeHint().width();
    // At least 1, because a splitter narrower than the pane would give a negative width: 100 - 180
    // is -80, so 1 is used.
    sizes[listIndex] = std::max(splitter.width() - pane->sizeHint().width(), 1);
    splitter.setSizes(sizes);
    list->OnInitialUpdate();
    list->setFocus();
    return {pane, list};
}

std::vector<ReadingIndex> ReadingRowOrder(const CKvrDoc& document)
{
    for (View* view : document.GetViews()) {
        // The document may have views of other kinds; the cast yields null for those and they are
        // passed over.
        if (const auto* list = dynamic_cast<const CKvrView*>(view))
            return list->RowOrder();
    }
    std::vector<ReadingIndex> rows(document.GetReadingCount());
    std::iota(rows.begin(), rows.end(), ReadingIndex(0));
    return rows;
}

void InstallReadingExportCommands(CKvrDoc& document, FileChooser& chooser, Prompter& prompter)
{
    // The actions hold references, not copies, and use them each time a command runs.
    document.SetCommandAction(CommandId::ExportNewestFirst, [&document, &chooser, &prompter] {
        RunCommaDelimitedExport(document, CommaExportOrder::NewestFirst, chooser, prompter);
    });
    document.SetCommandAction(CommandId::ExportOldestFirst, [&document, &chooser, &prompter] {
        RunCommaDelimitedExport(document, CommaExportOrder::OldestFirst, chooser, prompter);
    });
    document.SetCommandAction(CommandId::ExportText, [&document, &chooser, &prompter] {
        // The order is taken when the command runs, not at installation, so a later sort is
        // respected.
        RunTextExport(document, ReadingRowOrder(document), chooser, prompter);
    });
    document.SetCommandAction(CommandId::ExportPlainCsv, [&document, &chooser, &prompter] {
        RunPlainCsvExport(document, chooser, prompter);
    });
}
