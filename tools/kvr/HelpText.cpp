/*
 * Holds the wording of the command line's help and picks the text for a command. The texts are
 * constant raw strings with line breaks and columns set by hand, and the functions at the end wrap
 * them in a QString or build a short line. Nothing here reads the options or the profile, so the
 * texts describe behaviour that lives in the command functions: a change of an option, default,
 * key order or exit status there has to be made here too.
 */
#include "HelpText.h"

namespace {

// The raw string starts right after the opening parenthesis, so the output has no blank first
// line, and it ends with a line feed. Quotes and backslashes stand as typed; only )TEXT" would end
// it early. CommandHelp falls back on this text, so it also has to serve someone who mistyped a
// command name.
const char Overview[] = R"TEXT(Usage: kvr COMMAND [options]

The readings of a blood glucose meter without the windows of Kelvora: a
download from the meter into a .kvr file, and a .kvr file's contents,
statistics and exports on standard output. Shown settings, targets, ports
and the download log come from the profile Kelvora uses
($XDG_CONFIG_HOME/Kelvora/KVR.INI, by default ~/.config/Kelvora/KVR.INI).

Commands:
  download [--port N | --device PATH] [-o FILE] [--capture RAW] [--trace FILE]
           [--history]
                              download the meter's datalog into a .kvr file
                              (and keep it in the readings history)
  dump FILE                   every field of a .kvr file as JSON
  stats FILE [--json]         the 19 lines of the statistics report, or
                              the statistics as one JSON object
  export-csv FILE [--oldest-first | --plain] [-o OUT]
                              the comma-delimited export, or a CSV file
                              with a header line for other programs
  export-text FILE [-o OUT]   the text export, readings in document order
  logbook FILE [-o OUT]       the logbook export, with the profile's time
                              ranges and delimiter
  meter show|set|clear ...    the meter's settings; clearing its memory
  clock show|sync|set ...     the meter's clock beside the computer's
  chart FILE --kind main|target|dow|timerange|xy|stacked [--by ranges|events]
        [-o FILE.kvg]
                              a chart of all readings of a .kvr file
  render FILE.kvg -o OUT.png|OUT.svg|OUT.pdf [--size WxH]
                              a .kvg file's chart as a picture
  dump FILE.kvg               every field of a .kvg file as JSON
  print FILE -o OUT.pdf [--selected-none | --logbook]
                              the printed readings report, or the
                              logbook's printed pages, as a PDF file
  summary FILE -o OUT.pdf [--from YYYY-MM-DD] [--to YYYY-MM-DD]
                              the one-page summary of a .kvr file, as PDF
  summary --history --meter SERIAL -o OUT.pdf [--from ...] [--to ...]
                              the same of the readings history
  history import FILE...      keep .kvr files in the readings history
  history list                the meters the history holds
  history export --meter SERIAL [--from YYYY-MM-DD] [--to YYYY-MM-DD] -o FILE
                              a period of one meter as a .kvr file
  history check | backup FILE the history checked, or copied to FILE

