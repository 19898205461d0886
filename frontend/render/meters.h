// The meters' digits: eight digits of one counter drawn from the layout's strip of the ten digits.
#pragma once

#include <cstdint>

#include "frontend/engine/bitmap.h"
#include "frontend/engine/screen_context.h"

// "MeterNumbers.png" holds the digits 0 to 9 stacked from top to bottom, each a tenth of its height.
class Meters {
public:
    [[nodiscard]] bool Initialize(const ScreenContext& context, float imageWidth, float imageHeight,
                                  const char* file, float screenWidth, float screenHeight);
    // Draws the counter's eight digits from (x, y) rightwards, tinted by `level` (0.25 at least). A strip that
    // failed to load draws nothing.
    [[nodiscard]] bool Render(DeviceContext* deviceContext, uint32_t value, float x, float y,
                              float digitWidth, float digitHeight, float level);
    void Shutdown();

    // As last drawn.
    float digitHeight = 0, digitWidth = 0;
    float x = 0, y = 0;

private:
    ScreenContext context_;
    Bitmap digitStrip_;
};
