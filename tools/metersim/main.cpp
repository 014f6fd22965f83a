/*
 * Starts the simulated meter: reads the options, fills in its clock and memory, checks the event
 * codes, then hands over to ServeOnPty, whose result becomes the exit status. The clock has to be
 * settled before the demonstration datalog, which is built from it.
 */
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "DatalogFile.h"
#include "MeterOptions.h"
#include "PtyServer.h"
#include "VirtualMeter.h"

namespace {

CivilTime ComputerClock()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so March 2000 arrives as 100 and 2.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

int Refuse(const std::string& why)
{
    std::fprintf(stderr, "kelvora-metersim: %s\nTry kelvora-metersim --help.\n", why.c_str());
    // Tells refused options or datalogs apart from ServeOnPty's failures, which return 1.
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    MeterOptions options;
    std::string error;
    if (!ParseMeterOptions(std::vector<std::string>(argv + 1, argv + argc), options, error))
        return Refuse(error);
    if (options.help) {
        std::fputs(MeterHelpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs("kelvora-metersim (Kelvora) " KVR_VERSION "\n", stdout);
        return 0;
    }
    if (!options.clockGiven)
        options.state.clock = ComputerClock();
    if (options.datalogPath.empty())
        options.state.entries = DemoDatalog(options.state.clock);
    else if (!LoadDatalogFile(options.datalogPath, options.state.entries, error))
        return Refuse(error);
    // Checked once all options are known, so --extended-events may follow --datalog.
    if (!options.state.extendedEvents) {
        for (const MeterEntry& entry : options.state.entries) {
            if (entry.code > 9)
                return Refuse("code " + std::to_string(entry.code) + " needs --extended-events");
        }
    }

    // Has to share a time base with the steady_clock milliseconds ServeOnPty passes to the meter.
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    VirtualMeter meter(options.state, options.faults, options.prompt,
                       int64_t(start.tv_sec) * 1000 + start.tv_nsec / 1000000);
    return ServeOnPty(meter, options.pace, options.keepServing, stdout);
}
