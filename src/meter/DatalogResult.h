#pragma once

// The result of a datalog exchange. The download passes the negative codes
// on; the readings document shows the message that belongs to each
// (DownloadFailureText). A cancellation shows nothing.
namespace DatalogResult {
enum : int {
    Success = 1,
    Cancelled = -1,
    // The document could not make room for the announced entries.
    NoRoom = -4,
    InitialLinkFailed = -10,   // no prompt, or no clock reply
    ClockReplyUnreadable = -20,
    MainLinkFailed = -30,      // no prompt before the datalog command
    HeaderUnreadable = -40,
    UnitUnknown = -50,
    NoEntries = -60,
    EntryTimeout = -70,
    LineTestFailed = -80,
    NoRealReadings = -90,      // only check-strip, control and other entries
};
}
