// The high-resolution counter and the frame limiter.
#pragma once

#include <cstdint>

namespace platform {

// The high-resolution counter and its ticks per second.
int64_t PerformanceCounter();
int64_t PerformanceFrequency();

// Holds the loop at a fixed rate when the display's vertical sync does not (the emulation assumes 60 frames a
// second). Wait() sleeps only when a frame comes clearly early for the schedule; a frame that comes on time
// (held by vertical sync) or late restarts the schedule from now, so the limiter never fights a 60 Hz vsync.
class FrameLimiter {
public:
    explicit FrameLimiter(int framesPerSecond = 60);
    void Wait();

private:
    int64_t period_;
    int64_t slack_;
    int64_t next_ = 0;
};

}  // namespace platform
