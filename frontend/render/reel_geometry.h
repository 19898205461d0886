// Where a reel's band window and a disc reel's turn stand for its position.
#pragma once

#include <cstdint>
#include <optional>

#include "frontend/game/layout_records.h"

// The part of the band image a band reel shows, along the band's texture axis: 3/16 of the image, moving
// towards the top of the image as the position grows (so the band moves down on screen). The start can exceed
// 1; the sampler wraps.
struct ReelWindow {
    float start = 0;
    float end = 0;
};

// A reel without steps or without symbols has no window and no angle: it is not drawn.
bool ReelIsDrawable(const ReelRecord& reel);

// None for a reel that is not drawable. The position sums are taken in 64 bits.
std::optional<ReelWindow> BandReelWindow(const ReelRecord& reel);

// How far a disc reel's image is turned clockwise, in degrees (offset + position steps of 360 / steps each).
std::optional<float> DiscReelAngle(const ReelRecord& reel);
