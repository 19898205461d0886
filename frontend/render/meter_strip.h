// A meter's eight digits drawn from the strip of the ten digits ("MeterNumbers.png").
#pragma once

#include <cstdint>

#include "frontend/engine/bitmap.h"
#include "frontend/engine/texture_shader.h"

// Draws the counter's eight digits (MeterDigits) from (x, y) in window pixels, digit i at x + i x digitWidth,
// each the tenth of the strip that holds it (the digits 0 to 9 stand from top to bottom), tinted grey by
// MeterTint(level). A strip without a texture draws nothing and gives true.
bool DrawMeterStrip(DeviceContext* context, Bitmap& strip, TextureShader& shader, const Matrix& world,
                    const Matrix& view, const Matrix& ortho, uint32_t counter, float x, float y,
                    float digitWidth, float digitHeight, float level);
