// Any bytes that load as a .kvr file: everything made from the document
// (the snapshot, the statistics and the report, the three exports, the logbook,
// the list's cells and titles, the pane, the title of a download) must not crash and
// must keep the shapes that readers of those texts rely on. Each document
// is shown three ways: its own settings, and each forced choice.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "FuzzShowing.h"
#include "FuzzTarget.h"
#include "document/CommaDelimitedExport.h"
#include "document/DownloadTitle.h"
#include "document/KvrDoc.h"
#include "document/Logbook.h"
#include "document/PlainCsvExport.h"
#include "document/ReadingLine.h"
#include "document/ShownReadings.h"
#include "document/ShownValueText.h"
#include "document/Statistics.h"
#include "document/TextExport.h"
#include "framework/DocumentFile.h"
#include "model/EventNames.h"
#include "model/MeterLanguages.h"
#include "print/LogbookPages.h"
#include "views/ReadingColumns.h"
#include "views/StatisticsPaneTexts.h"

namespace {
// Cells are made for this many readings; the other checks take them all.
constexpr size_t CellReadings = 64;

// A reading the meter could have sent: every piece of its line then has
// its fixed width.
bool InMeterRange(const ShownReadings& shown, const ShownReading& r)
{
    return r.Number < 999 && r.Date >= 10000000 && r.Date <= 99999999 && r.Time >= 0 && r.Time <= 2359 &&
           r.Time % 100 < 60 && r.Value <= 999 && r.DayOfWeek < DaysPerWeek && r.Event < 100 &&
           shown.MeterLanguage >= 0 && shown.MeterLanguage < MeterLanguageCount;
}

void CheckReadingLine(const ShownReadings& shown, const ShownReading& reading)
{
    char line[ReadingLineRoom];
    const std::string_view text(line, size_t(WriteReadingLine(line, shown, reading) - line));
    const std::string_view name = EventName(reading.Event);
    FuzzCheck(text.size() >= name.size() && text.substr(text.size() - name.size()) == name);
    FuzzCheck((text.find("HIGH") != std::string_view::npos) == reading.OverRange);
    if (!InMeterRange(shown, reading))
        return;
    // Number 9, day 6, date 13, time 11, value 10 or 11, event code 6.
    const size_t nameStart = shown.Shown.Unit == GlucoseUnit::MgdL ? 55 : 56;
    FuzzCheck(text.size() == nameStart + name.size());
    FuzzCheck(text.substr(nameStart - 4, 4) == " )  ");
}

void CheckStatistics(const ShownReadings& shown)
{
    const StatisticsOutcome outcome = ComputeStatistics(shown);
    const StatisticsResult& r = outcome.Result;
    FuzzCheck(!std::isnan(r.Mean) && !std::isnan(r.StdDev) && !std::isnan(r.CoefVar) && r.StdDev >= 0);
    if (!shown.Readings.empty()) {
        FuzzCheck(r.Min <= r.Max);
        FuzzCheck(!outcome.MedianComputed || (r.Min <= r.Median && r.Median <= r.Max));
    }
    FuzzCheck(!outcome.MinOverRange || outcome.MaxOverRange);
    for (int n = 0; n < StatisticsLineCount; ++n) {
        const QString line = FormatStatisticsLine(shown, n, r);
        const bool empty = n == 1 || n == 4 || n == 8 || n == 12 || n == 18;
        FuzzCheck(line.isEmpty() == empty);
    }
    const StatisticsPaneTexts pane = MakeStatisticsPaneTexts(uint32_t(shown.Readings.size()), outcome);
    FuzzCheck(pane.SetSize == (shown.Readings.empty() ? QString() : QString::number(shown.Readings.size())));
}

void CheckExports(const ShownReadings& shown, const CKvrDoc& document)
{
    // One record per reading, each "\r\n[...]" with six fields and no blank.
    const QByteArray comma = BuildCommaDelimitedExport(document, CommaExportOrder::OldestFirst);
    const QList<QByteArray> records = comma.split('\n');
    FuzzCheck(comma.isEmpty() ? shown.Readings.empty() : size_t(records.size()) == shown.Readings.size() + 1);
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QByteArray record = i + 1 < records.size() ? records[i].chopped(1) : records[i];
        FuzzCheck(records[i - 1].endsWith('\r'));
        FuzzCheck(record.startsWith('[') && record.endsWith(']') && record.count(',') == 5 && !record.contains(' '));
    }
    FuzzCheck(BuildCommaDelimitedExport(shown).size() == comma.size());

    // The header and one line per reading, each of six fields and ended by a
    // line feed alone; none of our fields ever needs quotes.
    const QByteArray csv = BuildPlainCsvExport(document);
    const QList<QByteArray> lines = csv.split('\n');
    FuzzCheck(csv.endsWith('\n') && size_t(lines.size()) == shown.Readings.size() + 2);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        FuzzCheck(lines[i].count(',') == 5 && !lines[i].contains('"') && !lines[i].contains('\r'));
    FuzzCheck(BuildPlainCsvExport(shown).size() == csv.size());

