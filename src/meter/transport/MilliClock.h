#pragma once
#include <cstdint>

// A millisecond tick counter. It is 32 bits wide and wraps; always compare
// two readings by their unsigned difference.
class MilliClock
{
public:
    virtual ~MilliClock() = default;
    virtual uint32_t NowMs() = 0;
};

// The system's monotonic clock, unaffected by changes to the wall clock.
class SystemMilliClock : public MilliClock
{
public:
    uint32_t NowMs() override;
};
