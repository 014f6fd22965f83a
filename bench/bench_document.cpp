// A readings document of 100,000 readings: opening its file, the statistics
// report (what `kvr stats` does), and both exports, each against the
// plainest way of doing the same work in the same run (bench/BenchTiming.h).
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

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
constexpr uint32_t ReadingCount = 100000;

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
    QString ChooseFileToSave(const QString&, const QString&, const QList<FileFilter>&, const QString&) override { return m_path; }

private:
    QString m_path;
};

// Readings of a meter's kind, one in a hundred over range (stored as 0).
void FillDocument(CKvrDoc& doc)
{
    std::mt19937 random(7);
    doc.AllocateRecords(ReadingCount);
    for (uint32_t i = 0; i < ReadingCount; ++i) {
        const int32_t date = 19900101 + int32_t(random() % 30) * 10000 + int32_t(random() % 12) * 100 +
                             int32_t(random() % 28);
        const uint32_t value = random() % 100 == 0 ? 0 : 40 + random() % 500;
        doc.AddReading(uint8_t(random() % 7), date, int32_t(random() % 24) * 100 + int32_t(random() % 60), value,
                       uint8_t(random() % 16));
    }
    doc.SetSerialNumber(QStringLiteral("S12345678"));
    doc.SetMeterDate(20000315);
    doc.SetMeterTime(1135);
    doc.SetComputerDate(20000315);
    doc.SetComputerTime(1140);
    doc.SetStorageUnit(1);
    doc.SetDisplayUnit(1);
    doc.SetDateOrder(1);
    doc.SetClockFormat(1);
    doc.SetTargets({80, 120}, {44, 66});
}

// What cat does: the file's bytes in blocks, written to /dev/null.
void Cat(const char* path)
{
    std::FILE* in = std::fopen(path, "rb");
    std::FILE* out = std::fopen("/dev/null", "wb");
    static char block[128 * 1024];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0)
        std::fwrite(block, 1, got, out);
    std::fclose(out);
    std::fclose(in);
}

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
    QTemporaryDir dir;
    ProfileStore store(dir.filePath("KVR.INI"));
    CountingPrompter prompter;
    SettingsCache settings(store, prompter);
    CKvrDoc doc(settings, prompter);
    FillDocument(doc);
    const QString file = dir.filePath("readings.kvr");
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
        opened = std::make_unique<CKvrDoc>(settings, prompter);
        LoadDocumentFile(*opened, file);
    };
    const auto cat = [&] { Cat(filePath.constData()); };
    bench::Report("open the file", "cat of the file to /dev/null", bench::Measure({}, open, {}, cat));
    const auto stats = [&] {
        open();
        const StatisticsResult result = ComputeStatistics(*opened, StatisticsMode::AllReadings).Result;
        QString report;
        for (int n = 0; n < StatisticsLineCount; ++n)
            report += FormatStatisticsLine(*opened, n, result) + u'\n';
        WriteToNull(report.toStdString());
    };
    bench::Report("kvr stats (open + report)", "cat of the file to /dev/null", bench::Measure({}, stats, {}, cat), 20);

    // The exports as their commands run them, to /dev/null, against one
    // snprintf a line (or record) and one fwrite of it all.
    FixedChooser toNull(QStringLiteral("/dev/null"));
    std::vector<ReadingIndex> rows(doc.GetReadingCount());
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
            const int length = std::snprintf(
                line, sizeof line, "%3u      %s   %02d-%02d-%d   AM %2d:%02d   %3u.0     %2u )  %s\r\n", r + 1,
                DayNameTable[doc.GetDayOfWeek(r)].data(), int(date / 100 % 100), int(date % 100), int(date / 10000),
                int(doc.GetTime(r) / 100), int(doc.GetTime(r) % 100), unsigned(value), unsigned(doc.GetEvent(r)),
                EventNameTable[doc.GetEvent(r)].data());
            text.append(line, size_t(length));
        }
        WriteToNull(text);
    };
    bench::Report("text export (command, to /dev/null)", "one snprintf a line + fwrite",
                  bench::Measure({}, textExport, {}, snprintfLines), 1.5);

    const auto commaExport = [&] { RunCommaDelimitedExport(doc, CommaExportOrder::OldestFirst, toNull, prompter); };
    const auto snprintfRecords = [&] {
        std::string text;
        text.reserve(size_t(ReadingCount) * 32);
        char record[96];
        for (uint32_t i = 0; i < ReadingCount; ++i) {
            const ReadingIndex r = ReadingCount - 1 - i;
            const int length = std::snprintf(record, sizeof record, "\r\n[%d,%ld,%04d,%03u.0,0,%02d]",
                                             int(doc.GetDayOfWeek(r)), long(doc.GetDate(r)), int(doc.GetTime(r)),
                                             unsigned(doc.GetValue(r)), int(doc.GetEvent(r)));
            text.append(record, size_t(length));
        }
        WriteToNull(text);
    };
    bench::Report("comma export (command, to /dev/null)", "one snprintf a record + fwrite",
                  bench::Measure({}, commaExport, {}, snprintfRecords), 1.0);

    // The snapshot itself, which every report and export starts from.
    const auto snapshot = [&] { (void)MakeShownReadings(doc, rows); };
    bench::Report("snapshot of the list's rows", "one snprintf a record + fwrite",
                  bench::Measure({}, snapshot, {}, snprintfRecords));
    if (prompter.messages == 0)
        std::printf("(no messages: the exports did not report)\n");
    return 0;
}
