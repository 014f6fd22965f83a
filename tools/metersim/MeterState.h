#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A date and time on the meter's own clock.
struct CivilTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// One entry of the meter's memory, in the meter's terms.
struct MeterEntry {
    // ' ' or 'M' a glucose reading, '!' a check strip, 'C' a control
    // solution, 'I' an insulin dose; anything else is an entry of another kind.
    char kind = ' ';
    CivilTime when;
    // Glucose kinds: whole mg/dL, as the meter measures; the mmol/L form is
    // worked out when the entry is sent. Insulin: the dose in tenths when
    // `decimalDose`, else in whole units.
    uint32_t value = 0;
    bool overRange = false;   // sent as "HIGH" instead of a number
    bool suspect = false;     // sent with a "?"
    bool decimalDose = false;
    int code = 0;             // event code, or insulin type
    friend bool operator==(const MeterEntry&, const MeterEntry&) = default;
};

// Everything the meter keeps: its settings and its memory.
struct MeterState {
    std::string serialNumber = "KV0000001";
    int language = 0;             // index of the meter's language, 0 to 18
    bool monthFirst = true;
    bool twelveHourClock = true;
    bool mmol = false;
    bool extendedEvents = false;  // event codes 0 to 15 instead of 0 to 9
    bool commaPunctuation = false;
    bool beeper = true;
    int stripCode = 1;            // 1 to 16
    CivilTime clock;              // the meter's clock when the meter starts
    std::vector<MeterEntry> entries;  // newest first, the order they are sent in
};

// What can go wrong, chosen for a test or a demonstration.
struct MeterFaults {
    bool silent = false;            // the meter is off: it sends nothing at all
    bool noPromptWord = false;      // idle lines without any prompt word
    int strayCharacters = 0;        // 1 or 2 characters before each clock reply
    bool shortReply = false;        // clock and settings replies one character short
    bool zeroInReply = false;       // clock and settings replies with a zero byte inside
    bool muteAfterClock = false;    // after a clock reply the meter stops prompting
    int cablePulledAfter = -1;      // the line goes dead after this many entries
    bool countZero = false;         // the datalog header announces no entries
    bool onlyCheckAndControl = false;  // the datalog holds no real readings
    int badMarkerAt = -1;           // 0 the header, k the k-th entry: a wrong record marker
    bool noUnitToken = false;       // the datalog header names no unit
};

// How the meter shows that it is ready.
struct PromptStyle {
    int intervalMs = 500;     // one prompt line this long after the line fell quiet
    bool zeroLineEnd = false; // end prompt lines with a zero byte instead of CR LF
};
