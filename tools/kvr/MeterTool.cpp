#include "MeterTool.h"

#include <QDateTime>

#include <cstdio>
#include <optional>

#include "TerminalMonitor.h"
#include "ToolCommands.h"
#include "ToolOutput.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "meter/EventLoopPump.h"
#include "meter/MeterClock.h"
#include "meter/MeterCommand.h"
#include "meter/MeterSettings.h"
#include "meter/MilliClock.h"
#include "meter/SerialPortOpener.h"
#include "model/MeterLanguages.h"
#include "settings/SettingsCache.h"

namespace {
// The settings by the names the tool gives them, in the table's order, with
// the words for their values in the order of the table's value characters.
struct SettingWords {
    const char* name;
    QStringList values; // empty: numbered (the strip code) or named (the language)
};

const SettingWords Words[] = {
    {"code", {}},
    {"beeper", {"on", "off"}},
    {"time-format", {"12h", "24h"}},
    {"date-format", {"mdy", "dmy"}},
    {"units", {"mgdl", "mmol"}},
    {"punctuation", {"point", "comma"}},
    {"language", {}},
};
static_assert(std::size(Words) == 7);

// Parts of the text are the meter's own characters.
void Print(const QString& text)
{
    PrintToStandardOutput(text);
}

int Usage(Prompter& prompter, const QString& error)
{
    prompter.Error(error + QStringLiteral("\n") + MeterToolHelp());
    return ToolExit::UsageError;
}

// The reason a command gave nothing, for the terminal and the exit status.
int Failed(Prompter& prompter, MeterResult result)
{
    switch (result) {
    case MeterResult::CommandNoPrompt:
        prompter.Warning(QStringLiteral("The meter did not answer: is it on and the cable connected?"));
        break;
    case MeterResult::CommandNoReply:
        prompter.Warning(QStringLiteral("The meter's reply did not come in full."));
        break;
    case MeterResult::CommandReplyUnknown:
        prompter.Warning(QStringLiteral("The meter's reply holds none of the expected words."));
        break;
    case MeterResult::Cancelled: prompter.Information(QStringLiteral("Cancelled.")); return ToolExit::Cancelled;
    default: break; // the link has told why already
    }
    return -int(result);
}

std::optional<int> SettingIndex(const QString& name)
{
    for (size_t i = 0; i < std::size(Words); ++i) {
        if (name == QLatin1String(Words[i].name))
            return int(i);
    }
    return std::nullopt;
}

// The value character for a value in words; nothing when it is none of them.
std::optional<char> ValueCharacter(int index, const QString& word)
{
    const MeterSetting& setting = MeterSettings()[size_t(index)];
    const SettingWords& words = Words[index];
    int position = int(words.values.indexOf(word));
    if (words.values.isEmpty() && setting.replyKind == SettingReply::StripCode) {
        bool number = false;
        position = word.toInt(&number) - 1;
        if (!number)
            position = -1;
    } else if (words.values.isEmpty()) {
        position = -1;
        for (int i = 0; i < MeterLanguageCount; ++i) {
            const std::string_view name = MeterLanguageTable[size_t(i)].DisplayName;
            if (word.compare(QLatin1String(name.data(), qsizetype(name.size())), Qt::CaseInsensitive) == 0)
                position = i;
        }
    }
    if (position < 0 || position >= int(setting.values.size()))
        return std::nullopt;
    return setting.values[size_t(position)];
}

class MeterTool
{
public:
    MeterTool(SettingsCache& settings, Prompter& prompter, const PortChoice& port)
        : m_prompter(prompter), m_ports(settings.Store(), prompter, port),
          m_runner({m_ports, m_owner, m_clock, m_pump}, prompter)
    {
    }

    // One setting: sent, and its result printed as "name: text".
    int Setting(int index, char value)
    {
        const MeterSetting& setting = MeterSettings()[size_t(index)];
        const CommandReply reply = m_runner.Run(SettingCommand{&setting, value}.Text(), setting.replyLength, false);
        if (reply.result != MeterResult::Success)
            return Failed(m_prompter, reply.result);
        const std::optional<QString> result = SettingResult(setting, reply.reply);
        if (!result)
            return Failed(m_prompter, MeterResult::CommandReplyUnknown);
        Print(QStringLiteral("%1: %2\n").arg(QLatin1String(Words[index].name), *result));
        return ToolExit::Done;
    }

    int Clear()
    {
        const CommandReply reply = m_runner.Run(ClearMemoryCommand, ClearMemoryReplyLength, false);
        if (reply.result != MeterResult::Success)
            return Failed(m_prompter, reply.result);
        Print(Text(TextId::MeterMemoryCleared) + u'\n');
        return ToolExit::Done;
    }

