// What the loading screen shows: its stage texts, and where its bar goes for a given progress.
#pragma once

#include <array>
#include <cstdint>

#include "frontend/game/machine_info.h"

constexpr std::array<const char*, 18> kLoadingStageTexts{{
    "Initializing Game Class",
    "Loading Layout Info",
    "Loading Rom Folders",
    "Initializing Tech Class",
    "Loading ROMs",
    "Loading Layout Data",
    "Loading Editor",
    "Loading Lamp Off Image",
    "Loading Lamp On Image 0",
    "Loading Lamp On Image 1",
    "Loading Lamp On Image 2",
    "Loading Lamp On Image 3",
    "Loading Lamp On Image 4",
    "Loading Lamp On Image 5",
    "Loading Lamp On Image 6",
    "Loading Lamp On Image 7",
    "Loading Layout Graphics",
    "Starting...",
}};

// The stages Initialize sets itself; LoadLayoutGraphics moves from the first lamp stage to kStageGraphics.
namespace loading_stage {
constexpr int kMachineFile = 1;
constexpr int kRomFolders = 2;
constexpr int kTechClass = 3;
constexpr int kRoms = 4;
constexpr int kLayoutData = 5;
constexpr int kEditor = 6;
constexpr int kLampsOff = 7;
constexpr int kLampsOn0 = 8;
constexpr int kGraphics = 16;
constexpr int kStarting = 17;
}  // namespace loading_stage

// The progress at which the bar reaches the geometry's width: 6.98 steps per percent.
constexpr float kStepsPerPercent = 6.98f;

// Bar and text geometry are pixels of the layout's "LoadBack.png"; the screen shows that image stretched.
struct LoadingScale {
    float x = 1, y = 1;
};
// Screen size over the background image's size; 1 for a side the image does not have (no background).
LoadingScale LoadingScaleFor(float screenWidth, float screenHeight, float backWidth, float backHeight);

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
};
// The bar in screen pixels at `progress`: full width at 698 steps, and wider past it.
ScreenRect LoadingBarRect(const LoadingGeometry& geometry, int progress, LoadingScale scale);

// Loading steps come far faster than a display shows frames, and a frame presented without waiting for the
// display is overwritten before it is seen. A loading frame is therefore drawn when the stage line changes or
// when a frame period has passed since the last one drawn, so the opening is not spent drawing frames that no
// one could see (a software renderer takes about as long to draw one as a step takes to load).
class LoadingFramePace {
public:
    explicit LoadingFramePace(int64_t ticksPerFrame) : ticksPerFrame_(ticksPerFrame) {}
    // Whether a frame of `stage` is to be drawn at `now` (in ticks); a frame found due counts as drawn.
    bool Due(int stage, int64_t now);

private:
    int64_t ticksPerFrame_;
    bool drawnBefore_ = false;
    int lastStage_ = 0;
    int64_t lastDrawn_ = 0;
};