  kvr --history FILE COMMAND  the readings history in FILE for the history
                              commands, download and summary (also
                              KELVORA_HISTORY=FILE; kvr help history)
  kvr COMMAND --help          the help of one command (also kvr help COMMAND)
  kvr --help                  this help
  kvr --version               the version

FILE may be - for standard input, or a pipe. Options with a value may
also be written --option=VALUE; -o OUT also as -oOUT or --output=OUT.
-o - is standard output, where a command writes text (export-csv,
export-text, logbook); ./- names a file called -.

kvr asks no questions: messages go to standard error, labelled "error:"
when the command failed, and a choice the program would ask about is
refused.

Exit status:
  0        success
  1        the download was cancelled (Ctrl+C)
  2        a file could not be read or written, standard output included
           (the reason on standard error)
  4, 5     the meter link could not be made (5: the port did not open)
  10 to 90 the download failed: the value of its result code
           (the program's message for it on standard error)
  64       the command line was not understood
  100      a meter or clock command got no prompt from the meter
  110      ... no whole reply; 120: a reply without any expected word
)TEXT";

// The refusals described here follow RunDownload: the output target, the folders of the file and
// the trace, the history and the capture file are tried in that order before the meter is asked. A
// capture or trace that fails after the download does not stop the document from being saved and
// its path from being printed; the exit status is then 2. The codes 10 to 90 are the negated
// result, so a result of -30 ends with status 30.
const char DownloadHelp[] = R"TEXT(Usage: kvr download [--port N | --device PATH] [-o FILE] [--capture RAW]
                    [--trace FILE]

Downloads the meter's datalog into a new readings document and saves it,
as "New (Meter Download)" does in the program, without its questions: the
download type is Datalog, and the cable is taken to be connected and the
meter to be on. The target ranges of the profile are copied into the
document and the meter's date goes into the download log.

The port:
  --port N        serial port 1 to 4 (COM1 to COM4), through the profile's
                  mapping [Ports] COMn (by default /dev/ttyS0 to /dev/ttyS3)
  --device PATH   a serial device named directly, such as /dev/ttyUSB0
  without either  the port of the profile, [Settings] Port

The file:
  -o FILE         save the document as FILE, replacing a file of that name;
                  a name without an extension gets .kvr (also --output=FILE)
  -o FOLDER       save it in FOLDER under the name it gets without -o
  without -o      the document's title plus .kvr in the current folder,
                  such as (S12345678)[03-15-2000][AM_11+35].kvr; an existing
                  file of that name is never replaced (exit status 2)
  A device, a pipe or a folder that does not exist is refused before the
  meter is asked (exit status 2).
  The saved file's path is printed on standard output.

  --capture RAW   also write every byte received from the meter, in order,
                  to RAW (replaced if it exists): the form a replay of the
                  download reads, so that a failed download can be reported
  --trace FILE    also write a trace of the link to FILE (replaced if it
                  exists), as text: every byte each way with its time in
                  milliseconds, the emptied queues and the waits that gave
                  up; it replays with its timing
  --history       also keep the saved download's readings in the readings
                  history (kvr help history), saying how many were new; a
                  history that is refused is found out before the meter is
                  asked (exit status 2)

While linking and downloading, a progress bar is shown on standard error
when that is a terminal. Ctrl+C cancels, like the link window's Cancel:
nothing is saved and the exit status is 1. A second Ctrl+C ends kvr at once.

Exit status: 0 done; 1 cancelled; 2 the file, RAW or the trace could not be
written; 4 or 5 the link could not be made; 10 to 90 the download failed
(the value of its result code, with the program's message); 64 a usage error.
)TEXT";

// The rule for the stacked chart is carried out in RunChart: --by wins, and without it a setting
// that would ask is turned into time ranges. The name is printed only after the save succeeded, so
// a script that reads a line from standard output has a saved file to go on with.
const char ChartHelp[] = R"TEXT(Usage: kvr chart FILE --kind main|target|dow|timerange|xy|stacked
                 [--by ranges|events] [-o FILE.kvg]

Makes a chart of the readings document FILE as Kelvora's chart commands
make it, and saves it as a graph document. The kinds: main, target, dow
(the average on each day of the week), timerange (the average in each time
range of the day), xy (each reading against its time of day) and stacked
(the readings of each glucose range, grouped). kvr has no readings list,
so the chart takes all readings, whatever the profile's graph display
setting. The target band, the ranges and the shown settings come from the
profile as in the program.

The stacked bar groups its bars by time ranges or by events as the
profile's StackedXAxis setting says, unless --by says which. Where the
setting is to ask, kvr asks nothing and uses time ranges.

Without -o the file is named after the chart's title with .kvg, and an
existing file of that name is left alone; -o names the file, which it
replaces. The saved file's name goes to standard output.

Exit status: 0 done; 2 FILE could not be read or the chart not saved; 64 a
usage error.
)TEXT";

// The suffix is compared in lower case, so OUT.PDF gives a PDF page. At 96 pixels an inch the
// default 800x500 makes a page of about 8.33 by 5.21 inches, and --size changes the page along
// with the drawing.
const char RenderHelp[] = R"TEXT(Usage: kvr render FILE.kvg -o OUT.png|OUT.svg|OUT.pdf [--size WxH]

Draws the chart of the graph document FILE.kvg with the program's own
drawing, without a display, at WIDTHxHEIGHT pixels (800x500 unless --size
says otherwise; a PDF page has that shape at 96 pixels an inch). The kind
of picture follows the suffix of OUT.

