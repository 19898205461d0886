/*
 * Shows one full-screen picture and counts frame time until it hands over to the intro. Initialize
 * resets the count and loads the picture; each Frame adds its milliseconds and, from 2500 on, asks
 * the screen manager for the intro state.
 */
#include "frontend/screens/credits.h"

#include "frontend/engine/render_device.h"
#include "frontend/screens/gfx_management.h"
#include "frontend/screens/screen_drawing.h"
#include "frontend/screens/screen_state.h"

bool CreditsClass::Initialize(platform::Window* window, float screenWidth, float screenHeight)
{
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    elapsedMs_ = 0;
    return CreateImage(picture_, window, screenWidth, screenHeight, "../data/Credits.dds", screenWidth,
                       screenHeight, "Could not initialize the Credits Texture.");
}

int CreditsClass::Frame(float frameTimeMs)
{
    elapsedMs_ += frameTimeMs;
    // At about 16.7 ms a frame (60 frames a second) this is reached after roughly 150 frames.
    if (elapsedMs_ >= kDurationMs) context_.gfx->SetState(screen_state::kIntro);
    return frame_result::kGoOn;
}

bool CreditsClass::Render(DeviceContext* context)
{
    context_.renderDevice->TurnOnAlphaBlending();
    return DrawImage(context_, context, picture_, 0, 0, screenWidth_, screenHeight_);
}

void CreditsClass::Shutdown()
{
    picture_.Shutdown();
}
