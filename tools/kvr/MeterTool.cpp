/*
 * Turns the words of the meter and clock commands into a MeterAction and carries that action out
 * over the meter link. ParseMeterAction comes first and sends nothing: it returns an empty text
 * for a good action, or the message that says what is wrong with the words. RunMeterTool then
 * builds one MeterTool, whose command runner sends each command the action needs. A setting
 * travels between the two as an index that is valid in both Words and MeterSettings(), a new value
 * as a character from the latter. Results go to standard output; failures come back as the exit
 * status.
 */
#include "MeterTool.h"

#include <QDateTime>

#include <cstdio>
#include <functional>
#include <optional>

#include "TerminalMonitor.h"
#include "ToolArguments.h"
#include "ToolCommands.h"
#include "ToolOutput.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "meter/link/EventLoopPump.h"
#include "meter/link/MeterCommand.h"
#include "meter/protocol/MeterClock.h"
#include "meter/protocol/MeterSettings.h"
#include "meter/transport/ChosenPortOpener.h"
#include "meter/transport/MilliClock.h"
#include "model/MeterLanguages.h"
#include "settings/SettingsCache.h"

namespace {
// The settings by the names the tool gives them, in the table's order, with
// the words for their values in the order of the table's value characters.
struct SettingWords {
    // The word typed on the command line, matched with its case, and also printed in front of the
    // result.
    const char* name;
    QStringList values; // empty: numbered (the strip code) or named (the language)
};

// Position is the only tie to MeterSettings(): "24h" is word 1 of its row and so picks values[1]
// of the setting with the same index. A row or word put in elsewhere would send the wrong command
// or value without any error.
const SettingWords Words[] = {
    {"code", {}},
    {"beeper", {"on", "off"}},
    {"time-format", {"12h", "24h"}},
    {"date-format", {"mdy", "dmy"}},
    {"units", {"mgdl", "mmol"}},
    {"punctuation", {"point", "comma"}},
    {"language", {}},
};
// Catches a row added or lost, but not rows in a different order.
static_assert(std::size(Words) == 7);

// Parts of the text are the meter's own characters.
void Print(const QString& text)
{
    PrintToStandardOutput(text);
}

// The reason a command gave nothing, for the terminal and the exit status.
int Failed(Prompter& prompter, MeterResult result)
{
    // Cancelling is the user's own doing, so it is told as information, not as a warning, and has
    // an exit status of its own.
    if (result == MeterResult::Cancelled) {
        prompter.Information(QStringLiteral("Cancelled."));
        return ToolExit::Cancelled;
    }
    // Any other failure the link has told already.
    if (const TextId text = MeterCommandFailureText(result); text != TextId::None)
        prompter.Warning(Text(text));
    // The exit status is the result's number with its sign turned: a result of -3 would end the
    // process with 3.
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
    // "comma" gives 1 for the punctuation. An unknown word gives -1, as does any word when the
    // list is empty; the two branches below then find the position in another way.
    int position = int(words.values.indexOf(word));
    // Strip codes count from 1 for the user and from 0 in the table: "1" gives position 0, while
    // "0" gives -1 and is refused below.
    if (words.values.isEmpty() && setting.replyKind == SettingReply::StripCode) {
        bool number = false;
        position = word.toInt(&number) - 1;
        if (!number)
            position = -1;
    } else if (words.values.isEmpty()) {
        position = -1;
        for (int i = 0; i < MeterLanguageCount; ++i) {
            // The name is a string_view, which need not end in a null character, so its length is
            // passed along.
            const std::string_view name = MeterLanguageTable[size_t(i)].DisplayName;
            if (word.compare(QLatin1String(name.data(), qsizetype(name.size())), Qt::CaseInsensitive) == 0)
                position = i;
        }
    }
    // Guards the table read for all three ways of finding a position. With 50 value characters,
    // code "50" gives 49 and passes, "51" gives 50 and is refused.
    if (position < 0 || position >= int(setting.values.size()))
        return std::nullopt;
    return setting.values[size_t(position)];
}

// Holds the parts of the link for as long as commands are sent. Each public method sends one
// command, prints its result and returns an exit status, with failures going through Failed.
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
        // Asking and setting share this path: value is either one of the setting's value
        // characters or AskCurrentSetting. The index is not checked here.
        const MeterSetting& setting = MeterSettings()[size_t(index)];
        const CommandReply reply = m_runner.Run(SettingCommand{&setting, value}.Text(), setting.replyLength, false);
        if (reply.result != MeterResult::Success)
            return Failed(m_prompter, reply.result);
        // A reply can arrive in full and still hold nothing SettingResult knows; that is told as
        // an unknown reply, and nothing is printed.
        const std::optional<QString> result = SettingResult(setting, reply.reply);
        if (!result)
            return Failed(m_prompter, MeterResult::CommandReplyUnknown);
        Print(QStringLiteral("%1: %2\n").arg(QLatin1String(Words[index].name), *result));
        return ToolExit::Done;
    }

    // Asks no question of its own: ParseMeterWords has refused a clear without yes before this can
    // run.
    int Clear()
    {
        const CommandReply reply = m_runner.Run(ClearMemoryCommand, ClearMemoryReplyLength, false);
        if (reply.result != MeterResult::Success)
            return Failed(m_prompter, reply.result);
        Print(Text(TextId::MeterMemoryCleared) + u'\n');
        return ToolExit::Done;
    }

    // The computer's clock is read as the command goes out, after the
    // prompt wait: read before it, the meter would be set that much late.
    int Clock(const std::function<QByteArray(const QDateTime&)>& makeCommand)
    {
        // Set by the lambda while the runner works. The result text thus gets the very time the
        // command was made with, not the later time at which the reply came in.
        QDateTime snapshot;
        const CommandReply reply = m_runner.RunMadeAtSending(
            [&] {
                snapshot = QDateTime::currentDateTime();
                return makeCommand(snapshot);
            },
            ClockReplyLength, false);
        if (reply.result != MeterResult::Success)
            return Failed(m_prompter, reply.result);
        Print(ClockResultText(reply.reply, snapshot) + u'\n');
        return ToolExit::Done;
    }