Exit status: 0 done; 2 FILE could not be read, its chart not made or OUT not
written; 64 a usage error.
)TEXT";

// Both ends of a period count: with the newest reading on 15 March the default 14 days run from 2
// to 15 March, and --to 20 March alone gives 7 to 20 March. The option --history has two meanings
// by position: before the command it names the file, after it it says that the readings come from
// the history, so the last example needs both.
const char SummaryHelp[] = R"TEXT(Usage: kvr summary FILE -o OUT.pdf [--from YYYY-MM-DD] [--to YYYY-MM-DD]
       kvr summary --history --meter SERIAL -o OUT.pdf [--from YYYY-MM-DD]
                   [--to YYYY-MM-DD]

Makes the one-page summary of the readings document FILE, the page of the
program's "Summary Report...", and writes it to OUT.pdf (replacing it) on
an A4 page. Without --from and --to the summary covers the 14 days that end
on the day of the newest reading; --from alone runs to that day, --to alone
takes the 14 days that end on it. The units and the time ranges of the day
come from the profile as in the program.

With --history the readings come from the readings history instead of a
file: those of the meter SERIAL that kvr history export gives for the same
--from and --to, so the page is the one of that export's summary. The
history is chosen as for kvr history (kvr help history): kvr --history
HISTORY summary --history ... reads HISTORY.

Exit status: 0 done; 2 FILE or the history could not be read, has no
readings, or OUT.pdf could not be written; 64 a usage error (a day that is
no date, --from after --to, no -o OUT.pdf, --meter without --history).
)TEXT";

// The key lists must stay in step with the Add calls in DocumentToJson and GraphToJson; a field
// added there belongs at the same place here. Values are given as stored, not as shown: 5.5 mmol/L
// is 55 in a document with StorageUnit 0.
const char DumpHelp[] = R"TEXT(Usage: kvr dump FILE

Prints every field of the readings document FILE as one JSON object, texts
as UTF-8, keys in this order: DocFormatNumber, DownloadType, ReadingCount,
MeterDate, MeterTime, ComputerDate, ComputerTime, ExtendedEvents, FirstName,
LastName, Comments, SerialNumber, TargetMgdl ([low, high]), TargetMmol
([low, high], tenths of mmol/L), MeterLanguage, StorageUnit, DateOrder,
ClockFormat, DisplayUnit, HighCount, SuspectCount, CheckStripCount,
ControlCount and Readings: one [DayOfWeek, Date, Time, Value, Event] per
reading, reading 0 (the newest) first. Dates are YYYYMMDD, times HHMM on the
24-hour clock, values in the document's StorageUnit (1 mg/dL, 0 mmol/L in
tenths), as stored.

A graph document (.kvg) gives its fields instead, keys = field names:
DocFormatNumber, UseSelection, ChartKind, ChartedCount, TargetLow,
TargetHigh, FirstName, LastName, ReservedText, SerialNumber, MeterDate,
ShownDateOrder, ShownClockFormat, ShownUnit, YValues, MeterLanguage,
DayCounts, RangeCounts, TimeRanges, XValues, FirstDate, LastDate, ByEvents,
GroupCount, GlucoseRanges and TargetCounts.

Exit status: 0 done; 2 FILE could not be read; 64 a usage error.
)TEXT";

// The keys follow StatisticsToJson. The counts are linked: readingsDownloaded is readingCount plus
// checkStripCount plus controlSolutionCount, so 90, 4 and 6 give 100, while overRangeCount and
// suspectCount stay out of that sum. A null figure is not a 0, so a program that reads this has to
// expect either a number or null.
const char StatsHelp[] = R"TEXT(Usage: kvr stats FILE [--json]

