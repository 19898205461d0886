#include "frontend/engine/menu_button.h"

#include <new>

#include "frontend/engine/camera.h"
#include "frontend/engine/context_drawing.h"
#include "frontend/engine/input.h"
#include "frontend/engine/render_device.h"
#include "frontend/engine/shutdown.h"
#include "platform/message_box.h"

namespace {

// The image and the label of a button or a text box, created alike.
bool CreateImageAndLabel(const ScreenContext& context, platform::Window* window, float width, float height,
                         float screenWidth, float screenHeight, const char* texture, uint32_t fontType,
                         Bitmap*& image, Text*& text)
{
    image = new (std::nothrow) Bitmap();
    if (image == nullptr || !image->Initialize(screenWidth, screenHeight, texture, width, height))
        return false;
    text = new (std::nothrow) Text();
    Matrix view;
    context.camera->GetViewMatrix(view);
    if (text == nullptr || !text->Initialize(window, screenWidth, screenHeight, view, fontType)) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the Text object.");
        return false;
    }
    return true;
}

void DestroyImageAndLabel(Bitmap*& image, Text*& text)
{
    ShutdownAndDelete(image);
    ShutdownAndDelete(text);
}

// Draws the sprite row of `state` (u from uLeft to uRight) at the image's place.
bool DrawSprite(const ScreenContext& context, DeviceContext* deviceContext, Bitmap& image, float x, float y,
                float width, float height, uint8_t state, float uLeft, float uRight)
{
    const float vTop = state * 0.2f;
    return DrawBitmap(context, deviceContext, image, x, y, width, height, uLeft, uRight, vTop, vTop + 0.2f);
}

// Draws the sprite row with the Z buffer off, then the label with alpha blending, which is off afterwards.
bool DrawSpriteAndLabel(const ScreenContext& context, DeviceContext* deviceContext, Bitmap& image, Text& text,
                        float x, float y, float width, float height, uint8_t state, float uLeft, float uRight,
                        const float extra[4])
{
    context.renderDevice->TurnZBufferOff();
    if (!DrawSprite(context, deviceContext, image, x, y, width, height, state, uLeft, uRight)) return false;
    context.renderDevice->TurnOnAlphaBlending2();
    const bool drawn = DrawText(context, deviceContext, text, extra);
    context.renderDevice->TurnOffAlphaBlending();
    return drawn;
}

}  // namespace

bool MenuButton::Initialize(platform::Window* window, float x, float y, float width, float height,
                            float screenWidth, float screenHeight, const char* texture, uint32_t fontType,
                            uint8_t frames)
{
    x_ = x;
    y_ = y;
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    screenWidth_ = static_cast<int>(screenWidth);
    screenHeight_ = static_cast<int>(screenHeight);
    frames_ = frames;
    frameWidth_ = frames >= 2 ? 1.0f / frames : 1.0f;
    return CreateImageAndLabel(context, window, width, height, static_cast<float>(screenWidth_),
                               static_cast<float>(screenHeight_), texture, fontType, image_, text_);
}

bool MenuButton::UpdateMouseState()
{
    const Input& input = *context.input;
    const bool inside = InsideWithIntegerEdges(input.mouseX, input.mouseY, static_cast<int>(x_),
                                               static_cast<int>(y_), width_, height_);
    UpdateMouseHit(hit_, inside, input.IsLeftMouseButtonDown(), KeptStates::SelectedAndDisabled);
    return true;
}

bool MenuButton::WasClicked()
{
    return TakeClick(hit_);
}

bool MenuButton::Render(DeviceContext* deviceContext, const float extra[4])
{
    context.renderDevice->TurnOnAlphaBlending2();
    context.renderDevice->TurnZBufferOff();
    if (!DrawSprite(context, deviceContext, *image_, x_, y_, image_->Width(), image_->Height(), hit_.state,
                    0.0f, 1.0f))
        return false;
    return DrawText(context, deviceContext, *text_, extra);
}

bool MenuButton::RenderFrame(DeviceContext* deviceContext, float x, float y, float width, float height,
                             const float extra[4], uint8_t frame)
{
    x_ = x;
    y_ = y;
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    const float uLeft = frame * frameWidth_;
    return DrawSpriteAndLabel(context, deviceContext, *image_, *text_, x, y, width, height, hit_.state, uLeft,
                              uLeft + frameWidth_, extra);
}

void MenuButton::Shutdown()
{
    DestroyImageAndLabel(image_, text_);
}

bool MenuTextBox::Initialize(platform::Window* window, float x, float y, float width, float height,
                             float screenWidth, float screenHeight, const char* texture)
{
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    return CreateImageAndLabel(context, window, width, height, screenWidth, screenHeight, texture, 1, image_,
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
    return DrawSpriteAndLabel(context, deviceContext, *image_, *text_, x, y, width, height, hit_.state, 0.0f,
                              1.0f, extra);
}

void MenuTextBox::Shutdown()
{
    DestroyImageAndLabel(image_, text_);
}
