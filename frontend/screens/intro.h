// The intro screen (state 1).
#pragma once

#include <cstdint>

#include "frontend/engine/bitmap.h"
#include "frontend/engine/menu_button.h"
#include "frontend/engine/screen_context.h"
#include "frontend/screens/screen.h"

// The product's name and a sliding logo for 900 frames, then the main menu.
class IntroClass : public Screen {
public:
    static constexpr uint32_t kFrames = 900;

    explicit IntroClass(const ScreenContext& context) : context_(context) {}

    [[nodiscard]] bool Initialize(platform::Window* window, float screenWidth, float screenHeight) override;
    int Frame(float frameTimeMs) override;
    [[nodiscard]] bool Render(DeviceContext* context) override;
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
