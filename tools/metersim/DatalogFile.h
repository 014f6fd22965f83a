#pragma once
#include <string>
#include <vector>

#include "MeterState.h"

// A datalog for the virtual meter, written as a small text file: one entry a
// line, newest first; blank lines and lines starting with # are skipped.
//
//   kind  date        time      value  code  [?]
//   reading 2000-03-15 11:35:00  85     1
//
// kind: reading, reading-m (the "M" kind), check, control, insulin, or
// other:X (an entry of kind character X). value: whole mg/dL from 0 to 999,
// or HIGH; for insulin a decimal dose ("4.5") or whole units ("12"). code:
// the event code, or the insulin type, 0 to 15. A "?" marks a suspect result.
//
// Returns false and says why (with the line number) when the text is not
// such a datalog.
bool ParseDatalogText(const std::string& text, std::vector<MeterEntry>& entries, std::string& error);
bool LoadDatalogFile(const std::string& path, std::vector<MeterEntry>& entries, std::string& error);

// A few days of readings and entries of every other kind, ending at `now`.
std::vector<MeterEntry> DemoDatalog(const CivilTime& now);
