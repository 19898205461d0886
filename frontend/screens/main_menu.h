// The main menu screen (state 2).
#pragma once

#include "frontend/engine/bitmap.h"
#include "frontend/engine/menu_button.h"
#include "frontend/engine/screen_context.h"
#include "frontend/screens/screen.h"

// The start screen: background, logo and six buttons. The first opens the layout picker, the last ends the
// program, the four others select states 4 to 7 (no screen, only the cursor).
class MainMenuClass : public Screen {
public:
    explicit MainMenuClass(const ScreenContext& context) : context_(context) {}

    [[nodiscard]] bool Initialize(platform::Window* window, float screenWidth, float screenHeight) override;
    int Frame(float frameTimeMs) override;
    [[nodiscard]] bool Render(DeviceContext* context) override;
    void Shutdown() override;

private:
    static constexpr int kButtons = 6;
    ScreenContext context_;
    MenuButton buttons_[kButtons];
    Bitmap background_;
    Bitmap logo_;
    float scaleX_ = 1, scaleY_ = 1;
    float screenWidth_ = 0, screenHeight_ = 0;
};
