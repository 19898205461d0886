/*
 * Shows a fixed name picture and a logo that slides down to the name's height, then hands over to
 * the main menu. Initialize scales the 670 by 292 design size with DesignScale and loads the
 * pictures and a button. Frame counts frames: from frame 150 the logo moves 8 pixels a frame until
 * it reaches the name's row, and at frame 900 the main menu is asked for.
 */
#include "frontend/screens/intro.h"

#include "frontend/engine/render_device.h"
#include "frontend/screens/gfx_management.h"
#include "frontend/screens/screen_drawing.h"
#include "frontend/screens/screen_state.h"

bool IntroClass::Initialize(platform::Window* window, float screenWidth, float screenHeight)
{
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    const DesignScale scale(screenWidth, screenHeight);
    scaleX_ = scale.x;
    scaleY_ = scale.y;
    // The demo button's place is given in pixels, as it has always been.
    if (!CreateButton(demoButton_, context_, window, 0.25f, 0.75f, 256 * scaleX_, 128 * scaleY_, screenWidth,
                      screenHeight, "../data/DemoButton.dds", "Could not initialize the menu button object."))
        return false;
    const float width = 670 * scaleX_;
    const float height = 292 * scaleY_;
    return CreateImage(name_, window, screenWidth, screenHeight, "../data/Zelkoname.dds", width, height,
                       "Could not initialize the Zelkoname object.") &&
           CreateImage(logo_, window, screenWidth, screenHeight, "../data/logo.dds", width, height,
                       "Could not initialize the logo object.") &&
           CreateImage(hexagons_, window, screenWidth, screenHeight, "../data/zelkoHEXAGONS.dds", width,
                       height, "Could not initialize the zelkoHEXAGONS object.");
}

int IntroClass::Frame(float)
{
    ++frameCount_;
    // The test is for equality, so the request is made on frame 900 itself, and that frame returns
    // before moving the logo or updating the button.
    if (frameCount_ == kFrames) {
        context_.gfx->SetState(screen_state::kMainMenu);
        return frame_result::kGoOn;
    }
    // Once set, sliding_ is never cleared.
    if (frameCount_ >= 150) sliding_ = 1;
    // On a 1080-pixel screen the target is 441.45. Starting from −292, 92 steps of 8 end at 444,
    // which can pass the target by up to 7 pixels.
    if (sliding_ && slidePosition_ < 0.40875f * screenHeight_) slidePosition_ += 8;
    demoButton_.UpdateMouseState();
    return frame_result::kGoOn;
}

bool IntroClass::Render(DeviceContext* context)
{
    context_.renderDevice->TurnOnAlphaBlending();
    context_.renderDevice->TurnZBufferOff();
    const float width = 670 * scaleX_;
    const float height = 292 * scaleY_;
    const bool drawn =
        DrawImage(context_, context, name_, 0.35f * screenWidth_, 0.40875f * screenHeight_, width, height) &&
        DrawImage(context_, context, logo_, 0.35f * screenWidth_, static_cast<float>(slidePosition_), width,
                  height);
    // The depth buffer is turned back on even when a draw failed, because the result is kept in
    // drawn first.
    context_.renderDevice->TurnZBufferOn();
    return drawn;
}

void IntroClass::Shutdown()
{
    name_.Shutdown();
    logo_.Shutdown();
    hexagons_.Shutdown();
    demoButton_.Shutdown();
}
