#pragma once
#include <cstdint>
#include <optional>

#include <QSize>
#include <QString>
#include <QStringList>

#include "meter/protocol/MeterClock.h"

// What one run of kvr is asked to do.
enum class ToolCommand {
    Help,
    Version,
    Download,
    Dump,
    Stats,
    ExportCsv,
    ExportText,
    Chart,
    Render,
    Logbook,
    Print,
    Summary,
    Meter,
    Clock,
    HistoryImport,
    HistoryList,
    HistoryExport,
    HistoryCheck,
    HistoryBackup
};

// kvr meter and kvr clock: the one command they send, checked before any
// port is opened.
struct MeterAction {
    enum class Kind { ShowSettings, SetSetting, ClearMemory, ShowClock, SyncClock, SetClock };
    Kind kind = Kind::ShowSettings;
    int setting = -1;        // the index into MeterSettings(); -1: every setting (show)
    char value = '?';        // the value character to set
    ClockDialogValues clock; // SetClock: the time to set
};

struct ToolRequest {
    ToolCommand command = ToolCommand::Help;
    // With Help: the command whose help is wanted; empty for the overview.
    QString helpTopic;
    QString file;      // the .kvr (or .kvg) file of dump, stats, the exports, chart, render and print;
                       // the backup of history backup
    QStringList files; // history import: the .kvr files, in order
    QString output;  // -o; empty: the default (standard output, or the title for download)
    QString capture; // --capture
    QString trace;   // --trace
    QString device;  // --device
    int port = 0;    // --port 1 to 4; 0: Settings/Port
    bool oldestFirst = false;     // export-csv
    bool plain = false;           // export-csv: --plain, the headed CSV
    bool json = false;            // stats: --json
    bool selectedNone = false;    // print: the selected readings, of which there are none
    bool logbook = false;         // print: --logbook, the logbook's pages
    bool yes = false;             // meter clear: --yes
    int chartKind = 0;            // chart: --kind, 5 main to 10 stacked bar
    std::optional<bool> byEvents; // chart: --by, true for events
    QSize size{800, 500}; // render: --size
    int32_t fromDate = 0; // summary, history export: --from as YYYYMMDD; 0: the default period's
    int32_t toDate = 0;   // summary, history export: --to
    QString historyFile;  // kvr --history FILE; empty: DefaultHistoryPath()
    bool history = false; // download, summary: --history
    QString meterSerial;  // summary --history, history export: --meter
    MeterAction meter;    // meter and clock
};

struct ParsedArguments {
    bool ok = false;
    ToolRequest request;
    // When not ok: what is wrong, and the command it concerns (for the hint).
    QString error;
    QString command;
};

// `arguments` without the program's own name. Every command's options are
// read by the one scanner, so that each is spelled, checked and refused alike.
ParsedArguments ParseToolArguments(const QStringList& arguments);
