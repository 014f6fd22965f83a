// The readings list with 100,000 readings: each step against a plain
// baseline done in the same run, printed as a ratio (best of several runs).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>

#include "document/ExportCommands.h"
#include "document/KvrDoc.h"
#include "document/ReadingLine.h"
#include "document/Statistics.h"
#include "document/TextExport.h"
#include "framework/FileChooser.h"
#include "framework/Prompter.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "views/KvrView.h"
#include "views/ReadingColumns.h"
#include "views/ReadingListModel.h"
#include "views/ReadingPanes.h"

namespace {
constexpr uint32_t ReadingCount = 100000;
constexpr int Runs = 5;

class CountingPrompter : public Prompter
{
public:
    void Show(PromptIcon, const QString&, const QString&) override { ++messages; }
    bool AskYesNo(const QString&, PromptIcon, bool) override { return false; }
    int messages = 0;
};

class FixedChooser : public FileChooser
{
public:
    explicit FixedChooser(QString path) : m_path(std::move(path)) {}
    QString ChooseFileToOpen(const QString&, const QList<FileFilter>&) override { return m_path; }
    QString ChooseFileToSave(const QString&, const QString&, const QList<FileFilter>&, const QString&) override
    {
        return m_path;
    }

private:
    QString m_path;
};

// Best time in milliseconds of `runs` runs of `work`, each after `prepare`.
double BestMs(const std::function<void()>& prepare, const std::function<void()>& work, int runs = Runs)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void Report(const char* step, double ms, const char* baseline, double baselineMs)
{
    std::printf("%-44s %9.2f ms   %-40s %9.2f ms   ratio %7.1f\n", step, ms, baseline, baselineMs,
                baselineMs > 0 ? ms / baselineMs : 0.0);
}

void FillDocument(CKvrDoc& doc)
{
    std::mt19937 random(7);
    doc.AllocateRecords(ReadingCount);
    for (uint32_t i = 0; i < ReadingCount; ++i) {
        const int32_t date = 19900101 + int32_t(random() % 30) * 10000 + int32_t(random() % 12) * 100 +
                             int32_t(random() % 28);
        doc.AddReading(uint8_t(random() % 7), date, int32_t(random() % 24) * 100 + int32_t(random() % 60),
                       40 + random() % 500, uint8_t(random() % 16));
    }
    doc.SetStorageUnit(1);
    doc.SetDisplayUnit(1);
    doc.SetDateOrder(1);
    doc.SetClockFormat(1);
    doc.SetTargets({80, 120}, {44, 66});
}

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
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ProfileStore store(dir.filePath("KVR.INI"));
    CountingPrompter prompter;
    SettingsCache settings(store, prompter);
    CKvrDoc doc(settings, prompter);
    FillDocument(doc);
    std::printf("%u readings\n", unsigned(doc.GetReadingCount()));

    // Open and first paint, against building the row vector and painting
    // the same screen of texts plainly.
    std::unique_ptr<QSplitter> splitter;
    ReadingPanes panes{};
    QImage screen(1000, 700, QImage::Format_RGB32);
    const double open = BestMs([&] { splitter.reset(); },
                               [&] {
                                   splitter = std::make_unique<QSplitter>();
                                   splitter->resize(screen.size());
                                   panes = CreateReadingPanes(doc, prompter, *splitter);
                                   splitter->render(&screen);
                               });
    const int rowHeight = panes.List->rowHeight(0);
    const double plainOpen = BestMs([] {}, [&] {
        std::vector<ReadingIndex> rows(ReadingCount);
        std::iota(rows.begin(), rows.end(), ReadingIndex(0));
        PlainPaint(screen, doc, rowHeight, 80);
    });
    Report("open and first paint", open, "row vector + plain paint of a screen", plainOpen);

    CKvrView& list = *panes.List;
    ReadingListModel& model = list.Model();

