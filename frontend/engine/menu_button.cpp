/*
 * Links a button's state record to its drawing. Place writes the rectangle into the bound
 * ControlState. UpdateMouseState hit-tests that rectangle against the input's back-buffer mouse
 * position. The drawing picks the sprite-sheet row from the resulting mouse state. context must
 * hold the input and the render device before any of these run.
 */
#include "frontend/engine/menu_button.h"

#include "frontend/engine/context_drawing.h"
#include "frontend/engine/input.h"
#include "frontend/engine/render_device.h"
#include "frontend/engine/sprite_sheet.h"

bool MenuButton::Initialize(platform::Window* window, float x, float y, float width, float height,
                            float screenWidth, float screenHeight, const char* texture, uint32_t fontType,
                            uint8_t frames)
{
    Place(x, y, width, height);
    screenWidth_ = static_cast<int>(screenWidth);
    screenHeight_ = static_cast<int>(screenHeight);
    frames_ = frames;
    // Each frame column takes 1/frames of the texture width; 0 or 1 frames use the whole width.
    // With 4 frames the column is 0.25 wide, so frame 2 spans u 0.5 to 0.75.
    frameWidth_ = frames >= 2 ? 1.0f / frames : 1.0f;
    return CreateSheetAndLabel(context, window, width, height, static_cast<float>(screenWidth_),
                               static_cast<float>(screenHeight_), texture, fontType, image_, text_);
}

void MenuButton::Place(float x, float y, float width, float height)
{
    state_->x = x;
    state_->y = y;
    // Truncated to whole pixels: 120.7 becomes 120.
    state_->w = static_cast<float>(static_cast<int>(width));
    state_->h = static_cast<float>(static_cast<int>(height));
}

bool MenuButton::UpdateMouseState()
{
    const Input& input = *context.input;
    UpdateControl(*state_, input.mouseX, input.mouseY, input.IsLeftMouseButtonDown(),
                  KeptStates::SelectedAndDisabled);
    return true;
}

bool MenuButton::WasClicked()
{
    return TakeClick(*state_);
}

bool MenuButton::Render(DeviceContext* deviceContext, const float extra[4])
{
    context.renderDevice->TurnOnAlphaBlending();
    // Blending on and depth test off, so the sheet's alpha mixes with what is already drawn. The
    // sheet is drawn at the image's own size, not at the stored rectangle.
    context.renderDevice->TurnZBufferOff();
    if (!DrawSheetRow(context, deviceContext, image_, state_->x, state_->y, image_.Width(), image_.Height(),
                      state_->hit.state, 0.0f, 1.0f))
        return false;
    return DrawText(context, deviceContext, text_, extra);
}

bool MenuButton::RenderFrame(DeviceContext* deviceContext, float x, float y, float width, float height,
                             const float extra[4], uint8_t frame)
{
    // Unlike Render, the rectangle passed in becomes the button's place, so the next hit test uses
    // it.
    Place(x, y, width, height);
    const float uLeft = frame * frameWidth_;
    return DrawSheetRowAndLabel(context, deviceContext, image_, text_, x, y, width, height, state_->hit.state,
                                uLeft, uLeft + frameWidth_, extra);
}

void MenuButton::Shutdown()
{
    image_.Shutdown();
    text_.Shutdown();
}