private:
    Prompter& m_prompter;
    ChosenPortOpener m_ports;
    ConsoleLinkOwner m_owner;
    SystemMilliClock m_clock;
    EventLoopPump m_pump;
    // Must stay below the four members it is built from, as members are initialised in the order
    // of their declaration.
    MeterCommandRunner m_runner;
};

std::optional<ClockDialogValues> ParseClockSetting(const QString& text)
{
    // A text that does not fit the pattern and a day that does not exist, such as 2023-02-30, both
    // give an invalid time. The year limits keep two digits unambiguous: 2080 would be kept as 80
    // and read back as 1980.
    const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The meter keeps a two-digit year, which the download reads as 1980 to 2079.
    if (!when.isValid() || when.date().year() < 1980 || when.date().year() > 2079)
        return std::nullopt;
    return ClockDialogOpening(when);
}

// Returns the first fault found, or an empty text. The action is filled along the way, so after a
// fault it may be half set and must not be run.
QString ParseMeterWords(const QStringList& words, bool yes, MeterAction& action)
{
    // value(0) gives an empty string for an empty list, where words[0] would be out of range.
    const QString verb = words.value(0);
    if (verb.isEmpty())
        return Text(TextId::ToolMeterAction);
    // How many words each action takes after its own.
    qsizetype most = 0;
    if (verb == QLatin1String("show")) {
        action.kind = MeterAction::Kind::ShowSettings;
        most = 1;
        // "show" alone means "show all". Neither touches action.setting, which must therefore come
        // in negative for RunMeterTool to show them all.
        const QString which = words.value(1, QStringLiteral("all"));
        if (which != QLatin1String("all")) {
            const std::optional<int> index = SettingIndex(which);
            if (!index)
                return Text(TextId::ToolMeterUnknownSetting).arg(which);
            action.setting = *index;
        }
    } else if (verb == QLatin1String("set")) {
        action.kind = MeterAction::Kind::SetSetting;
        most = 2;
        if (words.size() < 2)
            return Text(TextId::ToolMeterSetNeedsSetting);
        const std::optional<int> index = SettingIndex(words[1]);
        if (!index)
            return Text(TextId::ToolMeterUnknownSetting).arg(words[1]);
        if (words.size() < 3)
            return Text(TextId::ToolMeterSetNeedsValue).arg(words[1]);
        // The word becomes the meter's character here, so a value the setting does not have is
        // refused before anything is sent.
        const std::optional<char> value = ValueCharacter(*index, words[2]);
        if (!value)
            return Text(TextId::ToolMeterNoSuchValue).arg(words[2], words[1]);
        action.setting = *index;
        action.value = *value;
    } else if (verb == QLatin1String("clear")) {
        action.kind = MeterAction::Kind::ClearMemory;
        // Only a clear that stands alone is told to add yes. "clear now" goes on to the check
        // below, which names "now" as the word too many.
        if (!yes && words.size() == 1)
            return Text(TextId::ToolMeterClearNeedsYes);
    } else {
        return Text(TextId::ToolMeterActionRefused).arg(verb);
    }
    // most leaves out the action's own word, hence the + 1. For "set units mmol now" there are 4
    // words against 3 allowed, and words[3], "now", is named.
    if (words.size() > most + 1)
        return Text(TextId::ToolWordTooMany).arg(words[most + 1], QStringLiteral("meter ") + verb);
    if (yes && action.kind != MeterAction::Kind::ClearMemory)
        return Text(TextId::ToolMeterYesForClear);
    return QString();
}

