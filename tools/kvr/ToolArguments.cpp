/*
 * Turns the words of a kvr command line into one checked ToolRequest, or into an error text with
 * the command it concerns. Two tables drive it: one gives each option its bit and, for a plain
 * switch, the request field it sets; the other gives each command the options, operands and kind
 * of output it accepts. A single scan reads options and operands, then the options are checked
 * against each other, and only then are the operands judged. The first problem found ends the
 * parse, so this order also decides which message the user sees.
 */
#include "ToolArguments.h"

#include <optional>

#include <QDate>
#include <QFileInfo>

#include "MeterTool.h"
#include "framework/Text.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartKindTable.h"

namespace {

// 0 for a name that is no kind.
int ChartKindNamed(const QString& name)
{
    for (const ChartKindRow& k : ChartKindTable()) {
        if (name == QLatin1String(k.ToolName))
            return k.Kind;
    }
    return 0;
}

// Every option of every command, each a bit of the commands' option sets.
enum Option : uint32_t {
    // The values must stay distinct single bits, since they are combined into each command's set
    // of accepted options and into the scanner's record of options already seen.
    Output = 1u << 0,
    Port = 1u << 1,
    Device = 1u << 2,
    Capture = 1u << 3,
    Trace = 1u << 4,
    OldestFirst = 1u << 5,
    Plain = 1u << 6,
    Json = 1u << 7,
    SelectedNone = 1u << 8,
    Logbook = 1u << 9,
    Yes = 1u << 10,
    Kind = 1u << 11,
    By = 1u << 12,
    Size = 1u << 13,
    From = 1u << 14,
    To = 1u << 15,
    History = 1u << 16,
    Meter = 1u << 17,
};

// The flag decides how the scanner treats an option: with a member pointer it sets that field to
// true and refuses a value; with null it demands a value and hands it to TakeValue.
struct OptionRow {
    const char* name; // the canonical spelling
    Option option;
    bool ToolRequest::*flag; // an option without a value: the flag it sets
};

// Only canonical spellings stand here. --output has no row because SplitOption turns it into -o
// before the lookup.
constexpr OptionRow Options[] = {
    {"-o", Output, nullptr},
    {"--port", Port, nullptr},
    {"--device", Device, nullptr},
    {"--capture", Capture, nullptr},
    {"--trace", Trace, nullptr},
    {"--oldest-first", OldestFirst, &ToolRequest::oldestFirst},
    {"--plain", Plain, &ToolRequest::plain},
    {"--json", Json, &ToolRequest::json},
    {"--selected-none", SelectedNone, &ToolRequest::selectedNone},
    {"--logbook", Logbook, &ToolRequest::logbook},
    {"--yes", Yes, &ToolRequest::yes},
    {"--kind", Kind, nullptr},
    {"--by", By, nullptr},
    {"--size", Size, nullptr},
    {"--from", From, nullptr},
    {"--to", To, nullptr},
    {"--history", History, &ToolRequest::history},
    {"--meter", Meter, nullptr},
};

const OptionRow* FindOption(const QString& name)
{
    for (const OptionRow& row : Options) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

// What follows a command's options.
enum class Operands { None, OneFile, Files, Words };

// Where -o goes: nowhere (no -o); text, which "-" or no -o sends to standard
// output; or a file of its own, which standard output is not.
enum class OutputKind { None, Text, File };

// One command's grammar. An option whose bit is not in `options` is refused as unknown for that
// command, and `operands` picks the branch that judges the remaining words.
struct CommandRow {
    const char* name;
    ToolCommand command;
    uint32_t options;
    Operands operands;
    OutputKind output;
};

constexpr uint32_t PortOptions = Port | Device;

// The one row that does not tell the whole story is summary: it takes one file, but none with
// --history, which ParseToolArguments handles apart after its switch on the operands.
constexpr CommandRow Commands[] = {
    {"download", ToolCommand::Download, Output | PortOptions | Capture | Trace | History, Operands::None,
     OutputKind::File},
    {"dump", ToolCommand::Dump, 0, Operands::OneFile, OutputKind::None},
    {"stats", ToolCommand::Stats, Json, Operands::OneFile, OutputKind::None},
    {"export-csv", ToolCommand::ExportCsv, Output | OldestFirst | Plain, Operands::OneFile, OutputKind::Text},
    {"export-text", ToolCommand::ExportText, Output, Operands::OneFile, OutputKind::Text},
    {"chart", ToolCommand::Chart, Output | Kind | By, Operands::OneFile, OutputKind::File},
    {"render", ToolCommand::Render, Output | Size, Operands::OneFile, OutputKind::File},
    {"logbook", ToolCommand::Logbook, Output, Operands::OneFile, OutputKind::Text},
    {"print", ToolCommand::Print, Output | SelectedNone | Logbook, Operands::OneFile, OutputKind::File},
    {"summary", ToolCommand::Summary, Output | From | To | History | Meter, Operands::OneFile, OutputKind::File},
    {"meter", ToolCommand::Meter, PortOptions | Yes, Operands::Words, OutputKind::None},
    {"clock", ToolCommand::Clock, PortOptions, Operands::Words, OutputKind::None},
    {"help", ToolCommand::Help, 0, Operands::Words, OutputKind::None},
    // The history's commands are two words; "history" alone is their help's topic.
    {"history import", ToolCommand::HistoryImport, 0, Operands::Files, OutputKind::None},
    {"history list", ToolCommand::HistoryList, 0, Operands::None, OutputKind::None},
    {"history export", ToolCommand::HistoryExport, Output | Meter | From | To, Operands::None, OutputKind::File},
    {"history check", ToolCommand::HistoryCheck, 0, Operands::None, OutputKind::None},
    {"history backup", ToolCommand::HistoryBackup, 0, Operands::OneFile, OutputKind::None},
};

const QLatin1String HistoryWord("history");

const CommandRow* FindCommand(const QString& name)
{
    for (const CommandRow& c : Commands) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

// One option as written: "-o FILE", "-oFILE", "--output FILE", "--output=FILE",
// "--port=3". `name` is its canonical spelling ("-o" for --output).
struct OptionWord {
    QString name;
    QString spelled; // as the user wrote it, for messages
    std::optional<QString> attachedValue;
};

// Only takes the word apart; whether the option exists or may have a value is left to the scanner.
// "--port=3" gives the name "--port" and the value "3", "-oa.pdf" gives "-o" and "a.pdf", and
// "--port" alone gives no attached value, which tells the scanner to look at the next word.
OptionWord SplitOption(const QString& argument)
{
    OptionWord word;
    if (argument.startsWith(QLatin1String("--"))) {
        // Splits at the first equals sign only, so a value may contain more of them:
        // "--output=a=b.pdf" names the file "a=b.pdf".
        const qsizetype equals = argument.indexOf(u'=');
        word.spelled = equals < 0 ? argument : argument.left(equals);
        // "--port=" attaches an empty value rather than none, so it is refused later instead of
        // swallowing the next word.
        if (equals >= 0)
            word.attachedValue = argument.mid(equals + 1);
    } else if (argument.startsWith(QLatin1String("-o")) && argument.size() > 2) {
        word.spelled = QStringLiteral("-o");
        // The short form knows no equals sign: "-o=a.pdf" names the file "=a.pdf".
        word.attachedValue = argument.mid(2);
    } else {
        word.spelled = argument;
    }
    word.name = word.spelled == QLatin1String("--output") ? QStringLiteral("-o") : word.spelled;
    return word;
}

ParsedArguments Refused(const QString& command, const QString& error)
{
    ParsedArguments parsed;
    parsed.command = command;
    parsed.error = error;
    return parsed;
}

ParsedArguments Accepted(const ToolRequest& request)
{
    ParsedArguments parsed;
    parsed.ok = true;
    parsed.request = request;
    return parsed;
}

// A day written YYYY-MM-DD as YYYYMMDD; 0 when it is no such day.
int32_t DayNumber(const QString& text)
{
    // The calendar check refuses days such as 2023-02-30, and the length check holds the text to
    // the fully padded form. 2023-03-01 becomes 20230301; with the year first, comparing two such
    // numbers compares the days, which the check of --from against --to relies on.
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid() || text.size() != 10)
        return 0;
    return day.year() * 10000 + day.month() * 100 + day.day();
}

bool IsHelp(const QString& argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

bool EndsWith(const QString& name, QLatin1StringView suffix)
{
    // Case does not matter, so "PAGE.PDF" passes as a PDF name.
    return name.endsWith(suffix, Qt::CaseInsensitive);
}

// The value of an option that takes one, into the request; an error when it
// is none of the option's values.
QString TakeValue(Option option, const QString& spelled, const QString& value, ToolRequest& request)
{
    // A field may already be overwritten when its value turns out to be wrong. That has no effect,
    // because the caller then returns a new ParsedArguments that does not carry this request.
    switch (option) {
    case Output: request.output = value; break;
    case Capture: request.capture = value; break;
    case Trace: request.trace = value; break;
    case Device: request.device = value; break;
    case Meter: request.meterSerial = value; break;
    case Kind:
        request.chartKind = ChartKindNamed(value);
        if (request.chartKind == 0)
            return Text(TextId::ToolKindRefused).arg(value);
        break;
    case By:
        if (value == QLatin1String("ranges"))
            request.byEvents = false;
        else if (value == QLatin1String("events"))
            request.byEvents = true;
        else
            return Text(TextId::ToolByRefused).arg(value);
        break;
    case Size: {
        // "640x480" splits into two parts that must both be whole numbers of at least 1. With any
        // other number of parts, as in "640" or "640X480", both flags stay false and the value is
        // refused without reading a part that is not there.
        const QStringList parts = value.split(u'x');
        bool wide = false;
        bool high = false;
        if (parts.size() == 2)
            request.size = QSize(parts[0].toInt(&wide), parts[1].toInt(&high));
        if (!wide || !high || request.size.width() < 1 || request.size.height() < 1)
            return Text(TextId::ToolSizeRefused).arg(value);
        break;
    }
    case From:
    case To: {
        // DayNumber's 0 must be refused here, since in the request 0 means that the option was not
        // given.
        const int32_t day = DayNumber(value);
        if (day == 0)
            return Text(TextId::ToolDayRefused).arg(spelled, value);
        (option == From ? request.fromDate : request.toDate) = day;
        break;
    }
    case Port: {
        bool number = false;
        request.port = value.toInt(&number);
        // Text that is no number is caught by the flag, and 0 by the range; 0 may not pass, as it
        // stands for no --port in the request.
        if (!number || request.port < 1 || request.port > 4)
            return Text(TextId::ToolPortRefused).arg(value);
        break;
    }
    // Options that only set a flag never get here; the scanner deals with them itself.
    default: break;
    }
    return QString();
}

// What the options say together, once all are read.
QString CheckCombination(const CommandRow& row, const ToolRequest& request)
{
    // Runs after the whole line is scanned, so the order in which options were written makes no
    // difference. An empty string means that the combination is accepted.
    const QString name = QLatin1String(row.name);
    // Must come before "-" is cleared for text commands, and applies only to commands that write a
    // file of their own; for those, "-o -" is an error rather than a file named "-".
    if (row.output == OutputKind::File && request.output == QLatin1String("-"))
        return Text(TextId::ToolNoStandardOutput).arg(name);
    switch (row.command) {
    case ToolCommand::Chart:
        if (request.chartKind == 0)
            return Text(TextId::ToolChartNeedsKind);
        // byEvents is optional so that "not given" differs from "ranges"; --by ranges is therefore
        // refused on other charts too, although it would set false.
        if (request.byEvents.has_value() && request.chartKind != ChartKind::StackedBar)
            return Text(TextId::ToolByForStackedOnly);
        break;
    case ToolCommand::Render:
        if (request.output.isEmpty())
            return Text(TextId::ToolNeedsPictureOutput);
        if (!EndsWith(request.output, QLatin1String(".png")) && !EndsWith(request.output, QLatin1String(".svg")) &&
            !EndsWith(request.output, QLatin1String(".pdf")))
            return Text(TextId::ToolPictureSuffix).arg(request.output);
        break;
    case ToolCommand::ExportCsv:
        if (request.plain && request.oldestFirst)
            return Text(TextId::ToolPlainAndOldestFirst);
        break;
    case ToolCommand::HistoryExport:
        if (request.meterSerial.isEmpty())
            return Text(TextId::ToolNeedsMeter).arg(name);
        if (request.output.isEmpty())
            return Text(TextId::ToolNeedsKvrOutput).arg(name);
        // Both ends must be given to be compared, since 0 marks one left out. Equal days pass and
        // ask for a single day.
        if (request.fromDate != 0 && request.toDate != 0 && request.fromDate > request.toDate)
            return Text(TextId::ToolFromAfterTo);
        break;
    // Print and summary share these checks because the scanner has already refused options that
    // are not in the command's set: print can have no history, serial or dates here, and summary
    // neither logbook nor selectedNone.
    case ToolCommand::Print:
    case ToolCommand::Summary:
        if (request.history && request.meterSerial.isEmpty())
            return Text(TextId::ToolNeedsMeter).arg(QStringLiteral("summary --history"));
        if (!request.history && !request.meterSerial.isEmpty())
            return Text(TextId::ToolMeterWithHistoryOnly);
        if (request.output.isEmpty())
            return Text(TextId::ToolNeedsPdfOutput).arg(name);
        if (!EndsWith(request.output, QLatin1String(".pdf")))
            return Text(TextId::ToolPdfSuffix).arg(name, request.output);
        if (request.logbook && request.selectedNone)
            return Text(TextId::ToolLogbookAndSelectedNone);
        if (request.fromDate != 0 && request.toDate != 0 && request.fromDate > request.toDate)
            return Text(TextId::ToolFromAfterTo);
        break;
    default: break;
    }
    // Both options name where the meter is, so only one may be given. The check stands outside the
    // switch because download, meter and clock all accept the pair.
    if (request.port != 0 && !request.device.isEmpty())
        return Text(TextId::ToolPortAndDevice);
    return QString();
}

// The words after help: none for the overview, or one command's name
// ("history" and its two-word commands too).
ParsedArguments HelpOf(const QStringList& words)
{
    // A new request already has Help as its command, so only the topic is filled in, and left
    // empty it means the overview.
    ToolRequest help;
    const bool history = !words.isEmpty() && words.first() == HistoryWord;
    // "help history import" is the one form with two words; after any other command name a second
    // word is one too many.
    if (words.size() > (history ? 2 : 1))
        return Refused(QString(), Text(TextId::ToolHelpTakesOne).arg(words.size()));
    if (history) {
        help.helpTopic = words.join(u' ');
        // "history" alone has no row in the table, so only the two-word name is looked up.
        if (words.size() == 2 && !FindCommand(help.helpTopic))
            return Refused(QString(), Text(TextId::ToolHistoryActionRefused).arg(words[1]));
    } else if (words.size() == 1) {
        // A single argument with a space, such as a quoted "history import", is refused, just as
        // it is when given as a command.
        const CommandRow* topic = words.first().contains(u' ') ? nullptr : FindCommand(words.first());
        if (!topic)
            return Refused(QString(), Text(TextId::ToolUnknownCommand).arg(words.first()));
        // "help help" leaves the topic empty and so shows the overview.
        if (topic->command != ToolCommand::Help)
            help.helpTopic = words.first();
    }
    return Accepted(help);
}

bool UsesHistory(const ToolRequest& request)
{
    // Needs the scanned options, because download and summary use the history only when --history
    // follows the command, while the history commands use it regardless.
    switch (request.command) {
    case ToolCommand::HistoryImport:
    case ToolCommand::HistoryList:
    case ToolCommand::HistoryExport:
    case ToolCommand::HistoryCheck:
    case ToolCommand::HistoryBackup: return true;
    case ToolCommand::Download:
    case ToolCommand::Summary: return request.history;
    default: return false;
    }
}

// "history" and the word after it, as the name of one of its commands.
ParsedArguments HistoryCommandOf(const QStringList& arguments, const CommandRow*& row)
{
    // With no second word, or with an option in its place, there is no action to look up; the line
    // can then only ask for help on "history" itself or be refused.
    const bool alone = arguments.size() < 2 || arguments[1].startsWith(u'-');
    if (alone) {
        for (const QString& argument : arguments.mid(1)) {
            if (argument == QLatin1String("--"))
                break;
            if (IsHelp(argument)) {
                ToolRequest help;
                help.helpTopic = HistoryWord;
                return Accepted(help);
            }
        }
        return Refused(HistoryWord, Text(TextId::ToolHistoryAction));
    }
    // The caller must test `row`, not the result's ok: a request for help is also accepted but
    // leaves `row` null, and only a row that was found means that parsing should go on.
    row = FindCommand(HistoryWord + u' ' + arguments[1]);
    if (!row)
        return Refused(HistoryWord, Text(TextId::ToolHistoryActionRefused).arg(arguments[1]));
    return Accepted(ToolRequest());
}

} // namespace

// Each step relies on the one before: the leading --history is removed first so that the command
// becomes the first word, the command's row then says which options it takes, and the operands are
// judged last, when flags such as --history and --yes are known.
ParsedArguments ParseToolArguments(const QStringList& given)
{
    // The one option before the command: which history the command uses.
    // After a command, --history says that it uses one.
    QStringList arguments = given;
    QString historyFile;
    if (!arguments.isEmpty() && SplitOption(arguments.first()).name == QLatin1String("--history")) {
        // Taken off the list together with its value. The next word is taken whatever it is, so
        // "kvr --history download" reads "download" as the file and then finds no command.
        const OptionWord word = SplitOption(arguments.takeFirst());
        if (word.attachedValue)
            historyFile = *word.attachedValue;
        else if (!arguments.isEmpty())
            historyFile = arguments.takeFirst();
        // A missing value and an empty one are refused alike, because an empty historyFile means
        // the default history further on.
        if (historyFile.isEmpty())
            return Refused(QString(), Text(TextId::ToolOptionNeedsValue).arg(word.spelled));
    }
    if (arguments.isEmpty())
        return Refused(QString(), Text(TextId::ToolNoCommand));

    // A reference into the list, so the list must not be added to or cut from here on.
    const QString& first = arguments.first();
    ToolRequest request;
    // Only when it stands alone: "kvr --help dump" goes on and is refused as an option before the
    // command. The untouched request already means Help with no topic.
    if (IsHelp(first) && arguments.size() == 1)
        return Accepted(request);
    if (first == QLatin1String("--version") && arguments.size() == 1) {
        request.command = ToolCommand::Version;
        return Accepted(request);
    }
    // A two-word command is two arguments, never one with a space in it.
    const CommandRow* row = first.contains(u' ') ? nullptr : FindCommand(first);
    qsizetype optionsStart = 1;
    // "history" itself matches no row, so `row` is null until the second word is joined to it. On
    // success both words belong to the command, and the options start at index 2.
    if (first == HistoryWord) {
        ParsedArguments named = HistoryCommandOf(arguments, row);
        if (!row)
            return named;
        optionsStart = 2;
    }
    if (!row) {
        if (first.startsWith(u'-'))
            return Refused(QString(), Text(TextId::ToolOptionBeforeCommand).arg(first));
        return Refused(QString(), Text(TextId::ToolUnknownCommand).arg(first));
    }
    request.command = row->command;
    // The command's name as messages and hints give it ("history import").
    const QString command = QLatin1String(row->name);

    // Help wins over everything else on the line, so that a half-written
    // command line can still ask for it.
    for (const QString& argument : arguments.mid(optionsStart)) {
        if (argument == QLatin1String("--"))
            break;
        // This looks at whole words before options take their values, so "download -o --help"
        // shows the help, while "download --output=--help" still names a file. Words after "--"
        // are operands and are not searched.
        if (IsHelp(argument)) {
            ToolRequest help;
            if (row->command != ToolCommand::Help)
                help.helpTopic = command;
            return Accepted(help);
        }
    }

    // One bit for each option met. "-o a.pdf --output b.pdf" is caught as a repeat, since both
    // spellings lead to the same row and so to the same bit.
    uint32_t seen = 0;
    QStringList operands;
    bool optionsEnded = false;
    for (qsizetype i = optionsStart; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" is standard input, a file like any other.
        if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            operands.append(argument);
            continue;
        }
        // The first "--" is dropped and turns every later word into an operand, so a file may be
        // called "-a.kvr"; a second "--" is then an operand itself.
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const OptionWord word = SplitOption(argument);
        const OptionRow* option = FindOption(word.name);
        // An option no command knows and one that this command does not accept get the same
        // message. Dump, for instance, has an empty set and so refuses every option.
        if (!option || (row->options & option->option) == 0)
            return Refused(command, Text(TextId::ToolUnknownOption).arg(command, word.spelled));
        if (seen & option->option)
            return Refused(command, Text(TextId::ToolOptionTwice).arg(word.spelled));
        seen |= option->option;
        if (option->flag) {
            // "--json=1" is refused rather than ignored, even when the attached value is empty.
            if (word.attachedValue)
                return Refused(command, Text(TextId::ToolOptionTakesNoValue).arg(word.spelled));
            request.*(option->flag) = true;
            continue;
        }
        QString value;
        // An attached value comes first; otherwise the next word is consumed even if it begins
        // with a dash, and moving the index on keeps it from being scanned again as an option or
        // operand.
        if (word.attachedValue)
            value = *word.attachedValue;
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        // Catches an empty attached value, an empty next word and the end of the line alike.
        // Without it, an empty value would look in the request as if the option had not been
        // given.
        if (value.isEmpty())
            return Refused(command, Text(TextId::ToolOptionNeedsValue).arg(word.spelled));
        if (const QString error = TakeValue(option->option, word.spelled, value, request); !error.isEmpty())
            return Refused(command, error);
    }

    // Comes before the operands are judged, so a bare "summary" is told that it needs an output,
    // not that it lacks a file.
    if (const QString error = CheckCombination(*row, request); !error.isEmpty())
        return Refused(command, error);
    request.historyFile = historyFile;
    // A history file that would go unused is refused instead of silently ignored: "kvr --history
    // FILE download" needs a second --history after the command. Help is exempt, so asking for it
    // still works with a history named.
    if (!historyFile.isEmpty() && row->command != ToolCommand::Help && !UsesHistory(request))
        return Refused(command, Text(TextId::ToolHistoryFileUnused));
    // Text that goes to standard output by default goes there for "-o -" too.
    if (row->output == OutputKind::Text && request.output == QLatin1String("-"))
        request.output.clear();

    switch (row->operands) {
    // Help and the meter commands interpret their words themselves. ParseMeterAction fills
    // request.meter and is given request.yes, which is known only now that all options have been
    // read.
    case Operands::Words:
        if (row->command == ToolCommand::Help)
            return HelpOf(operands);
        if (const QString error =
                ParseMeterAction(row->command == ToolCommand::Clock, operands, request.yes, request.meter);
            !error.isEmpty())
            return Refused(command, error);
        return Accepted(request);
    case Operands::None:
        // A command that writes no file is not told to name one with -o.
        if (!operands.isEmpty() && row->output == OutputKind::None)
            return Refused(command, Text(TextId::ToolWordTooMany).arg(operands.first(), command));
        if (!operands.isEmpty())
            return Refused(command, Text(TextId::ToolTakesNoFile).arg(command));
        return Accepted(request);
    case Operands::Files:
        if (operands.isEmpty())
            return Refused(command, Text(TextId::ToolNeedsFile).arg(command, QStringLiteral(".kvr")));
        // A null QString compares equal to an empty one, so this finds an empty name anywhere
        // among the files. Names given twice are kept, in the order written.
        if (operands.contains(QString()))
            return Refused(command, Text(TextId::ToolEmptyFileName));
        request.files = operands;
        return Accepted(request);
    // Leaves the switch for the checks below, which only commands with a single file reach.
    case Operands::OneFile: break;
    }
    // Must come before the check for a missing file, since with --history the readings come from
    // the history and having no operand is then correct.
    if (row->command == ToolCommand::Summary && request.history) {
        if (!operands.isEmpty())
            return Refused(command, Text(TextId::ToolHistoryReadsNoFile).arg(operands.first()));
        return Accepted(request);
    }
    if (row->command == ToolCommand::HistoryBackup && operands.isEmpty())
        return Refused(command, Text(TextId::ToolBackupNeedsFile));
    // The message names the kind of file expected, .kvg for render and .kvr for the rest; the
    // name's ending itself is not checked here.
    if (operands.isEmpty())
        return Refused(command, Text(TextId::ToolNeedsFile)
                                    .arg(command, row->command == ToolCommand::Render ? QStringLiteral(".kvg")
                                                                                      : QStringLiteral(".kvr")));
    if (operands.size() > 1)
        return Refused(command, Text(TextId::ToolOneFile).arg(command).arg(operands.size()));
    // An empty word, as a script passes for an unset variable in quotes, counts as an operand and
    // so gets past the check for none.
    if (operands.first().isEmpty())
        return Refused(command, Text(TextId::ToolEmptyFileName));
    request.file = operands.first();
    return Accepted(request);
}
