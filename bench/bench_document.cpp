// A readings document of 100,000 readings: opening its file, the statistics
// report (what `kvr stats` does), and the three exports, each against the
// plainest way of doing the same work in the same run (bench/BenchTiming.h).
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QProcess>
#include <QFile>
#include <QTemporaryDir>

#include "BenchReadings.h"
#include "BenchTiming.h"
#include "document/CommaDelimitedExport.h"
#include "document/ExportCommands.h"
#include "document/KvrDoc.h"
#include "document/ShownReadings.h"
#include "document/Statistics.h"
#include "framework/DocumentFile.h"
#include "framework/FileChooser.h"
#include "framework/Prompter.h"
#include "model/EventNames.h"
#include "model/MeterLanguages.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"

namespace {
using bench::CountingPrompter;
using bench::ReadingCount;

// Stands in for the file dialogs so that an export command runs from start to end with nobody at
// the screen: both questions get the path given at construction, whatever title, suggested name or
// filters come with them.
class FixedChooser : public FileChooser
{
public:
    explicit FixedChooser(QString path) : m_path(std::move(path)) {}
    QString ChooseFileToOpen(const QString&, const QList<FileFilter>&) override { return m_path; }
    QString ChooseFileToSave(const QString&, const QString&, const QList<FileFilter>&, const QString&) override { return m_path; }

private:
    QString m_path;
};


// What cat does: the file's bytes in blocks, written to /dev/null.
void Cat(const char* path)
{
    std::FILE* in = std::fopen(path, "rb");
    std::FILE* out = std::fopen("/dev/null", "wb");
    // Static, so the 128 KiB stay off the stack and the same buffer serves every run.
    static char block[128 * 1024];
    size_t got = 0;
    // fread returns fewer bytes for the last block, so the write uses got and not the block size.
    // A file of 300,000 bytes goes out as 131,072, 131,072 and 37,856, and the next read returns 0
    // and ends the loop.
    while ((got = std::fread(block, 1, sizeof block, in)) > 0)
        std::fwrite(block, 1, got, out);
    std::fclose(out);
    std::fclose(in);
}

// The stats step and the snprintf baselines all hand over their finished text here in a single
// write, so what differs between them is how the text was made.
void WriteToNull(const std::string& text)
{
    std::FILE* out = std::fopen("/dev/null", "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Declared before opened, further down, which therefore goes first at the end of main, while
    // the settings and the prompter it was built on still exist.
    bench::FilledDocument filled;
    QTemporaryDir& dir = filled.dir;
    CountingPrompter& prompter = filled.prompter;
    SettingsCache& settings = filled.settings;
    CKvrDoc& doc = filled.doc;
    const QString file = dir.filePath("readings.kvr");
    // Written once, before anything is timed: the open, cat, stats and whole-program measurements
    // all read this one file.
    if (!SaveDocumentFile(doc, file).Ok()) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return 1;
    }
    const QByteArray filePath = file.toLocal8Bit();
    std::printf("%u readings, %lld bytes\n", unsigned(doc.GetReadingCount()),
                static_cast<long long>(QFile(file).size()));

    // Opening the file, and what `kvr stats` does: open, statistics, the
    // 19 report lines written out.
    std::unique_ptr<CKvrDoc> opened;
    const auto open = [&] {
        // Each run loads into a fresh document. The assignment also destroys the document of the
        // run before, so from the second run on that release is part of the measured time.
        opened = std::make_unique<CKvrDoc>(settings, prompter);
        LoadDocumentFile(*opened, file);
    };
    const auto cat = [&] { Cat(filePath.constData()); };
    // The empty braces mean no preparation for either side. Without a goal argument the line shows
    // the ratio and passes no verdict.
    bench::Report("open the file", "cat of the file to /dev/null", bench::Measure({}, open, {}, cat));
    const auto stats = [&] {
        // Loads the file again in each run, as the program would, so this figure contains the one
        // for opening alone.
        open();
        const StatisticsResult result = ComputeStatistics(*opened, StatisticsMode::AllReadings).Result;
        QString report;
        for (int n = 0; n < StatisticsLineCount; ++n)
            report += FormatStatisticsLine(*opened, n, result) + u'\n';
        WriteToNull(report.toStdString());
    };
    bench::Report("kvr stats (open + report)", "cat of the file to /dev/null", bench::Measure({}, stats, {}, cat));

    // The same as whole programs, as a user runs them: the kvr process
    // against the cat process, both writing to /dev/null.
    const QString kvr = QStringLiteral(KVR_BINARY_DIR "/tools/kvr/kvr");
    const auto runToNull = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        // -1 waits without a time limit, so the measured time runs from the start of the process
        // to its exit.
        process.waitForFinished(-1);
    };
    // The program is looked for in the build tree. If it has not been built, this one comparison
    // is left out and the rest still run.
    if (QFile::exists(kvr)) {
        const auto kvrStats = [&] { runToNull(kvr, {QStringLiteral("stats"), file}); };
        const auto catProcess = [&] { runToNull(QStringLiteral("cat"), {file}); };
        bench::Report("kvr stats, the program", "cat, the program", bench::Measure({}, kvrStats, {}, catProcess), 20);
    }

