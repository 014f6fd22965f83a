#include "ToolArguments.h"

#include <optional>

#include <QDate>
#include <QFileInfo>

#include "graphs/ChartKind.h"

namespace {

struct ChartKindName {
    const char* name;
    int kind;
};

constexpr ChartKindName ChartKindNames[] = {
    {"main", ChartKind::Main},           {"target", ChartKind::Target}, {"dow", ChartKind::DayOfWeek},
    {"timerange", ChartKind::TimeRange}, {"xy", ChartKind::XYScatter},  {"stacked", ChartKind::StackedBar},
};

constexpr QLatin1StringView kKindNames("main, target, dow, timerange, xy or stacked");

// 0 for a name that is no kind.
int ChartKindNamed(const QString& name)
{
    for (const ChartKindName& k : ChartKindNames) {
        if (name == QLatin1String(k.name))
            return k.kind;
    }
    return 0;
}

struct CommandName {
    const char* name;
    ToolCommand command;
};

constexpr CommandName Commands[] = {
    {"download", ToolCommand::Download},
    {"dump", ToolCommand::Dump},
    {"stats", ToolCommand::Stats},
    {"export-csv", ToolCommand::ExportCsv},
    {"export-text", ToolCommand::ExportText},
    {"chart", ToolCommand::Chart},
    {"render", ToolCommand::Render},
    {"logbook", ToolCommand::Logbook},
    {"print", ToolCommand::Print},
    {"summary", ToolCommand::Summary},
};

std::optional<ToolCommand> FindCommand(const QString& name)
{
    for (const CommandName& c : Commands) {
        if (name == QLatin1String(c.name))
            return c.command;
    }
    return std::nullopt;
}

// The options that take no value: each sets one flag of the request.
struct FlagOption {
    const char* name;
    ToolCommand command;
    bool ToolRequest::*flag;
};

constexpr FlagOption FlagOptions[] = {
    {"--oldest-first", ToolCommand::ExportCsv, &ToolRequest::oldestFirst},
    {"--plain", ToolCommand::ExportCsv, &ToolRequest::plain},
    {"--json", ToolCommand::Stats, &ToolRequest::json},
    {"--selected-none", ToolCommand::Print, &ToolRequest::selectedNone},
    {"--logbook", ToolCommand::Print, &ToolRequest::logbook},
};

const FlagOption* FindFlag(const QString& option)
{
    for (const FlagOption& flag : FlagOptions) {
        if (option == QLatin1String(flag.name))
            return &flag;
    }
    return nullptr;
}

bool TakesFile(ToolCommand command)
{
    return command != ToolCommand::Download;
}

// Which options a command knows.
bool Knows(ToolCommand command, const QString& option)
{
    if (option == QLatin1String("-o"))
        return command != ToolCommand::Dump && command != ToolCommand::Stats;
    if (option == QLatin1String("--port") || option == QLatin1String("--device") ||
        option == QLatin1String("--capture") || option == QLatin1String("--trace"))
        return command == ToolCommand::Download;
    if (const FlagOption* flag = FindFlag(option))
        return command == flag->command;
    if (option == QLatin1String("--kind") || option == QLatin1String("--by"))
        return command == ToolCommand::Chart;
    if (option == QLatin1String("--size"))
        return command == ToolCommand::Render;
    if (option == QLatin1String("--from") || option == QLatin1String("--to"))
        return command == ToolCommand::Summary;
    return false;
}

// One option as written: "-o FILE", "-oFILE", "--output FILE", "--output=FILE",
// "--port=3". `name` is its canonical spelling ("-o" for --output).
struct OptionWord {
    QString name;
    QString spelled; // as the user wrote it, for messages
    std::optional<QString> attachedValue;
};

OptionWord SplitOption(const QString& argument)
{
    OptionWord word;
    if (argument.startsWith(QLatin1String("--"))) {
        const qsizetype equals = argument.indexOf(u'=');
        word.spelled = equals < 0 ? argument : argument.left(equals);
        if (equals >= 0)
            word.attachedValue = argument.mid(equals + 1);
    } else if (argument.startsWith(QLatin1String("-o")) && argument.size() > 2) {
        word.spelled = QStringLiteral("-o");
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
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid() || text.size() != 10)
        return 0;
    return day.year() * 10000 + day.month() * 100 + day.day();
}

bool IsHelp(const QString& argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

} // namespace

ParsedArguments ParseToolArguments(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return Refused(QString(), QStringLiteral("no command given"));

    const QString& first = arguments.first();
    ToolRequest request;
    if (IsHelp(first) && arguments.size() == 1)
        return Accepted(request);
    if (first == QLatin1String("--version") && arguments.size() == 1) {
        request.command = ToolCommand::Version;
        return Accepted(request);
    }
    const std::optional<ToolCommand> command = FindCommand(first);
    if (!command) {
        if (first.startsWith(u'-'))
            return Refused(QString(), QStringLiteral("%1 must stand alone or follow a command").arg(first));
        return Refused(QString(), QStringLiteral("unknown command '%1'").arg(first));
    }
    request.command = *command;

    // Help wins over everything else on the line, so that a half-written
    // command line can still ask for it.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (IsHelp(argument)) {
            ToolRequest help;
            help.helpTopic = first;
            return Accepted(help);
        }
    }

    QStringList seen;
    QStringList files;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" is standard input, a file like any other.
        if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            files.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const OptionWord option = SplitOption(argument);
        if (!Knows(*command, option.name))
            return Refused(first, QStringLiteral("%1 does not take the option %2").arg(first, option.spelled));
        if (seen.contains(option.name))
            return Refused(first, QStringLiteral("%1 is given twice").arg(option.spelled));
        seen.append(option.name);
        if (const FlagOption* flag = FindFlag(option.name)) {
            if (option.attachedValue)
                return Refused(first, QStringLiteral("%1 takes no value").arg(option.spelled));
            request.*(flag->flag) = true;
            continue;
        }
        QString value;
        if (option.attachedValue)
            value = *option.attachedValue;
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        if (value.isEmpty())
            return Refused(first, QStringLiteral("%1 needs a value").arg(option.spelled));
        if (option.name == QLatin1String("-o")) {
            request.output = value;
        } else if (option.name == QLatin1String("--capture")) {
            request.capture = value;
        } else if (option.name == QLatin1String("--trace")) {
            request.trace = value;
        } else if (option.name == QLatin1String("--device")) {
            request.device = value;
        } else if (option.name == QLatin1String("--kind")) {
            const int kind = ChartKindNamed(value);
            if (kind == 0)
                return Refused(first, QStringLiteral("--kind takes %1, not '%2'").arg(kKindNames, value));
            request.chartKind = kind;
        } else if (option.name == QLatin1String("--by")) {
            if (value == QLatin1String("ranges"))
                request.byEvents = false;
            else if (value == QLatin1String("events"))
                request.byEvents = true;
            else
                return Refused(first, QStringLiteral("--by takes ranges or events, not '%1'").arg(value));
        } else if (option.name == QLatin1String("--size")) {
            const QStringList parts = value.split(u'x');
            bool wide = false;
            bool high = false;
            if (parts.size() == 2)
                request.size = QSize(parts[0].toInt(&wide), parts[1].toInt(&high));
            if (!wide || !high || request.size.width() < 1 || request.size.height() < 1)
                return Refused(first, QStringLiteral("--size takes WIDTHxHEIGHT in pixels, not '%1'").arg(value));
        } else if (option.name == QLatin1String("--from") || option.name == QLatin1String("--to")) {
            const int32_t day = DayNumber(value);
            if (day == 0)
                return Refused(first,
                               QStringLiteral("%1 takes a day as YYYY-MM-DD, not '%2'").arg(option.spelled, value));
            (option.name == QLatin1String("--from") ? request.fromDate : request.toDate) = day;
        } else if (option.name == QLatin1String("--port")) {
            bool number = false;
            request.port = value.toInt(&number);
            if (!number || request.port < 1 || request.port > 4)
                return Refused(first, QStringLiteral("--port takes a number from 1 to 4, not '%1'").arg(value));
        }
    }

    if (*command == ToolCommand::Chart && request.chartKind == 0)
        return Refused(first, QStringLiteral("chart needs --kind %1").arg(kKindNames));
    if (request.byEvents.has_value() && request.chartKind != ChartKind::StackedBar)
        return Refused(first, QStringLiteral("--by is for --kind stacked only"));
    if (*command == ToolCommand::Render) {
        const QString suffix = request.output.section(u'.', -1).toLower();
        if (request.output.isEmpty() || !request.output.contains(u'.') ||
            (suffix != QLatin1String("png") && suffix != QLatin1String("svg") && suffix != QLatin1String("pdf")))
            return Refused(first, QStringLiteral("render needs -o FILE.png, FILE.svg or FILE.pdf"));
    }
    if (request.plain && request.oldestFirst)
        return Refused(first, QStringLiteral("--plain writes the oldest first; --oldest-first is for the "
                                             "comma-delimited export"));
    if (*command == ToolCommand::Print) {
        if (QStringView(request.output).right(4).compare(u".pdf", Qt::CaseInsensitive) != 0)
            return Refused(first, QStringLiteral("print needs -o FILE.pdf"));
        if (request.logbook && request.selectedNone)
            return Refused(first, QStringLiteral("--logbook and --selected-none cannot be given together"));
    }
    if (*command == ToolCommand::Summary) {
        if (request.output.isEmpty() || QFileInfo(request.output).suffix().toLower() != QLatin1String("pdf"))
            return Refused(first, QStringLiteral("summary needs -o FILE.pdf"));
        if (request.fromDate != 0 && request.toDate != 0 && request.fromDate > request.toDate)
            return Refused(first, QStringLiteral("--from is after --to"));
    }
    if (request.port != 0 && !request.device.isEmpty())
        return Refused(first, QStringLiteral("--port and --device cannot be given together"));
    if (!TakesFile(*command)) {
        if (!files.isEmpty())
            return Refused(first, QStringLiteral("%1 takes no file name; name the new file with -o").arg(first));
        return Accepted(request);
    }
    if (files.isEmpty())
        return Refused(first, QStringLiteral("%1 needs the %2 file to read")
                                  .arg(first, *command == ToolCommand::Render ? QStringLiteral(".kvg")
                                                                              : QStringLiteral(".kvr")));
    if (files.size() > 1)
        return Refused(first, QStringLiteral("%1 reads one file, not %2").arg(first).arg(files.size()));
    if (files.first().isEmpty())
        return Refused(first, QStringLiteral("the file name is empty"));
    request.file = files.first();
    return Accepted(request);
}