Prints the 19 lines of the statistics report of the readings document FILE,
made with all of its readings, each ended by a line feed, as UTF-8. Dates,
times and values are shown as the profile's document display settings say.

  --json          the same statistics as one JSON object, for other
                  programs, keys in this order:
                    serialNumber, computerClock and meterClock (local
                    YYYY-MM-DDTHH:MM, null when the document has none),
                    readingsDownloaded, checkStripCount,
                    controlSolutionCount, readingCount (the readings used),
                    overRangeCount (readings over the meter's range),
                    suspectCount, unit ("mg/dL" or "mmol/L", the shown
                    unit of every figure), meterLimit (600 or 33.3),
                    minimum, maximum, mean, median, standardDeviation,
                    coefficientOfVariation (percent), and
                    minimumIsOverRange, maximumIsOverRange and
                    medianIsOverRange (true where that figure is a reading
                    over the meter's range)
                  Figures are numbers; over-range readings count at the
                  meter's limit, as in the report. Without readings the
                  figures and their marks are null.

Exit status: 0 done; 2 FILE could not be read; 64 a usage error.
)TEXT";

// The two forms place line ends differently. By default they come before each record, so the
// output begins with one and has none after the last record; with --plain they follow each line,
// so 3 readings give 4 lines with the header. --plain is already oldest first, which is why
// --oldest-first is an alternative to it and not an addition.
const char ExportCsvHelp[] = R"TEXT(Usage: kvr export-csv FILE [--oldest-first | --plain] [-o OUT]

Writes the comma-delimited export of the readings document FILE, exactly the
bytes of the program's export file: one record per reading, each after a
carriage return and line feed, such as [2,19990413,0930,120.0,0,02].

  --oldest-first  the last reading of the document first (newest first
                  without it)
  --plain         instead, the CSV file of "Export To CSV...", which
                  spreadsheets and other programs read without help: UTF-8,
                  quoted as RFC 4180 says, a line feed after every line; a
                  header line, then one reading a line, the oldest first:
                    date_time,value,unit,event_code,event_name,over_range
                    2000-03-15T09:05,5.5,mmol/L,1,Fasting,0
                  date_time is local time; value is in the shown unit (whole
                  mg/dL, or mmol/L with one decimal); a reading over the
                  meter's range has the meter's limit (600 or 33.3) and
                  over_range 1, every other reading over_range 0
  -o OUT          write to OUT, replacing it, instead of standard output
                  (-o - is standard output)

Exit status: 0 done; 2 FILE could not be read or OUT not written; 64 a
usage error.
)TEXT";

// The report is the one kvr stats prints, but in the export file's form: 8-bit text with carriage
// return and line feed, where stats gives UTF-8 with a line feed alone. The two outputs therefore
// do not compare byte for byte.
const char ExportTextHelp[] = R"TEXT(Usage: kvr export-text FILE [-o OUT]

Writes the text export of the readings document FILE, exactly the bytes of
the program's export file (8-bit text, carriage return and line feed): the
statistics report, the column header and one line per reading, in document
order (reading 0, the newest, first).

  -o OUT          write to OUT, replacing it, instead of standard output
                  (-o - is standard output)

Exit status: 0 done; 2 FILE could not be read or OUT not written; 64 a
usage error.
)TEXT";

// The output depends on the profile as well as on FILE: once the time ranges or the delimiter
// change there, the same document gives another logbook. Readings outside the four named ranges
// are not dropped but go to a column of their own, which makes five columns of readings.
const char LogbookHelp[] = R"TEXT(Usage: kvr logbook FILE [-o OUT]

Writes the logbook export of the readings document FILE, exactly the bytes
of the program's logbook file (8-bit text, carriage return and line feed):
the statistics report, then one block of lines per day with a column for
each time range (Breakfast, Lunch, Dinner, Bedtime) and one for the other
readings. The time ranges and the delimiter between the columns are the
ones the profile holds ([LogBookRanges] Range0 to Range7, [Settings]
Delimiter), as the Log Book/Time Ranges dialog last saved them; kvr shows
no dialog.

  -o OUT          write to OUT, replacing it, instead of standard output
                  (-o - is standard output)

Exit status: 0 done; 2 FILE could not be read or OUT not written; 64 a
usage error.
)TEXT";

// An empty selection is a state of the program's list, and kvr has no list, so --selected-none has
// to ask for that printout by name. Paper, margins and font are stated because they decide how
// many lines a page holds and so where the pages break.
const char PrintHelp[] = R"TEXT(Usage: kvr print FILE -o OUT.pdf [--selected-none | --logbook]