QString ParseClockWords(const QStringList& words, MeterAction& action)
{
    const QString verb = words.value(0);
    if (verb.isEmpty())
        return Text(TextId::ToolClockAction);
    qsizetype most = 0;
    if (verb == QLatin1String("show")) {
        action.kind = MeterAction::Kind::ShowClock;
    } else if (verb == QLatin1String("sync")) {
        action.kind = MeterAction::Kind::SyncClock;
    } else if (verb == QLatin1String("set")) {
        action.kind = MeterAction::Kind::SetClock;
        most = 1;
        if (words.size() < 2)
            return Text(TextId::ToolClockSetNeedsTime);
        // Date and time are a single word here, so with the blank between them they have to arrive
        // as one argument.
        const std::optional<ClockDialogValues> values = ParseClockSetting(words[1]);
        if (!values)
            return Text(TextId::ToolClockTimeRefused).arg(words[1]);
        action.clock = *values;
    } else {
        return Text(TextId::ToolClockActionRefused).arg(verb);
    }
    if (words.size() > most + 1)
        return Text(TextId::ToolWordTooMany).arg(words[most + 1], QStringLiteral("clock ") + verb);
    return QString();
}
} // namespace

QString ParseMeterAction(bool clock, const QStringList& words, bool yes, MeterAction& action)
{
    return clock ? ParseClockWords(words, action) : ParseMeterWords(words, yes, action);
}

// Relies on request.meter having passed ParseMeterAction: neither the index nor the value is
// checked again.
int RunMeterTool(const ToolRequest& request, SettingsCache& settings, Prompter& prompter)
{
    MeterTool tool(settings, prompter, PortChoice{request.port, request.device, PortHints::CommandLine});
    const MeterAction& action = request.meter;
    switch (action.kind) {
    case MeterAction::Kind::ShowSettings:
        // An index of 0 or more asks for one setting; a negative one stands for all of them, in
        // the order of Words.
        if (action.setting >= 0)
            return tool.Setting(action.setting, AskCurrentSetting);
        // Up to the first failure: a meter that is off would make each
        // of the others wait out its own prompt time as well.
        for (int i = 0; i < int(std::size(Words)); ++i) {
            if (const int status = tool.Setting(i, AskCurrentSetting); status != ToolExit::Done)
                return status;
        }
        return ToolExit::Done;
    case MeterAction::Kind::SetSetting: return tool.Setting(action.setting, action.value);
    case MeterAction::Kind::ClearMemory: return tool.Clear();
    case MeterAction::Kind::ShowClock: return tool.Clock([](const QDateTime&) { return QByteArray(ShowClockCommand); });
    case MeterAction::Kind::SyncClock: return tool.Clock(MatchComputerClockCommand);
    // The time to set is the one the user gave, so the computer's time is ignored for the command
    // and serves only the result text. The captured action is part of the request, which outlives
    // the call.
    case MeterAction::Kind::SetClock:
        return tool.Clock([&action](const QDateTime&) { return SetClockCommand(action.clock); });
    }
    return ToolExit::Done;
}
