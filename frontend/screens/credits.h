// The credits screen (state 0).
#pragma once

#include "frontend/engine/bitmap.h"
#include "frontend/engine/screen_context.h"
#include "frontend/screens/screen.h"

// One full-screen picture for 2.5 seconds of frame time, then the intro.
class CreditsClass : public Screen {
public:
    static constexpr float kDurationMs = 2500.0f;

    explicit CreditsClass(const ScreenContext& context) : context_(context) {}

    [[nodiscard]] bool Initialize(platform::Window* window, float screenWidth, float screenHeight) override;
    int Frame(float frameTimeMs) override;  // adds the frame time; hands over at 2500 ms
    [[nodiscard]] bool Render(DeviceContext* context) override;
    void Shutdown() override;

private:
    ScreenContext context_;
    Bitmap picture_;
    float elapsedMs_ = 0;
    float screenWidth_ = 0, screenHeight_ = 0;
};
