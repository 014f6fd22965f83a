/*
 * Reads the steady clock in milliseconds and keeps the low 32 bits, which wrap after about 49.7
 * days.
 */
#include "meter/transport/MilliClock.h"

#include <chrono>

uint32_t SystemMilliClock::NowMs()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}
