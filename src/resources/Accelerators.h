#pragma once
#include <span>

// The keys of the main window and the commands they send. Keys are written
// in Qt's portable key-sequence form ("Ctrl+Insert").
struct Accelerator {
    const char* Keys;
    int Command;
};

std::span<const Accelerator> Accelerators();