    // Sort by value, against a stable sort of the same keys.
    const double sort = BestMs([&] { model.SortByColumn(0); }, [&] { list.SortByColumn(6); });
    const double plainSort = BestMs([] {}, [&] {
        std::vector<int64_t> keys(ReadingCount);
        for (ReadingIndex r = 0; r < ReadingCount; ++r)
            keys[r] = doc.GetValue(r);
        std::vector<ReadingIndex> rows(ReadingCount);
        std::iota(rows.begin(), rows.end(), ReadingIndex(0));
        std::stable_sort(rows.begin(), rows.end(), [&](ReadingIndex a, ReadingIndex b) { return keys[a] < keys[b]; });
    });
    Report("sort by value", sort, "std::stable_sort of the same keys", plainSort);

    // Select All with the pane's refresh, against the figures' own work:
    // one pass over the values and a sort of them.
    const double selectAll = BestMs([&] { list.clearSelection(); }, [&] { list.SelectAllReadings(); });
    const double plainFigures = BestMs([] {}, [&] {
        std::vector<float> values(ReadingCount);
        float sum = 0;
        for (ReadingIndex r = 0; r < ReadingCount; ++r)
            sum += values[r] = float(doc.GetShownValue(r));
        std::sort(values.begin(), values.end());
        if (std::isnan(sum))
            std::puts("");
    });
    Report("Select All with pane refresh", selectAll, "one pass and a sort of the values", plainFigures);

    // A block of rows selected in document order, then sorted by time:
    // the block is scattered into tens of thousands of ranges.
    const QItemSelection block(model.index(0, 0), model.index(int(ReadingCount / 2) - 1, ReadingColumnCount - 1));
    const double sortSelected = BestMs(
        [&] {
            model.SortByColumn(0);
            list.selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
        },
        [&] { list.SortByColumn(5); });
    Report("sort by time, half the rows selected", sortSelected, "std::stable_sort of the same keys", plainSort);
    const double walk = BestMs([] {}, [&] { list.RefreshStatisticsPane(); });
    std::printf("  (%lld selection ranges)\n", static_cast<long long>(list.selectionModel()->selection().size()));
    Report("pane refresh over those ranges", walk, "one pass and a sort of the values", plainFigures);
    const double paint = BestMs([] {}, [&] {
        list.verticalScrollBar()->setValue(int(ReadingCount / 2));
        splitter->render(&screen);
    });
    Report("paint a screen in the middle of them", paint, "row vector + plain paint of a screen", plainOpen);

    // Text export of the list, against writing the same bytes with one fwrite.
    const QString path = dir.filePath("export.txt");
    FixedChooser chooser(path);
    const double textExport = BestMs([] {}, [&] { RunTextExport(doc, list.RowOrder(), chooser, prompter); });
    const QByteArray bytes = BuildTextExport(doc, list.RowOrder(), ComputeStatistics(doc, StatisticsMode::AllReadings).Result);
    const QByteArray plainPath = dir.filePath("plain.txt").toLocal8Bit();
    const double plainWrite = BestMs([] {}, [&] {
        std::FILE* file = std::fopen(plainPath.constData(), "wb");
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
        std::fclose(file);
    });
    Report("text export", textExport, "one fwrite of the same bytes", plainWrite);
    // And against the plainest formatting of each line: one snprintf.
    const double plainFormat = BestMs([] {}, [&] {
        std::string text;
        text.reserve(size_t(bytes.size()));
        char line[128];
        for (ReadingIndex r : list.RowOrder()) {
            const int length = std::snprintf(line, sizeof line, "%3u      %d   %08d   %4d   %3u.0     %2u )  \r\n", r + 1,
                                             int(doc.GetDayOfWeek(r)), int(doc.GetDate(r)), int(doc.GetTime(r)),
                                             unsigned(doc.GetShownValue(r)), unsigned(doc.GetEvent(r)));
            text.append(line, size_t(length));
        }
        std::FILE* file = std::fopen(plainPath.constData(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    });
    Report("text export", textExport, "one snprintf a line and one fwrite", plainFormat);
    std::printf("  (%lld bytes)\n", static_cast<long long>(bytes.size()));
    splitter.reset();
    return 0;
}
