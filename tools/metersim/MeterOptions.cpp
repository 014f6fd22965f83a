/*
 * Turns the command line into a MeterOptions and holds the help text. ParseMeterOptions splits
 * each argument into a name and a value and hands the value to a small checker, which returns
 * false on bad text and writes its result through a reference. The first failure ends the parse
 * with a message, and the options are then half filled, so a caller has to drop them.
 */
#include "MeterOptions.h"

#include <cstdio>

#include "MeterCalendar.h"
#include "model/MeterLanguages.h"

namespace {

bool Number(const std::string& text, int low, int high, int& number)
{
    char tail = 0;
    // The trailing %c catches leftovers: "12" converts one item and passes, "12x" converts two and
    // fails. The number is stored before the range test, so after a false return it may be out of
    // range.
    return std::sscanf(text.c_str(), "%d%c", &number, &tail) == 1 && number >= low && number <= high;
}

bool Choice(const std::string& text, const char* first, const char* second, bool& isFirst)
{
    if (text != first && text != second)
        return false;
    // Reached only on a match, so a refusal leaves the caller's starting value in place.
    isFirst = text == first;
    return true;
}

bool Language(const std::string& text, int& language)
{
    // Digits are tried first, as an index into the table. Text such as "ENGL" converts nothing,
    // leaves language as it was and falls through to the search by name.
    if (Number(text, 0, MeterLanguageCount - 1, language))
        return true;
    for (int i = 0; i < MeterLanguageCount; ++i) {
        if (text == MeterLanguageTable[size_t(i)].Token || text == MeterLanguageTable[size_t(i)].DisplayName) {
            language = i;
            return true;
        }
    }
    return false;
}

bool Clock(const std::string& text, CivilTime& clock)
{
    char tail = 0;
    // Only six conversions will do: a missing seconds field gives five, and a character after the
    // seconds fills tail and gives seven. Fields are written as they are read, so a refused text
    // can leave the clock partly changed.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &clock.year, &clock.month, &clock.day, &clock.hour,
                    &clock.minute, &clock.second, &tail) != 6)
        return false;
    return clock.year >= 1980 && clock.year <= 2079 && IsValid(clock);
}

bool Fault(const std::string& text, MeterFaults& faults)
{
    // Without an equals sign find gives npos, so name takes the whole text and value stays empty.
    const size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    const std::string value = equals == std::string::npos ? std::string() : text.substr(equals + 1);
    // These two modes need a number, and an empty value fails in Number. Zero is a valid choice
    // (for bad-marker it means the header), so the fields use -1, outside the accepted range, for
    // a fault nobody asked for.
    if (name == "cable-pulled")
        return Number(value, 0, 999, faults.cablePulledAfter);
    if (name == "bad-marker")
        return Number(value, 0, 999, faults.badMarkerAt);
    // The modes below take no number, so "silent=1" is refused here.
    if (!value.empty())
        return false;
    // One mode is set and the others are left alone, so repeated --fault options add up. stray-1
    // and stray-2 share a field, and the later one wins.
    if (name == "silent") faults.silent = true;
    else if (name == "no-prompt-word") faults.noPromptWord = true;
    else if (name == "stray-1") faults.strayCharacters = 1;
    else if (name == "stray-2") faults.strayCharacters = 2;
    else if (name == "short-reply") faults.shortReply = true;
    else if (name == "zero-byte") faults.zeroInReply = true;
    else if (name == "mute-after-clock") faults.muteAfterClock = true;
    else if (name == "count-zero") faults.countZero = true;
    else if (name == "only-check-control") faults.onlyCheckAndControl = true;
    else if (name == "no-unit") faults.noUnitToken = true;
    else return false;
    return true;
}

} // namespace

