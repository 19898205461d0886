/*
 * The edit field's logic and drawing share one bound ControlState. Initialize and Render place its
 * rectangle, UpdateMouseState hit-tests that rectangle against the input's mouse each frame, and
 * WasClicked takes the click from it. context must hold the input before UpdateMouseState runs.
 */
#include "frontend/engine/menu_text_box.h"

#include "frontend/engine/input.h"
#include "frontend/engine/sprite_sheet.h"

bool MenuTextBox::Initialize(platform::Window* window, float x, float y, float width, float height,
                             float screenWidth, float screenHeight, const char* texture)
{
    Place(x, y, width, height);
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    // The label always uses font 1 and a single frame column.
    return CreateSheetAndLabel(context, window, width, height, screenWidth, screenHeight, texture, 1, image_,
                               text_);
}

void MenuTextBox::Place(float x, float y, float width, float height)
{
    state_->x = x;
    state_->y = y;
    // Unlike MenuButton, the size keeps its fraction.
    state_->w = width;
    state_->h = height;
}

bool MenuTextBox::UpdateMouseState()
{
    const Input& input = *context.input;
    UpdateControl(*state_, input.mouseX, input.mouseY, input.IsLeftMouseButtonDown(),
                  KeptStates::SelectedOnly);
    return true;
}

bool MenuTextBox::WasClicked()
{
    return TakeClick(*state_);
}

bool MenuTextBox::Render(DeviceContext* deviceContext, float x, float y, float width, float height,
                         const float extra[4])
{
    Place(x, y, width, height);
    // The whole texture width (u 0 to 1) is one frame; the mouse state picks the row.
    return DrawSheetRowAndLabel(context, deviceContext, image_, text_, x, y, width, height, state_->hit.state,
                                0.0f, 1.0f, extra);
}

void MenuTextBox::Shutdown()
{
    image_.Shutdown();
    text_.Shutdown();
}
