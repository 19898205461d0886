// Sprite sheets of clickable images: one row per mouse state (idle, hover, pressed, selected, disabled),
// top to bottom, each row the size of the image on screen.
#pragma once

#include <array>
#include <functional>

#include "canvas.h"
#include "style.h"

namespace artgen {

// Paints one state's picture on a canvas of the cell size.
using StatePainter = std::function<void(Canvas& cell, const StateStyle& style)>;

Canvas makeSpriteSheet(int width, int height, const std::array<StateStyle, stateCount>& styles,
                       const StatePainter& paintState);

}  // namespace artgen