bool ParseMeterOptions(const std::vector<std::string>& arguments, MeterOptions& options, std::string& error)
{
    // Options apply from left to right, and a setting given twice keeps its later value. --help
    // does not end the loop, so a bad argument after it still fails the parse.
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        // Only the first equals sign splits here: "--fault=cable-pulled=3" gives "--fault" and
        // "cable-pulled=3", which Fault splits again.
        const size_t equals = name.find('=');
        // A new option without a value has to be added here as well as in the chain below, or it
        // would swallow the argument after it.
        const bool flag = name == "--help" || name == "-h" || name == "--version" || name == "--extended-events" ||
                          name == "--pace" || name == "--zero-line-end" || name == "--keep-serving";
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.erase(equals);
        } else if (!flag) {
            if (i + 1 == arguments.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            // Advancing i keeps the loop from reading the value as an option of its own.
            value = arguments[++i];
        }
        MeterState& state = options.state;
        // A refused value lands in ok and shares the message after the chain; an unknown name
        // returns at once with its own.
        bool ok = true;
        // --unit and --punctuation go through a local because the state stores the second word as
        // true: "mmol" makes Choice give false, and state.mmol becomes true. --datalog is only
        // checked for being non-empty, as main loads the file later.
        if (name == "--help" || name == "-h") options.help = true;
        else if (name == "--version")
            options.version = true;
        else if (name == "--extended-events") state.extendedEvents = true;
        else if (name == "--pace") options.pace = true;
        else if (name == "--zero-line-end") options.prompt.zeroLineEnd = true;
        else if (name == "--keep-serving") options.keepServing = true;
        else if (name == "--serial") { ok = !value.empty() && value.size() <= 9; state.serialNumber = value; }
        else if (name == "--language") ok = Language(value, state.language);
        else if (name == "--date-order") ok = Choice(value, "mdy", "dmy", state.monthFirst);
        else if (name == "--clock-format") ok = Choice(value, "12", "24", state.twelveHourClock);
        else if (name == "--unit") { bool mgdl = true; ok = Choice(value, "mgdl", "mmol", mgdl); state.mmol = !mgdl; }
        else if (name == "--punctuation") { bool point = true; ok = Choice(value, "point", "comma", point); state.commaPunctuation = !point; }
        else if (name == "--beeper") ok = Choice(value, "on", "off", state.beeper);
        else if (name == "--strip-code") ok = Number(value, 1, 16, state.stripCode);
        else if (name == "--clock") { ok = Clock(value, state.clock); options.clockGiven = true; }
        else if (name == "--datalog") { ok = !value.empty(); options.datalogPath = value; }
        else if (name == "--prompt-interval") ok = Number(value, 1, 60000, options.prompt.intervalMs);
        else if (name == "--fault") ok = Fault(value, options.faults);
        else { error = "unknown option " + name; return false; }
        if (!ok) {
            error = "bad value \"" + value + "\" for " + name;
            return false;
        }
    }
    return true;
}

std::string MeterHelpText()
{
    // In a raw string the \r of the DMT line prints as a backslash and an r. Defaults and ranges
    // are written out by hand, so a change to MeterState, PromptStyle or the limits above needs
    // one here too; the 500 for --prompt-interval, for example, mirrors intervalMs.
    return R"(Usage: kelvora-metersim [options]

A virtual blood glucose meter on a pseudo-terminal. It prints the device
path of the terminal's far side on the first line, then serves the meter's
protocol there (9600 baud, 8N1) until it is killed or the other side hangs
up. While idle it sends its strip prompt; it answers DMF (clock), DMP
(datalog), DMZ (clear the memory), DMSS DMSB DMST DMSD DMSU DMSP DMSL
(settings: "?" asks, any other value sets) and DMT...\r (set the clock).

  --help                 show this text and quit
  --version              show the version and quit

Meter state:
  --serial TEXT          serial number, up to 9 characters (KV0000001)
  --language L           0 to 18, a token (ENGL, DEUTS, ...) or a name
                         (English, German, ...) (English)
  --date-order mdy|dmy   month or day first (mdy)
  --clock-format 12|24   A.M./P.M. or 24-hour clock (12)
  --unit mgdl|mmol       glucose unit (mgdl)
  --extended-events      the larger event set: codes 0 to 15, two digits
  --punctuation point|comma   decimal symbol the meter shows (point)
  --beeper on|off        (on)
  --strip-code N         strip lot code 1 to 16 (1)
  --clock "YYYY-MM-DD HH:MM:SS"   the meter's clock at start (the computer's)
  --datalog FILE         the meter's memory, from a text file (below);
                         without it a few days of demonstration entries

Line:
  --prompt-interval MS   a prompt line this long after the line fell quiet (500)
  --zero-line-end        end prompt lines with a zero byte instead of CR LF
  --pace                 send at the real line rate, about 1.04 ms a character
  --keep-serving         after the other side hangs up, wait for the next open

Faults (--fault MODE, may be given more than once):
  silent                 the meter is off: it sends nothing
  no-prompt-word         idle lines hold no prompt word
  stray-1                one stray character before each clock reply
  stray-2                two stray characters before each clock reply
  short-reply            clock and settings replies are one character short,
                         and the meter then stays quiet until the next command
  zero-byte              clock and settings replies hold a zero byte, and the
                         meter then stays quiet until the next command
  mute-after-clock       after a clock reply the meter stops prompting
  cable-pulled=K         the line goes dead after K datalog entries
  count-zero             the datalog header announces 0 entries
  only-check-control     the datalog holds check-strip and control results only
  bad-marker=K           a wrong record marker on entry K (0: on the header)
  no-unit                the datalog header names no unit

Datalog file: one entry a line, newest first; # starts a comment.
  kind date time value code [?]
  reading 2000-03-15 11:35:00 85 1
  kind   reading, reading-m, check, control, insulin, other:X
  date   YYYY-MM-DD, 1980 to 2079; time HH:MM or HH:MM:SS
  value  whole mg/dL 0 to 999 or HIGH (sent in the meter's unit);
         insulin: a decimal dose such as 4.5, or whole units such as 12
  code   event code (0 to 9, or 0 to 15 with --extended-events), or the
         insulin type
  ?      marks a suspect result
)";
}