    // The exports as their commands run them, to /dev/null, against one
    // snprintf a line (or record) and one fwrite of it all.
    FixedChooser toNull(QStringLiteral("/dev/null"));
    std::vector<ReadingIndex> rows(doc.GetReadingCount());
    // Reversed: with 100,000 readings rows[0] is 99,999 and the last row is 0. The text export,
    // its baseline and the snapshot all follow this list.
    for (ReadingIndex r = 0; r < rows.size(); ++r)
        rows[r] = rows.size() - 1 - r; // a list sorted otherwise than the document
    const auto textExport = [&] { RunTextExport(doc, rows, toNull, prompter); };
    const auto snprintfLines = [&] {
        std::string text;
        text.reserve(size_t(ReadingCount) * 84);
        char line[160];
        for (ReadingIndex r : rows) {
            const uint32_t value = doc.GetValue(r);
            const int32_t date = doc.GetDate(r);
            // Dates are yyyymmdd and times hhmm, taken apart by division: 20000315 gives month 3,
            // day 15 and year 2000, and 1135 gives 11 and 35. The row number is the reading's
            // index plus one.
            const int length = std::snprintf(
                line, sizeof line, "%3u      %s   %02d-%02d-%d   AM %2d:%02d   %3u.0     %2u )  %s\r\n", r + 1,
                DayNameTable[doc.GetDayOfWeek(r)].data(), int(date / 100 % 100), int(date % 100), int(date / 10000),
                int(doc.GetTime(r) / 100), int(doc.GetTime(r) % 100), unsigned(value), unsigned(doc.GetEvent(r)),
                EventNameTable[doc.GetEvent(r)].data());
            // snprintf returns the length the whole text needs, even if it was cut. A longer
            // format must therefore still fit in line, or append would read past its end.
            text.append(line, size_t(length));
        }
        WriteToNull(text);
    };
    bench::Report("text export (command, to /dev/null)", "one snprintf a line + fwrite",
                  bench::Measure({}, textExport, {}, snprintfLines), 1.5);

    const auto commaExport = [&] { RunCommaDelimitedExport(doc, CommaExportOrder::OldestFirst, toNull, prompter); };
    const auto snprintfRecords = [&] {
        std::string text;
        // A record of these readings takes 30 bytes, line break included, as in
        // [3,20000315,1135,120.0,0,04], so 32 each is enough and the string never grows inside the
        // loop.
        text.reserve(size_t(ReadingCount) * 32);
        char record[96];
        for (uint32_t i = 0; i < ReadingCount; ++i) {
            // Runs from the highest index down to 0 to match the OldestFirst order of the export.
            // It counts by the constant, so the document must hold exactly ReadingCount readings,
            // as the default filling gives.
            const ReadingIndex r = ReadingCount - 1 - i;
            const int length = std::snprintf(record, sizeof record, "\r\n[%d,%ld,%04d,%03u.0,0,%02d]",
                                             int(doc.GetDayOfWeek(r)), long(doc.GetDate(r)), int(doc.GetTime(r)),
                                             unsigned(doc.GetValue(r)), int(doc.GetEvent(r)));
            text.append(record, size_t(length));
        }
        WriteToNull(text);
    };
    // A goal of 1.0 asks the whole command, chooser and prompter included, to take no longer than
    // the bare formatting loop.
    bench::Report("comma export (command, to /dev/null)", "one snprintf a record + fwrite",
                  bench::Measure({}, commaExport, {}, snprintfRecords), 1.0);

    const auto csvExport = [&] { RunPlainCsvExport(doc, toNull, prompter); };
    const auto snprintfCsvLines = [&] {
        std::string text = "date_time,value,unit,event_code,event_name,over_range\n";
        // Without the event name a line takes at most 33 bytes, which leaves 15 for the name
        // before the reserve falls short on average.
        text.reserve(size_t(ReadingCount) * 48);
        char line[160];
        for (uint32_t i = 0; i < ReadingCount; ++i) {
            const ReadingIndex r = ReadingCount - 1 - i;
            const int32_t date = doc.GetDate(r);
            const int32_t time = doc.GetTime(r);
            const int length = std::snprintf(line, sizeof line, "%04d-%02d-%02dT%02d:%02d,%u,mg/dL,%u,%s,0\n",
                                             int(date / 10000), int(date / 100 % 100), int(date % 100),
                                             int(time / 100), int(time % 100), unsigned(doc.GetValue(r)),
                                             unsigned(doc.GetEvent(r)), EventNameTable[doc.GetEvent(r)].data());
            text.append(line, size_t(length));
        }
        WriteToNull(text);
    };
    bench::Report("csv export (command, to /dev/null)", "one snprintf a line + fwrite",
                  bench::Measure({}, csvExport, {}, snprintfCsvLines), 1.0);

    // The snapshot itself, which every report and export starts from.
    const auto snapshot = [&] { (void)MakeShownReadings(doc, rows); };
    // Borrows the comma export's baseline as a yardstick, though the work differs, and so sets no
    // goal. The snapshot is dropped at once, so freeing it is timed too.
    bench::Report("snapshot of the list's rows", "one snprintf a record + fwrite",
                  bench::Measure({}, snapshot, {}, snprintfRecords));
    // One prompter serves the document and all the exports, so the count covers every run. Zero
    // only prints this note; the exit code stays 0.
    if (prompter.messages == 0)
        std::printf("(no messages: the exports did not report)\n");
    return 0;
}
