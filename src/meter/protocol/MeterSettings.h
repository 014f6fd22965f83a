#pragma once
#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "resources/CommandIds.h"
#include "resources/StringTable.h"

// The meter's own settings, as one table: each row is a setting the program
// changes or shows with one command, "DMS" + letter + a value character
// (sent without a terminator), and one fixed-length reply that states the
// setting as it now is.

// A reply holding `token` (byte for byte, anywhere) states the result `text`.
struct SettingToken {
    std::string_view token;
    TextId text;
};

// How a reply names the setting.
enum class SettingReply {
    Tokens,      // the first token of the row the reply holds
    StripCode,   // its characters 9-10, as received
    Language,    // the first language, in index order, whose token it holds
};

struct MeterSetting {
    std::string_view prefix;   // "DMSS"
    CommandId firstCommand;    // menu id of the first value
    std::string_view values;   // one value character per menu id from firstCommand
    CommandId displayCommand;  // menu id that asks for the setting as it is ("?")
    qsizetype replyLength;
    SettingReply replyKind;
    std::vector<SettingToken> tokens; // Tokens only
    TextId caption;                   // title of the result box
};

// Clearing the meter's memory: the command, and the length of the short
// acknowledgement it gets, whose content is not looked at.
inline constexpr char ClearMemoryCommand[] = "DMZ";
inline constexpr qsizetype ClearMemoryReplyLength = 3;

// The value character that asks without changing anything.
inline constexpr char AskCurrentSetting = '?';

// Every setting, in menu order: strip code, beeper, time format, date format,
// units, punctuation, language.
std::span<const MeterSetting> MeterSettings();

// A menu command of a setting: the setting and the value character it sends.
struct SettingCommand {
    const MeterSetting* setting = nullptr;
    char value = AskCurrentSetting;
    QByteArray Text() const { return QByteArray(setting->prefix.data(), qsizetype(setting->prefix.size())) + value; }
};

// The setting command of a menu id; nothing for any other id.
std::optional<SettingCommand> FindSettingCommand(CommandId commandId);

// What the reply says of the setting; nothing when it is empty or holds none
// of the row's tokens (then nothing is shown, though the meter may have acted).
std::optional<QString> SettingResult(const MeterSetting& setting, const QByteArray& reply);
