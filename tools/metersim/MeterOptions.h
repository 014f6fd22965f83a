#pragma once
#include <string>
#include <vector>

#include "MeterState.h"

// What the command line of kelvora-metersim asks for.
struct MeterOptions {
    MeterState state;
    MeterFaults faults;
    PromptStyle prompt;
    bool clockGiven = false;    // else the meter's clock starts at the computer's
    std::string datalogPath;    // else a small demonstration datalog
    bool pace = false;          // send at the real line rate
    bool keepServing = false;   // wait for the next open after a hang-up
    bool help = false;
    bool version = false;
};

// False with the reason when an argument is not understood.
bool ParseMeterOptions(const std::vector<std::string>& arguments, MeterOptions& options, std::string& error);
std::string MeterHelpText();
