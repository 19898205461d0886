// The sprite sheets of buttons and text boxes (one row per mouse state) and their labels.
#pragma once

#include <cstdint>

#include "frontend/engine/bitmap.h"
#include "frontend/engine/screen_context.h"
#include "frontend/engine/text.h"

namespace platform {
class Window;
}

// Loads the sheet image and the label's font alike for buttons and text boxes. A failed image gives false without
// a message; a failed label reports "Could not initialize the Text object.".
bool CreateSheetAndLabel(const ScreenContext& context, platform::Window* window, float width, float height,
                         float screenWidth, float screenHeight, const char* texture, uint32_t fontType,
                         Bitmap& image, Text& text);

// Draws the row of `state` (u from uLeft to uRight) of the sheet at the given place.
bool DrawSheetRow(const ScreenContext& context, DeviceContext* deviceContext, Bitmap& image, float x, float y,
                  float width, float height, uint8_t state, float uLeft, float uRight);

// Draws the row with the Z buffer off, then the label with alpha blending, which is off afterwards.
bool DrawSheetRowAndLabel(const ScreenContext& context, DeviceContext* deviceContext, Bitmap& image,
                          Text& text, float x, float y, float width, float height, uint8_t state, float uLeft,
                          float uRight, const float extra[4]);