    // The report, the empty line and the header, the dashes, one line per
    // reading, each ended by CR LF; a serial number may hold line breaks of
    // its own, CR LF or a lone LF.
    const StatisticsResult figures = ComputeStatistics(shown).Result;
    const QByteArray text = BuildTextExport(shown, figures);
    const QString serialLine = FormatStatisticsLine(shown, 0, figures);
    const auto ownBreaks = size_t(serialLine.count(u'\n'));
    const auto ownCrLfs = size_t(serialLine.count(QStringLiteral("\r\n")));
    const size_t lineCount = size_t(StatisticsLineCount) + 3 + shown.Readings.size();
    FuzzCheck(text.endsWith("\r\n"));
    FuzzCheck(size_t(text.count("\r\n")) == lineCount + ownCrLfs);
    FuzzCheck(size_t(text.count('\n')) == lineCount + ownBreaks);
}

void CheckLogbook(const ShownReadings& shown)
{
    // Every reading in one cell of its day; a day has a line for each
    // reading of its fullest column, and lines of readings the meter could
    // have sent keep the columns: a delimiter after each of the first five
    // cells, the Other cell or nothing after the last.
    const LogbookRanges ranges{{{630, 830}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};
    const LogbookText logbook = MakeLogbookText(shown, ComputeStatistics(shown).Result, ranges, '\\');
    const std::vector<LogbookDay> days = LogbookDays(shown);
    FuzzCheck(days.size() == logbook.Days.size());
    size_t placed = 0;
    size_t dayLines = 0;
    for (size_t d = 0; d < days.size(); ++d) {
        const std::vector<std::string>& lines = logbook.Days[d];
        FuzzCheck(days[d].Count > 0 && !lines.empty() && lines.size() <= days[d].Count);
        placed += days[d].Count;
        dayLines += lines.size() + 1;
        bool inRange = true;
        for (size_t i = days[d].First; i < days[d].First + days[d].Count; ++i)
            inRange = inRange && InMeterRange(shown, shown.Readings[i]);
        for (const std::string& line : lines) {
            if (!inRange)
                continue;
            FuzzCheck(line.size() == 65 || line.size() == 77);
            for (size_t k = 0; k < 5; ++k)
                FuzzCheck(line[k * 13 + 12] == '\\');
        }
    }
    FuzzCheck(placed == shown.Readings.size());
    // The serial number is written as it came, its own line breaks (CR LF or
    // a lone LF) and all.
    const QByteArray bytes = BuildLogbookExport(logbook);
    const QByteArrayView serialLine(logbook.Statistics[0]);
    const auto ownBreaks = size_t(serialLine.count('\n'));
    const auto ownCrLfs = size_t(serialLine.count("\r\n"));
    FuzzCheck(size_t(bytes.count("\r\n")) == size_t(StatisticsLineCount) + 3 + dayLines + ownCrLfs);
    FuzzCheck(size_t(bytes.count('\n')) == size_t(StatisticsLineCount) + 3 + dayLines + ownBreaks);
    FuzzCheck(LogbookPrintLines(logbook).size() == size_t(LogbookFirstDayLineNumber) + dayLines);
}

void CheckListAndTitle(const ShownReadings& shown, const CKvrDoc& document)
{
    for (int column = 0; column < ReadingColumnCount; ++column)
        (void)ReadingColumnTitle(document, column);
    for (size_t i = 0; i < shown.Readings.size() && i < CellReadings; ++i) {
        const ShownReading& reading = shown.Readings[i];
        for (int column = 0; column < ReadingColumnCount; ++column)
            (void)ReadingCellText(shown, reading, column);
        const QString value = ReadingCellText(shown, reading, 6);
        FuzzCheck(value.endsWith(QStringLiteral("HIGH")) == reading.OverRange);
        FuzzCheck(ReadingCellText(document, 6, reading.Number) == value);
        CheckReadingLine(shown, reading);
    }
    const QString title = ComposeDownloadTitle(shown.SerialNumber, shown.MeterDate, shown.Shown.Order,
                                               shown.MeterTime, shown.Shown.Clock);
    FuzzCheck(!title.contains(u' ') && !title.contains(u':'));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Showing showings[] = {Showing(0), Showing(1), Showing(2)};
    for (Showing& showing : showings) {
        CKvrDoc document(showing.settings, showing.prompter);
        if (!LoadDocumentBytes(document, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))).Ok())
            return 0;
        const ShownReadings shown = MakeShownReadings(document);
        FuzzCheck(shown.Readings.size() == document.GetReadingCount());
        CheckStatistics(shown);
        CheckExports(shown, document);
        CheckLogbook(shown);
        CheckListAndTitle(shown, document);
        // The list's rows in another order give the same figures but for rounding
        // of the sums; the median is the same element.
        std::vector<ReadingIndex> reversed(document.GetReadingCount());
        for (ReadingIndex r = 0; r < reversed.size(); ++r)
            reversed[r] = ReadingIndex(reversed.size() - 1 - r);
        const StatisticsOutcome backwards = ComputeStatistics(MakeShownReadings(document, reversed));
        const StatisticsOutcome forwards = ComputeStatistics(shown);
        FuzzCheck(backwards.Result.Median == forwards.Result.Median && backwards.Result.Min == forwards.Result.Min &&
                  backwards.Result.Max == forwards.Result.Max);
        FuzzCheck(ComputeStatistics(document, StatisticsMode::AllReadings).Result.Mean == forwards.Result.Mean);
    }
    return 0;
}