Prints the readings document FILE as Print does in the program, into the
PDF file OUT.pdf (replaced if it exists; written whole, so a failed write
leaves an older file as it was): on every page the title and the page
number, on the first page the statistics report of all readings and the
column header, then one line per reading in document order (reading 0, the
newest, first), on A4 paper with 15 mm margins in 10-point Courier New.
Dates, times and values are shown as the profile's document display
settings say.

  -o OUT.pdf       the PDF file to write
  --selected-none  print the selected readings, as the program does when
                   nothing is selected in its list: the page header, the
                   statistics report and the column header alone
  --logbook        print the logbook instead, page for page as the
                   program's Log Book Format > Print... prints it, with the
                   time ranges and the delimiter the profile holds

kvr has no readings list, so the profile's print choice is not used: the
report takes all readings unless --selected-none is given.

Exit status: 0 done; 2 FILE could not be read or OUT not written; 64 a
usage error.
)TEXT";

// --yes stands in for a question: ConsolePrompter answers No to whatever it is asked, so consent
// to erase has to come from the command line. The codes 100, 110 and 120 lie above the 10 to 90 of
// a failed download, so a script can tell the two kinds of failure apart.
const char MeterHelp[] = R"TEXT(Usage: kvr meter show [SETTING|all] [--port N | --device PATH]
       kvr meter set SETTING VALUE [--port N | --device PATH]
       kvr meter clear --yes [--port N | --device PATH]

Shows or changes the meter's settings, or erases its memory, as the
program's Options menu does, one command over a fresh link each. kvr asks
nothing: the cable is taken to be connected and the meter to be on.

  show [SETTING]  one setting as "name: value"; all (or none named): every
                  setting, one a line, in this order
  set SETTING VALUE
                  change one, and show what the meter then reports:
                    code 1..16, beeper on|off, time-format 12h|24h,
                    date-format mdy|dmy, units mgdl|mmol,
                    punctuation point|comma,
                    language English|Spanish|...|British
  clear --yes     erase the meter's memory
  --port N        serial port 1 to 4 (COM1 to COM4), through the profile's
                  mapping [Ports] COMn
  --device PATH   a serial device named directly, such as /dev/ttyUSB0
  without either  the port of the profile, [Settings] Port

Exit status: 0 done; 4 or 5 the link could not be made; 100 the meter did
not answer; 110 its reply did not come in full; 120 a reply without any
expected word; 1 cancelled (Ctrl+C); 64 a usage error.
)TEXT";

// The time for set holds a space, so it is shown in quotes to reach the tool as one argument. All
// three forms end by showing both clocks, so a script can read their output in the same way.
const char ClockHelp[] = R"TEXT(Usage: kvr clock show|sync [--port N | --device PATH]
       kvr clock set "YYYY-MM-DD HH:MM:SS" [--port N | --device PATH]

Shows the meter's clock beside the computer's, as the program's Options
menu does, after setting it when asked: sync sets it to the computer's
clock, set to the time given (the meter keeps the years 1980 to 2079).
--port and --device choose the port as for kvr meter.

Exit status: 0 done; 4 or 5 the link could not be made; 100 the meter did
not answer; 110 its reply did not come in full; 120 a reply without any
expected word; 1 cancelled (Ctrl+C); 64 a usage error.
)TEXT";

// Duplicates are judged between downloads, not within one: a file of 100 readings, 80 of them held
// from an earlier download, is reported as "20 new, 80 already in the history", while two alike
// readings of a single download both stay. Import treats errors in two ways: an unreadable file is
// passed over and shows in the exit status at the end, but a failed write ends the run, with the
// files before it kept.
const char HistoryHelp[] = R"TEXT(Usage: kvr history import FILE...
       kvr history list
       kvr history export --meter SERIAL [--from YYYY-MM-DD] [--to YYYY-MM-DD]
                          -o FILE
       kvr history check
       kvr history backup FILE
       kvr --history HISTORY history ...

The readings history keeps every download once, across meters and years,
in one SQLite file: a reading that overlapping downloads both hold is kept
once; alike readings of one download (two in one minute) are all kept.

