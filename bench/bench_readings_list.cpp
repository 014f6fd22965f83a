// The readings list with 100,000 readings: each step against a plain
// baseline, interleaved in the same run, as the median ratio and its spread.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>

#include "BenchReadings.h"
#include "BenchTiming.h"
#include "document/KvrDoc.h"
#include "framework/Prompter.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "views/KvrView.h"
#include "views/ReadingColumns.h"
#include "views/ReadingListModel.h"
#include "views/ReadingPanes.h"

namespace {
using bench::CountingPrompter;
using bench::ReadingCount;



// What the plainest list would paint: the visible rows' cell texts.
void PlainPaint(QImage& image, const CKvrDoc& doc, int rowHeight, int columnWidth)
{
    QPainter painter(&image);
    image.fill(Qt::white);
    for (int row = 0; row * rowHeight < image.height(); ++row) {
        for (int column = 0; column < ReadingColumnCount; ++column)
            painter.drawText(QRect(column * columnWidth, row * rowHeight, columnWidth, rowHeight), Qt::AlignLeft,
                             ReadingCellText(doc, column, ReadingIndex(row)));
    }
}

// A stable sort of the row vector by keys read from the document, as the
// list's own sort does without any view around it.
template <typename Key>
void PlainSort(const Key& key)
{
    std::vector<int64_t> keys(ReadingCount);
    for (ReadingIndex r = 0; r < ReadingCount; ++r)
        keys[r] = key(r);
    std::vector<ReadingIndex> rows(ReadingCount);
    std::iota(rows.begin(), rows.end(), ReadingIndex(0));
    std::stable_sort(rows.begin(), rows.end(), [&](ReadingIndex a, ReadingIndex b) { return keys[a] < keys[b]; });
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::FilledDocument filled;
    CountingPrompter& prompter = filled.prompter;
    CKvrDoc& doc = filled.doc;
    std::printf("%u readings\n", unsigned(doc.GetReadingCount()));

    // Open and first paint, against building the row vector and painting
    // the same screen of texts plainly.
    std::unique_ptr<QSplitter> splitter;
    ReadingPanes panes{};
    QImage screen(1000, 700, QImage::Format_RGB32);
    const auto openList = [&] {
        splitter = std::make_unique<QSplitter>();
        splitter->resize(screen.size());
        panes = CreateReadingPanes(doc, prompter, *splitter);
        splitter->render(&screen);
    };
    openList();
    const int rowHeight = panes.List->rowHeight(0);
    const auto plainScreen = [&] {
        std::vector<ReadingIndex> rows(ReadingCount);
        std::iota(rows.begin(), rows.end(), ReadingIndex(0));
        PlainPaint(screen, doc, rowHeight, 80);
    };
    bench::Report("open and first paint", "row vector + plain paint of a screen",
                  bench::Measure([&] { splitter.reset(); }, openList, {}, plainScreen));

    CKvrView& list = *panes.List;
    ReadingListModel& model = list.Model();
    const auto plainValueSort = [&] { PlainSort([&](ReadingIndex r) { return int64_t(doc.GetValue(r)); }); };
    const auto plainTimeSort = [&] { PlainSort([&](ReadingIndex r) { return int64_t(doc.GetTime(r)); }); };

    // Sort by value, nothing selected.
    bench::Report("sort by value", "std::stable_sort of the same keys",
                  bench::Measure([&] { list.SortByColumn(0); }, [&] { list.SortByColumn(6); }, {}, plainValueSort));

    // Select All with the pane's refresh, against the figures' own work:
    // one pass over the values and a sort of them.
    const auto plainFigures = [&] {
        std::vector<float> values(ReadingCount);
        float sum = 0;
        for (ReadingIndex r = 0; r < ReadingCount; ++r)
            sum += values[r] = float(doc.GetShownValue(r));
        std::sort(values.begin(), values.end());
        if (std::isnan(sum))
            std::puts("");
    };
    const auto clearSelection = [&] { list.clearSelection(); };
    bench::Report("Select All with pane refresh", "one pass and a sort of the values",
                  bench::Measure(clearSelection, [&] { list.SelectAllReadings(); }, {}, plainFigures));

    // Half the rows selected in document order, then sorted by time: one
    // block, which the sort scatters over every minute of the day, and every
    // other row, scattered before and after.
    const auto rowRange = [&](int top, int bottom) {
        return QItemSelectionRange(model.index(top, 0), model.index(bottom, ReadingColumnCount - 1));
    };
    const auto selectBlock = [&] {
        clearSelection();
        list.SortByColumn(0);
        list.selectionModel()->select(QItemSelection{rowRange(0, int(ReadingCount / 2) - 1)},
                                      QItemSelectionModel::Select);
    };
    const auto selectEveryOther = [&] {
        clearSelection();
        list.SortByColumn(0);
        QItemSelection everyOther;
        for (int row = 0; row < int(ReadingCount); row += 2)
            everyOther.append(rowRange(row, row));
        list.selectionModel()->select(everyOther, QItemSelectionModel::Select);
    };
    bench::Report("sort by time, half selected as a block", "std::stable_sort of the same keys",
                  bench::Measure(selectBlock, [&] { list.SortByColumn(5); }, {}, plainTimeSort), 1.5);
    bench::Report("sort by time, every other row selected", "std::stable_sort of the same keys",
                  bench::Measure(selectEveryOther, [&] { list.SortByColumn(5); }, {}, plainTimeSort), 1.5);
    std::printf("  (%u rows selected)\n", unsigned(list.SelectedCount()));
    // What a screen reader asks after the sort: the table's count of
    // selected rows, read from the same marks.
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&list)->tableInterface();
    int spoken = 0;
    bench::Report("sort by time, every other row selected, then the accessible table's count",
                  "std::stable_sort of the same keys",
                  bench::Measure(
                      selectEveryOther,
                      [&] {
                          list.SortByColumn(5);
                          spoken = table->selectedRowCount();
                      },
                      {}, plainTimeSort),
                  1.5);
    std::printf("  (the accessible table counts %d selected rows)\n", spoken);
    std::vector<char> marks(ReadingCount);
    for (size_t r = 0; r < marks.size(); r += 2)
        marks[r] = 1;
    bench::Report("the accessible table's selected rows", "one pass over a mark per row",
                  bench::Measure(
                      {}, [&] { spoken = int(table->selectedRows().size()); }, {},
                      [&] {
                          QList<int> rows;
                          for (size_t r = 0; r < marks.size(); ++r)
                              if (marks[r])
                                  rows.append(int(r));
                          spoken = int(rows.size());
                      }));

    // And what that selection costs afterwards.
    bench::Report("pane refresh over that selection", "one pass and a sort of the values",
                  bench::Measure({}, [&] { list.RefreshStatisticsPane(); }, {}, plainFigures));
    bench::Report("paint a screen in the middle of it", "row vector + plain paint of a screen",
                  bench::Measure({}, [&] {
                      list.verticalScrollBar()->setValue(int(ReadingCount / 2));
                      splitter->render(&screen);
                  }, {}, plainScreen));
    splitter.reset();
    return 0;
}
