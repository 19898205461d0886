#include "frontend/engine/menu_text_box.h"

#include "frontend/engine/input.h"
#include "frontend/engine/sprite_sheet.h"

bool MenuTextBox::Initialize(platform::Window* window, float x, float y, float width, float height,
                             float screenWidth, float screenHeight, const char* texture)
{
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    return CreateSheetAndLabel(context, window, width, height, screenWidth, screenHeight, texture, 1, image_,
                               text_);
}

bool MenuTextBox::UpdateMouseState()
{
    const Input& input = *context.input;
    const bool inside = InsideWithFloatEdges(input.mouseX, input.mouseY, static_cast<int>(x_),
                                             static_cast<int>(y_), width_, height_);
    UpdateMouseHit(hit_, inside, input.IsLeftMouseButtonDown(), KeptStates::SelectedOnly);
    return true;
}

bool MenuTextBox::WasClicked()
{
    return TakeClick(hit_);
}

bool MenuTextBox::Render(DeviceContext* deviceContext, float x, float y, float width, float height,
                         const float extra[4])
{
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    return DrawSheetRowAndLabel(context, deviceContext, image_, text_, x, y, width, height, hit_.state, 0.0f,
                                1.0f, extra);
}

void MenuTextBox::Shutdown()
{
    image_.Shutdown();
    text_.Shutdown();
}
