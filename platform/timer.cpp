/*
 * Wraps SDL's performance counter and paces frames. FrameLimiter keeps an absolute deadline next_
 * and sleeps only when a frame comes more than slack_ ticks ahead of it.
 */
#include "platform/timer.h"

#include <SDL.h>

namespace platform {

int64_t PerformanceCounter()
{
    return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

int64_t PerformanceFrequency()
{
    return static_cast<int64_t>(SDL_GetPerformanceFrequency());
}

// slack_ is 2 ms worth of ticks. At 60 frames a second, period_ is frequency / 60, about 16.7 ms.
// framesPerSecond must not be zero.
FrameLimiter::FrameLimiter(int framesPerSecond)
    : period_(PerformanceFrequency() / framesPerSecond), slack_(PerformanceFrequency() / 500)
{
}

void FrameLimiter::Wait()
{
    int64_t now = PerformanceCounter();
    if (next_ == 0 || now + slack_ >= next_) {
        next_ = now + period_;
        return;
    }
    const int64_t frequency = PerformanceFrequency();
    // Each sleep is one millisecond shorter than the time left, and the counter is read again
    // afterwards. For example, 5.8 ms left gives ms = 5 and a 4 ms sleep, so the last stretch
    // passes in short delays.
    while (now < next_) {
        const int64_t ms = (next_ - now) * 1000 / frequency;
        SDL_Delay(ms > 1 ? static_cast<Uint32>(ms - 1) : 0);
        now = PerformanceCounter();
    }
    next_ += period_;
}

}  // namespace platform
