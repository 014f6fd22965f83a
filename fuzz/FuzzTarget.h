#pragma once
#include <cstddef>
#include <cstdint>

// One fuzz target: takes any bytes and must neither crash nor break its own
// checks (a failed check aborts, which every fuzzer reports).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
