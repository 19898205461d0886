// Drawing a bitmap or a text through the shaders of a screen context.
#pragma once

#include "frontend/engine/bitmap.h"
#include "frontend/engine/screen_context.h"
#include "frontend/engine/text.h"

// Draws the texture rectangle (u uLeft to uRight, v vTop to vBottom) of the bitmap's image at (x, y) with the
// given size, unrotated and untinted, through the context's texture shader with the device's world and
// orthographic matrices and the camera's view. A bitmap whose image failed to load draws nothing.
bool DrawBitmap(const ScreenContext& context, DeviceContext* deviceContext, Bitmap& bitmap, float x, float y,
                float width, float height, float uLeft, float uRight, float vTop, float vBottom);

// Draws the text through the context's font shader with the device's world and orthographic matrices. A text
// whose font failed to load draws nothing.
bool DrawText(const ScreenContext& context, DeviceContext* deviceContext, Text& text, const float extra[4]);