    int Clock(const QByteArray& command, const QDateTime& snapshot)
    {
        const CommandReply reply = m_runner.Run(command, ClockReplyLength, false);
        if (reply.result != MeterResult::Success)
            return Failed(m_prompter, reply.result);
        Print(ClockResultText(reply.reply, snapshot) + u'\n');
        return ToolExit::Done;
    }

private:
    Prompter& m_prompter;
    SerialPortOpener m_ports;
    ConsoleLinkOwner m_owner;
    SystemMilliClock m_clock;
    EventLoopPump m_pump;
    MeterCommandRunner m_runner;
};

// Takes "--port N" and "--device PATH" out of the arguments.
std::optional<PortChoice> TakePort(QStringList& arguments, QString& error)
{
    PortChoice choice;
    for (qsizetype i = 0; i < arguments.size();) {
        const QString option = arguments[i];
        if (option != QLatin1String("--port") && option != QLatin1String("--device")) {
            ++i;
            continue;
        }
        if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
            error = option + QStringLiteral(" needs a value");
            return std::nullopt;
        }
        const QString value = arguments[i + 1];
        arguments.remove(i, 2);
        if (option == QLatin1String("--device")) {
            choice.device = value;
            continue;
        }
        bool number = false;
        choice.port = value.toInt(&number);
        if (!number || choice.port < 1 || choice.port > 4) {
            error = QStringLiteral("--port takes a number from 1 to 4, not '%1'").arg(value);
            return std::nullopt;
        }
    }
    if (choice.port != 0 && !choice.device.isEmpty()) {
        error = QStringLiteral("--port and --device cannot be given together");
        return std::nullopt;
    }
    return choice;
}

std::optional<ClockDialogValues> ParseClockSetting(const QString& text)
{
    const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The meter keeps a two-digit year, which the download reads as 1980 to 2079.
    if (!when.isValid() || when.date().year() < 1980 || when.date().year() > 2079)
        return std::nullopt;
    return ClockDialogOpening(when);
}

int RunMeter(MeterTool& tool, const QStringList& arguments, Prompter& prompter)
{
    const QString action = arguments.value(0);
    if (action == QLatin1String("show") && arguments.size() <= 2) {
        const QString which = arguments.value(1, QStringLiteral("all"));
        if (which == QLatin1String("all")) {
            // Up to the first failure: a meter that is off would make each
            // of the others wait out its own prompt time as well.
            for (int i = 0; i < int(std::size(Words)); ++i) {
                if (const int status = tool.Setting(i, AskCurrentSetting); status != ToolExit::Done)
                    return status;
            }
            return ToolExit::Done;
        }
        const std::optional<int> index = SettingIndex(which);
        if (!index)
            return Usage(prompter, QStringLiteral("unknown setting '%1'").arg(which));
        return tool.Setting(*index, AskCurrentSetting);
    }
    if (action == QLatin1String("set") && arguments.size() == 3) {
        const std::optional<int> index = SettingIndex(arguments[1]);
        if (!index)
            return Usage(prompter, QStringLiteral("unknown setting '%1'").arg(arguments[1]));
        const std::optional<char> value = ValueCharacter(*index, arguments[2]);
        if (!value)
            return Usage(prompter, QStringLiteral("'%1' is no value of %2").arg(arguments[2], arguments[1]));
        return tool.Setting(*index, *value);
    }
    if (action == QLatin1String("clear") && arguments.size() <= 2) {
        if (arguments.value(1) != QLatin1String("--yes"))
            return Usage(prompter, QStringLiteral("clear erases the meter's memory: say so with --yes"));
        return tool.Clear();
    }
    return Usage(prompter, QStringLiteral("meter takes show, set or clear"));
}

int RunClock(MeterTool& tool, const QStringList& arguments, Prompter& prompter)
{
    const QDateTime snapshot = QDateTime::currentDateTime();
    const QString action = arguments.value(0);
    if (action == QLatin1String("show") && arguments.size() == 1)
        return tool.Clock(ShowClockCommand, snapshot);
    if (action == QLatin1String("sync") && arguments.size() == 1)
        return tool.Clock(MatchComputerClockCommand(snapshot), snapshot);
    if (action == QLatin1String("set") && arguments.size() == 2) {
        const std::optional<ClockDialogValues> values = ParseClockSetting(arguments[1]);
        if (!values)
            return Usage(prompter, QStringLiteral("'%1' is no time of the form \"YYYY-MM-DD HH:MM:SS\" "
                                                  "from 1980 to 2079").arg(arguments[1]));
        return tool.Clock(SetClockCommand(*values), snapshot);
    }
    return Usage(prompter, QStringLiteral("clock takes show, sync or set \"YYYY-MM-DD HH:MM:SS\""));
}
} // namespace

bool IsMeterToolCommand(const QStringList& arguments)
{
    const QString first = arguments.value(0);
    return first == QLatin1String("meter") || first == QLatin1String("clock");
}

int RunMeterTool(const QStringList& arguments, SettingsCache& settings, Prompter& prompter)
{
    QStringList rest = arguments.mid(1);
    if (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"))) {
        Print(MeterToolHelp());
        return ToolExit::Done;
    }
    QString error;
    const std::optional<PortChoice> port = TakePort(rest, error);
    if (!port)
        return Usage(prompter, error);
    MeterTool tool(settings, prompter, *port);
    if (arguments.first() == QLatin1String("meter"))
        return RunMeter(tool, rest, prompter);
    return RunClock(tool, rest, prompter);
}

QString MeterToolHelp()
{
    return QStringLiteral(
        "  meter show [code|beeper|time-format|date-format|units|punctuation|language|all]\n"
        "                              show the meter's settings (all: one line each)\n"
        "  meter set SETTING VALUE     change one: code 1..16, beeper on|off, time-format 12h|24h,\n"
        "                              date-format mdy|dmy, units mgdl|mmol, punctuation point|comma,\n"
        "                              language English|Spanish|...|British\n"
        "  meter clear --yes           erase the meter's memory\n"
        "  clock show|sync|set \"YYYY-MM-DD HH:MM:SS\"\n"
        "                              show the meter's clock beside the computer's, set it to the\n"
        "                              computer's, or to the time given\n"
        "  (each takes --port N or --device PATH)\n");
}
