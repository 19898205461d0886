/*
 * Scales loading-screen geometry from background-image pixels to screen pixels and decides which
 * loading frames get drawn.
 */
#include "frontend/game/loading_screen_layout.h"

LoadingScale LoadingScaleFor(float screenWidth, float screenHeight, float backWidth, float backHeight)
{
    LoadingScale scale;
    // A side of zero keeps scale 1 and avoids a division by zero.
    if (backWidth > 0) scale.x = screenWidth / backWidth;
    if (backHeight > 0) scale.y = screenHeight / backHeight;
    return scale;
}

ScreenRect LoadingBarRect(const LoadingGeometry& geometry, int progress, LoadingScale scale)
{
    // Example: progress 349 gives 349 / 6.98 = 50 percent, which is half of barWidth.
    const float width = progress / kStepsPerPercent * (geometry.barWidth / 100.0f);
    return {geometry.barX * scale.x, geometry.barY * scale.y, width * scale.x, geometry.barHeight * scale.y};
}

bool LoadingFramePace::Due(int stage, int64_t now)
{
    // A frame is skipped only while the stage is unchanged and less than a frame period has
    // passed; the first call always draws.
    if (drawnBefore_ && stage == lastStage_ && now - lastDrawn_ < ticksPerFrame_) return false;
    drawnBefore_ = true;
    lastStage_ = stage;
    lastDrawn_ = now;
    return true;
}
