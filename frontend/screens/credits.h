#pragma once

#include "frontend/engine/bitmap.h"
#include "frontend/engine/menu_button.h"
#include "frontend/engine/screen_context.h"
#include "frontend/screens/screen.h"

// One full-screen picture for 2.5 seconds of frame time, then the intro.
class CreditsClass : public Screen {
public:
    static constexpr float kDurationMs = 2500.0f;

    explicit CreditsClass(const ScreenContext& context) : context_(context) {}

    bool Initialize(platform::Window* window, float screenWidth, float screenHeight) override;
    int Frame(float frameTimeMs) override;  // adds the frame time; hands over at 2500 ms
    bool Render(DeviceContext* context) override;
    void Shutdown() override;

private:
    ScreenContext context_;
    Bitmap picture_;
    float elapsedMs_ = 0;
    float screenWidth_ = 0, screenHeight_ = 0;
};

// The product's name and a sliding logo for 900 frames, then the main menu.
class IntroClass : public Screen {
public:
    static constexpr uint32_t kFrames = 900;

    explicit IntroClass(const ScreenContext& context) : context_(context) {}

    bool Initialize(platform::Window* window, float screenWidth, float screenHeight) override;
    int Frame(float frameTimeMs) override;
    bool Render(DeviceContext* context) override;
    void Shutdown() override;

    int SlidePosition() const { return slidePosition_; }

private:
    ScreenContext context_;
    Bitmap name_, logo_, hexagons_;  // the hexagons are loaded and never drawn
    MenuButton demoButton_;          // hit-tested, never drawn, its click does nothing
    float scaleX_ = 1, scaleY_ = 1;
    float screenWidth_ = 0, screenHeight_ = 0;
    uint32_t frameCount_ = 0;
    int slidePosition_ = -292;
    uint8_t sliding_ = 0;
};
