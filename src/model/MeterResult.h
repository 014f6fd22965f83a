#pragma once
#include <array>
#include <optional>

#include "resources/StringTable.h"

// How a meter operation ended: a download, and the settings and clock
// commands. The numbers are the download's result codes, which the readings
// document turns into its message and kvr into its exit status (the size of
// the code), so they never change.
enum class MeterResult : int {
    Success = 1,
    Cancelled = -1, // by the user, or the application quitting: nothing is shown
    NoMemory = -4,  // no room for the link, or for the announced entries
    LinkNotOpened = -5, // the port did not open (its warning came first), or no link window
    InitialLinkFailed = -10, // no prompt, or no clock reply
    ClockReplyUnreadable = -20,
    MainLinkFailed = -30, // no prompt before the datalog command
    HeaderUnreadable = -40,
    UnitUnknown = -50,
    NoEntries = -60,
    EntryTimeout = -70,
    LineTestFailed = -80,
    NoRealReadings = -90, // only check-strip, control and other entries
    // The settings and clock commands: one command, one fixed-length reply.
    // They end silently whatever went wrong, so these show nothing.
    CommandNoPrompt = -100,
    CommandNoReply = -110,
    CommandReplyUnknown = -120, // a reply without any token its command expects
};

inline constexpr std::array<MeterResult, 16> AllMeterResults = {
    MeterResult::Success,         MeterResult::Cancelled,          MeterResult::NoMemory,
    MeterResult::LinkNotOpened,   MeterResult::InitialLinkFailed,  MeterResult::ClockReplyUnreadable,
    MeterResult::MainLinkFailed,  MeterResult::HeaderUnreadable,   MeterResult::UnitUnknown,
    MeterResult::NoEntries,       MeterResult::EntryTimeout,       MeterResult::LineTestFailed,
    MeterResult::NoRealReadings,  MeterResult::CommandNoPrompt,    MeterResult::CommandNoReply,
    MeterResult::CommandReplyUnknown,
};

// The result a code stands for; nothing for a number that is none of them.
std::optional<MeterResult> MeterResultFromCode(int code);

// The string-table id of the message the user gets for the result once the
// link is gone; None for the results that show nothing. (A datalog without
// readings has a second message, which the download shows itself.)
TextId MeterResultText(MeterResult result);
// The same for a code as passed between the layers; None for unknown codes.
TextId MeterResultText(int code);
