#pragma once

#include <cstdint>

// Camera position and the last frame's duration, handed to every screen.
struct Position {
    float x = 0, y = 0, z = 0;
    float unused0[3] = {};
    float frameTime = 0;  // milliseconds
    float unused1[10] = {};
};
static_assert(sizeof(Position) == 17 * sizeof(float));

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
