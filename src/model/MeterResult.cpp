/*
 * Turns a plain number into a MeterResult and a MeterResult into the id of its message.
 * TextId::None covers both a known result that has no message here and a number that matches no
 * result, so callers who must tell them apart need MeterResultFromCode().
 */
#include "model/MeterResult.h"

#include "resources/StringTable.h"

std::optional<MeterResult> MeterResultFromCode(int code)
{
    // Searching the list instead of casting keeps an unlisted number from becoming a MeterResult.
    for (MeterResult result : AllMeterResults) {
        if (int(result) == code)
            return result;
    }
    return std::nullopt;
}

TextId MeterResultText(MeterResult result)
{
    switch (result) {
    case MeterResult::NoMemory: return TextId::DialogAllocFailed;
    case MeterResult::LinkNotOpened: return TextId::DialogCreateFailed;
    case MeterResult::InitialLinkFailed: return TextId::InitialLinkingExit;
    case MeterResult::ClockReplyUnreadable: return TextId::BadParseInitialLink;
    case MeterResult::MainLinkFailed: return TextId::MainLinkingProblem;
    // Shares its message with ClockReplyUnreadable, so the text alone does not tell which reply
    // failed.
    case MeterResult::HeaderUnreadable: return TextId::BadParseInitialLink;
    case MeterResult::UnitUnknown: return TextId::BadParsingOfUnits;
    case MeterResult::NoEntries: return TextId::NoUsableReadings;
    case MeterResult::EntryTimeout: return TextId::ReadingsTimeout;
    case MeterResult::LineTestFailed: return TextId::LineTestFailed;
    case MeterResult::NoRealReadings: return TextId::NoUsableReadings;
    case MeterResult::Success:
    case MeterResult::Cancelled:
    case MeterResult::CommandNoPrompt:
    case MeterResult::CommandNoReply:
    case MeterResult::CommandReplyUnknown: return TextId::None;
    }
    // Reached only by a value that matches no case, such as one cast from a stray number.
    return TextId::None;
}

TextId MeterResultText(int code)
{
    const std::optional<MeterResult> result = MeterResultFromCode(code);
    return result ? MeterResultText(*result) : TextId::None;
}
