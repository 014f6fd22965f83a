/*
 * Opens a document in a splitter with its list and statistics pane, and gives tests short ways to
 * read cells, titles and row order and to select rows.
 */
#pragma once
#include <QSplitter>

#include "document/ReadingsFixture.h"
#include "views/KvrView.h"
#include "views/StatView.h"
#include "views/ReadingColumns.h"
#include "views/ReadingListModel.h"
#include "views/ReadingPanes.h"

// A readings document in its window's two panes, as the frame builds them.
struct ListFixture : ReadingsFixture {
    std::unique_ptr<CKvrDoc> doc;
    std::unique_ptr<QSplitter> splitter; // goes before the document
    ReadingPanes panes{};

    void Open(std::unique_ptr<CKvrDoc> document)
    {
        // The panes work on the old document, so they go before it; the new ones are built only
        // once the new document is in place.
        splitter.reset();
        doc = std::move(document);
        splitter = std::make_unique<QSplitter>();
        splitter->resize(900, 400);
        panes = CreateReadingPanes(*doc, prompter, *splitter);
    }

    // Valid only after Open, which fills in the pane pointers; a second Open replaces both panes,
    // so references taken earlier must not be kept.
    CKvrView& List() const { return *panes.List; }
    CStatView& Pane() const { return *panes.Statistics; }
    ReadingListModel& Model() const { return panes.List->Model(); }

    QString Cell(int row, int column) const { return Model().index(row, column).data().toString(); }
    QString Title(int column) const { return Model().headerData(column, Qt::Horizontal).toString(); }

    // The reading numbers of the rows, top to bottom.
    std::vector<ReadingIndex> Rows() const { return List().RowOrder(); }

    void SelectRows(std::initializer_list<int> rows)
    {
        QItemSelection selection;
        for (int row : rows)
            selection.select(Model().index(row, 0), Model().index(row, ReadingColumnCount - 1));
        List().selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
};
