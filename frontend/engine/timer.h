// The frame timer.
#pragma once

#include <cstdint>

// Frame time from the high-resolution counter.
class Timer {
public:
    bool Initialize();  // false when the counter has no frequency
    void Frame();       // measures the time since the previous call (or since Initialize)
    float GetTime() const { return frameTime_; }

private:
    int64_t frequency_ = 0;
    float ticksPerMs_ = 0;
    int64_t last_ = 0;
    float frameTime_ = 0;
};
