/*
 * Turns performance-counter ticks into milliseconds per frame; Initialize must run first to set
 * the tick rate and starting count.
 */
#include "frontend/engine/timer.h"

#include "platform/timer.h"

bool Timer::Initialize()
{
    frequency_ = platform::PerformanceFrequency();
    if (frequency_ == 0) return false;
    // Integer division comes first, so a 2,500,000 Hz counter gives 2500 ticks per ms.
    ticksPerMs_ = static_cast<float>(frequency_ / 1000);
    if (ticksPerMs_ == 0) return false;  // a counter slower than 1 kHz cannot time frames
    last_ = platform::PerformanceCounter();
    return true;
}

void Timer::Frame()
{
    const int64_t now = platform::PerformanceCounter();
    frameTime_ = static_cast<float>(now - last_) / ticksPerMs_;
    last_ = now;
}
