/*
 * The start screen: a background, a small logo and six stacked buttons. Initialize loads the
 * pictures and sizes them with DesignScale. Frame updates every button's mouse state and then acts
 * on the first button found clicked: the layout picker, one of four empty states, or the end of
 * the program.
 */
#include "frontend/screens/main_menu.h"

#include <string>

#include "frontend/engine/render_device.h"
#include "frontend/screens/gfx_management.h"
#include "frontend/screens/screen_drawing.h"
#include "frontend/screens/screen_state.h"

bool MainMenuClass::Initialize(platform::Window* window, float screenWidth, float screenHeight)
{
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    const DesignScale scale(screenWidth, screenHeight);
    scaleX_ = scale.x;
    scaleY_ = scale.y;
    if (!CreateImage(background_, window, screenWidth, screenHeight,
                     "../Components/Menu/MainMenu/Background1.dds", screenWidth, screenHeight,
                     "Could not initialize the background object."))
        return false;
    if (!CreateImage(logo_, window, screenWidth, screenHeight,
                     "../Components/Menu/MainMenu/ZelkoMenuLogo.dds", 128 * scaleX_, 128 * scaleY_,
                     "Could not initialize the logo object."))
        return false;
    // Fractions of the screen height for each button's row, all at a quarter of the width. On a
    // 1080-pixel screen button 2 sits at 432.
    const float rows[kButtons] = {0.1f, 0.25f, 0.4f, 0.55f, 0.7f, 0.85f};
    for (int i = 0; i < kButtons; ++i) {
        // File numbers run from 1 to 6, while the failure messages number the buttons from 0.
        const std::string file = "../Components/Menu/MainMenu/MainMenu" + std::to_string(i + 1) + ".dds";
        const std::string failure = "Could not initialize the menu button " + std::to_string(i) + " object.";
        if (!CreateButton(buttons_[i], context_, window, 0.25f * screenWidth, rows[i] * screenHeight,
                          1024 * scaleX_, 128 * scaleY_, screenWidth, screenHeight, file.c_str(),
                          failure.c_str()))
            return false;
    }
    return true;
}

int MainMenuClass::Frame(float)
{
    // Every button is updated before any click is checked, so each one's state is current even
    // when a click stops the loop early.
    for (MenuButton& button : buttons_) button.UpdateMouseState();
    for (int i = 0; i < kButtons; ++i) {
        if (!buttons_[i].WasClicked()) continue;
        // Only the lowest-numbered clicked button acts, because of the break.
        if (i == 0)
            context_.gfx->SetState(screen_state::kOfflineMenu);
        else if (i < kButtons - 1)
            context_.gfx->SetState(static_cast<uint8_t>(screen_state::kFirstEmpty + i - 1));
        else
            context_.gfx->EndProgram();
        break;
    }
    return frame_result::kGoOn;
}

bool MainMenuClass::Render(DeviceContext* context)
{
    context_.renderDevice->TurnOnAlphaBlending();
    context_.renderDevice->TurnZBufferOff();
    if (!DrawImage(context_, context, background_, 0, 0, screenWidth_, screenHeight_)) return false;
    // At design size the logo spans 2432 to 2560 across and 1472 to 1600 down, scaled like
    // everything else.
    if (!DrawImage(context_, context, logo_, 2432 * scaleX_, 1472 * scaleY_, 128 * scaleX_, 128 * scaleY_))
        return false;
    const float labelColour[4] = {0, 0, 0, 1};
    // The first button that fails to draw stops the loop, and the buttons after it are not drawn.
    for (MenuButton& button : buttons_)
        if (!button.Render(context, labelColour)) return false;
    return true;
}

void MainMenuClass::Shutdown()
{
    for (MenuButton& button : buttons_) button.Shutdown();
    background_.Shutdown();
    logo_.Shutdown();
}
