/*
 * Turns a reel record's offset, position and steps into the band window or the disc angle that its
 * drawing uses.
 */
#include "frontend/render/reel_geometry.h"

namespace {

// The single-precision value nearest 16/3: the window is steps / (16/3) steps long.
constexpr float kStepsPerWindow = 5.3333335f;

}  // namespace

bool ReelIsDrawable(const ReelRecord& reel)
{
    // Both BandReelWindow and DiscReelAngle divide by steps.
    return reel.steps != 0 && reel.symbols != 0;
}

std::optional<ReelWindow> BandReelWindow(const ReelRecord& reel)
{
    if (!ReelIsDrawable(reel)) return std::nullopt;
    const float n = static_cast<float>(reel.steps);
    // With 16 steps, offset 0 and position 4, t is 12 and the window is 0.75..0.9375.
    const float t = static_cast<float>(int64_t{reel.offset} - int64_t{reel.position} + int64_t{reel.steps});
    const float perStep = 1 / n;
    return ReelWindow{t * perStep, (t + n / kStepsPerWindow) * perStep};
}

std::optional<float> DiscReelAngle(const ReelRecord& reel)
{
    if (!ReelIsDrawable(reel)) return std::nullopt;
    const float n = static_cast<float>(reel.steps);
    // With 200 steps, offset 10 and position 40, the angle is 50 × 1.8 = 90 degrees.
    return static_cast<float>(int64_t{reel.offset} + int64_t{reel.position}) * (360 / n);
}
