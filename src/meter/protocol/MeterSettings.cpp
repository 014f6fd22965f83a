/*
 * Drives the meter's settings from one table, so a new setting of a known reply kind needs only a
 * row. FindSettingCommand turns a menu id into a row and the character to send after its prefix.
 * Once the reply is in, SettingResult reads it by that same row's reply kind and gives the text to
 * show. The table is constant, and both directions depend on its rows staying in step with the
 * menu ids.
 */
#include "meter/protocol/MeterSettings.h"

#include "framework/Text.h"
#include "framework/Windows1252.h"
#include "meter/protocol/MeterText.h"
#include "model/MeterLanguages.h"
#include "resources/CommandIds.h"

namespace {
// 0 to 9 for indexes 0 to 9, then A to H; British, the last, is J, not I.
constexpr std::string_view LanguageValues = "0123456789ABCDEFGHJ";
// A language's index picks its character here, so a language added to the model without one stops
// the build.
static_assert(LanguageValues.size() == size_t(MeterLanguageCount));

// Built on the first call and never changed afterwards, so the row pointers handed out in
// SettingCommand stay good while the program runs.
const std::vector<MeterSetting>& Table()
{
    using enum CommandId;
    // clang-format off
    static const std::vector<MeterSetting> table = {
        {"DMSS", StripCodeFirst, "0123456789ABCDEF", StripCodeDisplay, 11, SettingReply::StripCode, {},
         TextId::CaptionStripCode},
        // " BEEP" with its blank, so that it does not match inside "NOBEEP".
        {"DMSB", BeeperOn, "01", BeeperDisplay, 11, SettingReply::Tokens,
         {{" BEEP", TextId::BeepOn}, {"NOBEEP", TextId::BeepOff}}, TextId::CaptionBeep},
        {"DMST", TimeFormatAmPm, "01", TimeFormatDisplay, 11, SettingReply::Tokens,
         {{"AM/PM", TextId::ClockAmPm}, {"24:00", TextId::Clock24HourResult}}, TextId::CaptionTimeFormat},
        {"DMSD", DateFormatMdy, "01", DateFormatDisplay, 12, SettingReply::Tokens,
         {{"M.D.Y.", TextId::DateOrderMdyResult}, {"D.M.Y.", TextId::DateOrderDmyResult}}, TextId::CaptionDateFormat},
        {"DMSU", UnitsMgdl, "01", UnitsDisplay, 11, SettingReply::Tokens,
         {{"MG/DL", TextId::UnitMgdl}, {"MMOL/L", TextId::UnitMmol}}, TextId::CaptionGlucoseUnits},
        {"DMSP", PunctuationDecimal, "01", PunctuationDisplay, 8, SettingReply::Tokens,
         {{"DEC", TextId::PunctuationDecimalPoint}, {"COM", TextId::PunctuationComma}}, TextId::CaptionPunctuation},
        {"DMSL", LanguageFirst, LanguageValues, LanguageDisplay, 12, SettingReply::Language, {},
         TextId::CaptionLanguage},
    };
    // clang-format on
    return table;
}

QString FromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
} // namespace

std::span<const MeterSetting> MeterSettings()
{
    return Table();
}

std::optional<SettingCommand> FindSettingCommand(CommandId commandId)
{
    for (const MeterSetting& setting : Table()) {
        if (commandId == setting.displayCommand)
            return SettingCommand{&setting, AskCurrentSetting};
        // The menu ids of a row's values must be consecutive and in the order of its characters.
        // In the strip code row index 10 picks 'A', so the command is "DMSSA". An index outside
        // the row means the id may belong to a later one.
        const int index = StepsAfter(setting.firstCommand, commandId);
        if (index >= 0 && index < int(setting.values.size()))
            return SettingCommand{&setting, setting.values[size_t(index)]};
    }
    return std::nullopt;
}

std::optional<QString> SettingResult(const MeterSetting& setting, const QByteArray& reply)
{
    if (reply.isEmpty())
        return std::nullopt;
    const std::string_view text(reply.constData(), size_t(reply.size()));
    switch (setting.replyKind) {
    case SettingReply::StripCode:
        // The last two of the reply's 11 characters. They are passed on unchecked, so this kind
        // gives a result for any reply that is not empty.
        return FromWindows1252(reply.mid(9, 2));
    case SettingReply::Language:
        // The first match wins, so table order matters wherever one token could occur inside
        // another's reply.
        for (const MeterLanguage& language : MeterLanguageTable) {
            if (Contains(text, language.Token))
                return FromView(language.DisplayName);
        }
        return std::nullopt;
    case SettingReply::Tokens:
        for (const SettingToken& token : setting.tokens) {
            if (Contains(text, token.token))
                return Text(token.text);
        }
        return std::nullopt;
    }
    // Reached only by a reply kind that has no case above.
    return std::nullopt;
}
