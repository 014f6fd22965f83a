/*
 * Builds the virtual meter's list of entries, from text or from fixed demonstration data.
 * LoadDatalogFile reads a whole file and passes it to ParseDatalogText, which splits each line
 * into words and checks them with the helpers. The first bad line ends the parse, and the caller's
 * list is replaced only after the last line has passed. DemoDatalog needs no text and sorts its
 * own entries.
 */
#include "DatalogFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "MeterCalendar.h"

namespace {

// The meter holds at most this many entries: its header counts in three digits.
constexpr size_t MaxEntries = 999;

// After "other:" comes one character above a blank, so "other:E" gives kind E. The length test of
// 7 comes first and keeps word[6] in range.
bool ParseKind(const std::string& word, char& kind)
{
    if (word == "reading") kind = ' ';
    else if (word == "reading-m") kind = 'M';
    else if (word == "check") kind = '!';
    else if (word == "control") kind = 'C';
    else if (word == "insulin") kind = 'I';
    else if (word.size() == 7 && word.compare(0, 6, "other:") == 0 && word[6] > ' ') kind = word[6];
    else return false;
    return true;
}

bool ParseWhen(const std::string& date, const std::string& time, CivilTime& when)
{
    char tail = 0;
    // The last %c catches leftover text: "2000-03-15x" matches four fields, not three, and is
    // refused.
    if (std::sscanf(date.c_str(), "%d-%d-%d%c", &when.year, &when.month, &when.day, &tail) != 3)
        return false;
    // A time without seconds matches two fields and leaves this zero in place.
    when.second = 0;
    const int fields = std::sscanf(time.c_str(), "%d:%d:%d%c", &when.hour, &when.minute, &when.second, &tail);
    // The meter writes two-digit years, 1980 to 2079.
    return (fields == 2 || fields == 3) && when.year >= 1980 && when.year <= 2079 && IsValid(when);
}

// Succeeds when the whole text is one number in range: "12x" matches two fields, and an empty
// text, which is what a missing word leaves, matches none. The number may have been overwritten
// even when the result is false.
bool ParseWhole(const std::string& text, int low, int high, int& number)
{
    char tail = 0;
    return std::sscanf(text.c_str(), "%d%c", &number, &tail) == 1 && number >= low && number <= high;
}

// Reads entry.kind, so the kind must be parsed first. A decimal dose is kept in tenths: "4.5"
// gives 45 with decimalDose set, while "4.55" fails because %1d takes one digit and the second 5
// lands in tail. A plain "12" is stored as 12 whole units.
bool ParseValue(const std::string& text, MeterEntry& entry)
{
    if (text == "HIGH" && entry.kind != 'I') {
        entry.overRange = true;
        return true;
    }
    int number = 0;
    if (entry.kind == 'I' && text.find('.') != std::string::npos) {
        int tenth = 0;
        char tail = 0;
        if (std::sscanf(text.c_str(), "%d.%1d%c", &number, &tenth, &tail) != 2 || number < 0 || number > 99)
            return false;
        entry.decimalDose = true;
        entry.value = uint32_t(number * 10 + tenth);
        return true;
    }
    if (!ParseWhole(text, 0, entry.kind == 'I' ? 9999 : 999, number))
        return false;
    entry.value = uint32_t(number);
    return true;
}

} // namespace

bool ParseDatalogText(const std::string& text, std::vector<MeterEntry>& entries, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    std::vector<MeterEntry> parsed;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string kind, date, time, value, code, mark, more;
        if (!(words >> kind) || kind[0] == '#')
            continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        // Words the line lacks stay empty and fail their own check below, except the optional
        // mark; a seventh word lands in more.
        words >> date >> time >> value >> code >> mark >> more;
        MeterEntry entry;
        int codeNumber = 0;
        if (!ParseKind(kind, entry.kind)) {
            error = where + "unknown kind \"" + kind + "\"";
            return false;
        }
        if (!ParseWhen(date, time, entry.when)) {
            error = where + "expected a date YYYY-MM-DD (1980 to 2079) and a time HH:MM[:SS]";
            return false;
        }
        if (!ParseValue(value, entry)) {
            error = where + "expected a value (0 to 999 mg/dL, HIGH, or an insulin dose such as 4.5 or 12)";
            return false;
        }
        if (!ParseWhole(code, 0, 15, codeNumber)) {
            error = where + "expected a code from 0 to 15";
            return false;
        }
        entry.code = codeNumber;
        if (!mark.empty() && mark != "?") {
            error = where + "expected \"?\" or nothing after the code";
            return false;
        }
        if (!more.empty()) {
            error = where + "too many fields";
            return false;
        }
        entry.suspect = mark == "?";
        // Entry 999 is accepted; the next valid one fails.
        if (parsed.size() == MaxEntries) {
            error = where + "the meter holds at most 999 entries";
            return false;
        }
        parsed.push_back(entry);
    }
    entries = std::move(parsed);
    return true;
}

bool LoadDatalogFile(const std::string& path, std::vector<MeterEntry>& entries, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    // An empty file gives empty text, which parses as a datalog of no entries.
    text << file.rdbuf();
    if (!ParseDatalogText(text.str(), entries, error)) {
        error = path + ", " + error;
        return false;
    }
    return true;
}

std::vector<MeterEntry> DemoDatalog(const CivilTime& now)
{
    // Drops the seconds, so every entry falls on a whole minute.
    const int64_t end = ToSeconds(now) - now.second;
    auto at = [end](int64_t minutesBefore) { return FromSeconds(end - minutesBefore * 60); };
    std::vector<MeterEntry> entries;
    const uint32_t values[] = {92, 141, 118, 77, 165, 104, 210, 88, 133, 59, 122, 99};
    for (int day = 0; day < 4; ++day) {
        for (int slot = 0; slot < 3; ++slot) {
            // Day 1, slot 2 gives i = 5: the value 104, 1440 + 600 + 30 = 2070 minutes back, with
            // code 7.
            const int i = day * 3 + slot;
            entries.push_back({' ', at(day * 1440 + slot * 300 + 30), values[i], false, false, false, 1 + slot * 3});
        }
    }
    entries.insert(entries.begin() + 2, MeterEntry{'M', at(400), 0, true, false, false, 8});
    entries.insert(entries.begin() + 5, MeterEntry{' ', at(1700), 45, false, true, false, 0});
    entries.insert(entries.begin() + 7, MeterEntry{'!', at(2000), 110});
    entries.insert(entries.begin() + 9, MeterEntry{'C', at(2300), 125});
    entries.insert(entries.begin() + 10, MeterEntry{'I', at(2400), 45, false, false, true, 1});
    entries.insert(entries.begin() + 11, MeterEntry{'I', at(2500), 12, false, false, false, 2});
    entries.push_back(MeterEntry{'E', at(2600), 0});
    // The insert positions above do not settle the order; this sort does, putting the newest first
    // as the datalog requires.
    std::stable_sort(entries.begin(), entries.end(), [](const MeterEntry& a, const MeterEntry& b) {
        return ToSeconds(a.when) > ToSeconds(b.when);
    });
    return entries;
}
