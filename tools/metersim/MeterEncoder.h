#pragma once
#include <string>

#include "MeterState.h"

// The meter's side of the protocol: the characters it sends, built from its
// state. The layouts (offsets from 0):
//
// Clock reply, 37: F at 0, the day name at 3-5, the date at 9-16 ("MM/DD/YY"
// or "DD/MM/YY"), the time at 20-30 ("HH:MM:SS AM", or "HH:MM:SS" and three
// blanks on the 24-hour clock), the fields in double quotes, CR LF at the end.
//
// Datalog header: P at 0, the entry count at 2-4, the serial number at 7-15,
// the language token at 19-24, then the date-order word, "AM/PM" or "24:00"
// and the unit in double quotes, all within the first 79 characters. 81 in
// all with CR LF; one character more for the languages with the longer
// header, one more on the 24-hour clock, two more in mmol/L.
//
// Datalog entry: P at 0, the day name at 3-5, the date at 9-16, the time at
// 20-30 (as in the clock reply), the kind at 34, the value at 36-39 (right
// aligned; "dd.d" with a blank after it in mmol/L and for a decimal insulin
// dose; "HIGH" over range), then three blanks, the event code (one digit,
// or two with the larger event set), a blank, "?" or a blank, blanks, CR LF:
// 51 characters for a value without a point, 52 with one, one more with the
// larger event set. Entries of other kinds always have their unit's length.
//
// Settings replies, each of the length the program reads: "S CODE = nn"
// (11), "B  BEEP  " or "B NOBEEP " (11), "T AM/PM  " or "T 24:00  " (11),
// "D M.D.Y.  " or "D D.M.Y.  " (12), "U MG/DL  " or "U MMOL/L " (11),
// "P DEC " or "P COM " (8), "L " and the token in 8 (12), each ended by
// CR LF; "Z" and CR LF for a cleared memory (3).

// The strip prompt of the meter's language, with its line end.
std::string EncodePromptLine(int language, bool zeroLineEnd);
// An idle line that holds no prompt word.
std::string EncodeIdleLine(bool zeroLineEnd);
std::string EncodeClockReply(const MeterState& state, const CivilTime& now);
std::string EncodeDatalogHeader(const MeterState& state, int count, bool withUnit);
std::string EncodeDatalogEntry(const MeterState& state, const MeterEntry& entry);
// The reply to "DMS" + `setting` (S, B, T, D, U, P or L); empty for another letter.
std::string EncodeSettingReply(const MeterState& state, char setting);
std::string EncodeClearedReply();

// Tenths of mmol/L for a whole mg/dL value, rounded half up (18 mg/dL per mmol/L).
uint32_t MeterTenthsOfMmol(uint32_t mgdl);