The history used is HISTORY when kvr --history HISTORY stands before the
command, else the file KELVORA_HISTORY names, else
$XDG_DATA_HOME/Kelvora/history.sqlite (by default
~/.local/share/Kelvora/history.sqlite). It is made, readable by its owner
only, by the first import. kvr --history also goes with download --history
and summary --history.

  import FILE...  keeps the readings of each .kvr file (- for standard
                  input) and prints a line for each: "FILE: N new, M already
                  in the history". A file that cannot be read, or has no
                  serial number, is said and the others go on (exit status 2
                  at the end); a failed write of the history stops the
                  import and leaves the history as it was before that file.
  list            the meters: serial number, readings, the first and the
                  last reading's date, and downloads
  export          the readings of the meter SERIAL from --from to --to
                  (both days included; either left open without it) as a
                  readings document, newest first, with the serial number,
                  language and units of the newest of their downloads and
                  the four counts summed over them. -o FILE replaces FILE (a
                  name without an extension gets .kvr); -o FOLDER saves it
                  there under its title. The saved file's path is printed.
                  A period that holds readings in both units is converted
                  to the newer unit, with a warning.
  check           SQLite's check of every page and index of the history
  backup FILE     a consistent copy of the history into FILE (replaced
                  once the copy is whole), also while others use it

list, export, check and backup never write the history. A file that is
not a history, is damaged or was written by a newer version of Kelvora is
refused with its reason and left as it is; nothing is written.

Exit status: 0 done; 2 the history or a file could not be read or
written (the reason on standard error); 64 a usage error.
)TEXT";

} // namespace

QString OverviewHelp()
{
    // fromUtf8 reads up to the null that ends the literal. The text brings its own closing line
    // feed, so printing it needs no further one.
    return QString::fromUtf8(Overview);
}

// Maps a command name to its text in exact case: "dump" finds its text, "Dump" does not. A new
// command needs a branch here and an entry in the general text; without the branch its help is the
// general one.
QString CommandHelp(const QString& command)
{
    if (command == QLatin1String("download"))
        return QString::fromUtf8(DownloadHelp);
    if (command == QLatin1String("chart"))
        return QString::fromUtf8(ChartHelp);
    if (command == QLatin1String("render"))
        return QString::fromUtf8(RenderHelp);
    // One text for both kinds of file, since dump takes .kvr and .kvg alike.
    if (command == QLatin1String("dump"))
        return QString::fromUtf8(DumpHelp);
    if (command == QLatin1String("summary"))
        return QString::fromUtf8(SummaryHelp);
    if (command == QLatin1String("stats"))
        return QString::fromUtf8(StatsHelp);
    if (command == QLatin1String("export-csv"))
        return QString::fromUtf8(ExportCsvHelp);
    if (command == QLatin1String("export-text"))
        return QString::fromUtf8(ExportTextHelp);
    if (command == QLatin1String("logbook"))
        return QString::fromUtf8(LogbookHelp);
    if (command == QLatin1String("print"))
        return QString::fromUtf8(PrintHelp);
    if (command == QLatin1String("meter"))
        return QString::fromUtf8(MeterHelp);
    if (command == QLatin1String("clock"))
        return QString::fromUtf8(ClockHelp);
    // A prefix test, unlike the whole-name tests above, so that a name with its subcommand, such
    // as "history import", finds the shared text as plain "history" does.
    if (command.startsWith(QLatin1String("history")))
        return QString::fromUtf8(HistoryHelp);
    // Unknown names and an empty one end here, so the caller gets a text to print in either case
    // and has no error to handle.
    return OverviewHelp();
}

QString VersionText()
{
    // KVR_VERSION has to be a macro that expands to a string literal, because the compiler joins
    // it with its two neighbours; a bare number would not compile. With "1.2" the line ends in 1.2
    // and a line feed.
    return QStringLiteral("kvr (Kelvora) " KVR_VERSION "\n");
}

// Gives one sentence without a line feed, unlike the help and version texts, so whoever prints it
// ends the line.
QString UsageHint(const QString& command)
{
    // Without a name the form below would read 'kvr  --help' with two spaces, so the hint points
    // to the general help instead.
    if (command.isEmpty())
        return QStringLiteral("Try 'kvr --help'.");
    // For stats this gives Try 'kvr stats --help'. A single arg call does not search the name it
    // inserts, so a mistyped name that holds %1 is shown as typed.
    return QStringLiteral("Try 'kvr %1 --help'.").arg(command);
}
