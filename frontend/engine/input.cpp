/*
 * Reads keyboard and mouse once a frame. Frame takes the key state (all up while unfocused) and
 * the two buttons, then ProcessInput maps the cursor from window pixels to back-buffer pixels.
 * Initialize must run first, because ProcessInput asks window_ for its size.
 */
#include "frontend/engine/input.h"

#include <cstring>

#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/window.h"

bool Input::Initialize(platform::Window* window, int backBufferWidth, int backBufferHeight)
{
    cursorType = 0;
    window_ = window;
    backBufferWidth_ = backBufferWidth;
    backBufferHeight_ = backBufferHeight;
    // Only a null window fails; the sizes are taken as given.
    return window_ != nullptr;
}

void Input::ReadKeys(bool focused, const uint8_t* sdlState, int count, uint8_t keys[256])
{
    if (focused)
        platform::BuildKeyState(sdlState, count, keys);
    else
        std::memset(keys, 0, 256);
}

bool Input::Frame()
{
    int count = 0;
    const uint8_t* sdlState = platform::CurrentScancodeState(count);
    ReadKeys(focused_, sdlState, count, keys);

    const platform::MouseReading mouse = platform::ReadMouse();
    // Buttons use the same 0x80 down mark as the keys; IsLeftMouseButtonDown accepts any non-zero
    // value.
    mouseState.buttons[0] = mouse.left ? 0x80 : 0;
    mouseState.buttons[1] = mouse.right ? 0x80 : 0;
    ProcessInput();
    return true;
}

void Input::ProcessInput()
{
    const platform::MouseReading mouse = platform::ReadMouse();
    // The window's size is read on every call, so after a resize the cursor still maps to
    // back-buffer pixels.
    int windowWidth = backBufferWidth_;
    int windowHeight = backBufferHeight_;
    window_->Size(windowWidth, windowHeight);
    mouseX = platform::ScaleToBackBuffer(mouse.x, windowWidth, backBufferWidth_);
    mouseY = platform::ScaleToBackBuffer(mouse.y, windowHeight, backBufferHeight_);
}

void Input::GetMouseLocation(int& x, int& y) const
{
    x = mouseX;
    y = mouseY;
}

bool Input::IsLeftMouseButtonDown() const
{
    return mouseState.buttons[0] != 0;
}
