#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// One fuzz target: takes any bytes and must neither crash nor break its own
// checks (a failed check aborts, which every fuzzer reports).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A failed check names its file and line and aborts, which every fuzzer reports.
inline void CheckAt(bool condition, const char* file, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s:%d: check failed\n", file, line);
    std::abort();
}
#define FuzzCheck(condition) CheckAt((condition), __FILE__, __LINE__)
