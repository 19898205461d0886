/*
 * Draws a meter's eight digits from the digit strip, one quad at a time, with the caller's texture
 * shader and matrices; MeterDigits picks each digit's rows and MeterTint sets the grey.
 */
#include "frontend/render/meter_strip.h"

#include "frontend/render/meter_digits.h"

bool DrawMeterStrip(DeviceContext* context, Bitmap& strip, TextureShader& shader, const Matrix& world,
                    const Matrix& view, const Matrix& ortho, uint32_t counter, float x, float y,
                    float digitWidth, float digitHeight, float level)
{
    if (strip.GetTexture() == nullptr) return true;
    const float tint = MeterTint(level);
    const float colour[4] = {tint, tint, tint, 1.0f};
    const std::array<uint8_t, kMeterDigitCount> digits = MeterDigits(counter);
    for (int i = 0; i < kMeterDigitCount; ++i) {
        // Digit d takes rows d × 0.1 to d × 0.1 + 0.1, so 7 takes 0.7 to 0.8.
        const float top = digits[i] * 0.1f;
        // The strip's single buffer is rebuilt for each digit, and a failed update stops before
        // the remaining digits are drawn.
        if (!strip.UpdateBuffers(x + i * digitWidth, y, 0, 1, top, top + 0.1f, digitWidth, digitHeight, 0, 0))
            return false;
        strip.RenderBuffers(context);
        if (!shader.SetShaderParameters(world, view, ortho, strip.GetTexture(), colour)) return false;
        shader.RenderShader(context, strip.GetIndexCount());
    }
    return true;
}
