/*
 * Keeps the meter digit strip and draws a counter's eight digits with the screen's texture shader.
 * Initialize sizes the strip for the screen and the picture, builds its buffers and loads the
 * file; a strip without a texture makes Render draw nothing. Render records the last position and
 * size, fetches the current matrices once per call, then draws digit by digit. Shutdown releases
 * the strip.
 */
#include "frontend/render/meters.h"

#include "frontend/engine/camera.h"
#include "frontend/engine/texture_shader.h"
#include "frontend/game/meter_digits.h"

namespace {

constexpr float kDigitRow = 0.1f;  // one digit of the strip
constexpr float kMinimumTint = 0.25f;

}  // namespace

bool Meters::Initialize(const ScreenContext& context, float imageWidth, float imageHeight, const char* file,
                        float screenWidth, float screenHeight)
{
    context_ = context;
    digitStrip_.SetSizes(screenWidth, screenHeight, imageWidth, imageHeight);
    return digitStrip_.InitializeBuffers() && digitStrip_.LoadTexture(file);
}

bool Meters::Render(DeviceContext* deviceContext, uint32_t value, float x, float y, float digitWidth,
                    float digitHeight, float level)
{
    // These are stored before the texture check, so they update even when nothing is drawn.
    this->digitHeight = digitHeight;
    this->digitWidth = digitWidth;
    this->x = x;
    this->y = y;
    if (digitStrip_.GetTexture() == nullptr) return true;
    // A level of 0 (an unlit meter) or 0.1 gives 0.25 grey; a level of 0.6 gives 0.6.
    const float tint = level < kMinimumTint ? kMinimumTint : level;
    const float colour[4] = {tint, tint, tint, 1.0f};
    Matrix world, view, ortho;
    context_.renderDevice->GetWorldMatrix(world);
    context_.camera->GetViewMatrix(view);
    context_.renderDevice->GetOrthoMatrix(ortho);
    const std::array<uint8_t, kMeterDigits> digits = MeterDigits(value);
    for (int i = 0; i < kMeterDigits; ++i) {
        const float vTop = digits[i] * kDigitRow;
        // Each digit starts one digitWidth to the right of the previous one: with x = 100 and
        // width 20, digit 3 starts at 160.
        if (!digitStrip_.UpdateBuffers(x + i * digitWidth, y, 0, 1, vTop, vTop + kDigitRow, digitWidth,
                                       digitHeight, 0, 0))
            return false;
        digitStrip_.RenderBuffers(deviceContext);
        if (!context_.textureShader->Render(deviceContext, digitStrip_.GetIndexCount(), world, view, ortho,
                                            digitStrip_.GetTexture(), colour))
            return false;
    }
    return true;
}

void Meters::Shutdown()
{
    digitStrip_.Shutdown();
}
