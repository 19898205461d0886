/*
 * Shows two lines of text, a fixed notice and the chosen folder plus file cut to kMaxTextLength.
 * It switches to the layout picker on a click or once kShowMs of frame time has passed.
 */
#include "frontend/screens/pending_game.h"

#include "frontend/engine/camera.h"
#include "frontend/engine/context_drawing.h"
#include "frontend/engine/input.h"
#include "frontend/engine/render_device.h"
#include "frontend/screens/gfx_management.h"
#include "frontend/screens/screen_state.h"

bool PendingGameClass::Initialize(platform::Window* window, float screenWidth, float screenHeight)
{
    Matrix view;
    context_.camera->GetViewMatrix(view);
    const float white[3] = {1, 1, 1};
    const std::string machine = (folder_ + file_).substr(0, kMaxTextLength);
    const char* texts[2] = {"This machine cannot be opened yet.", machine.c_str()};
    for (int i = 0; i < 2; ++i) {
        if (!lines_[i].Initialize(window, screenWidth, screenHeight, view, 1)) return false;
        if (!lines_[i].SetText(texts[i], context_.renderDevice->GetDeviceContext(), white, 0.1f * screenWidth,
                               (0.4f + 0.1f * i) * screenHeight, 2000, 96, 1))
            return false;
    }
    return true;
}

int PendingGameClass::Frame(float frameTimeMs)
{
    elapsedMs_ += frameTimeMs;
    const bool down = context_.input->IsLeftMouseButtonDown();
    // A press counts only when the button goes down on this screen. buttonWasDown_ starts true, so
    // a button still held from the previous screen does not count, and the click fires on release.
    if (down && !buttonWasDown_) pressedHere_ = true;
    const bool clicked = pressedHere_ && !down;
    buttonWasDown_ = down;
    // Frame times add up, so 60 frames of 50 ms reach 3000 and leave.
    if (clicked || elapsedMs_ >= kShowMs) context_.gfx->SetState(screen_state::kOfflineMenu);
    return frame_result::kGoOn;
}

bool PendingGameClass::Render(DeviceContext* context)
{
    context_.renderDevice->TurnZBufferOff();
    context_.renderDevice->TurnOnAlphaBlending2();
    const float extra[4] = {0, 0, 0, 1};
    for (Text& line : lines_)
        if (!DrawText(context_, context, line, extra)) return false;
    // Blending is turned off again after the text is drawn.
    context_.renderDevice->TurnOffAlphaBlending();
    return true;
}

void PendingGameClass::Shutdown()
{
    for (Text& line : lines_) line.Shutdown();
}
