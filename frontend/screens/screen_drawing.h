// Helpers of the menu screens: the design space, images and buttons made and drawn.
#pragma once

#include "frontend/engine/bitmap.h"
#include "frontend/engine/menu_button.h"
#include "frontend/engine/screen_context.h"

namespace platform {
class Window;
}

// Layout of the menu screens: a 2560 x 1600 design space scaled to the screen.
struct DesignScale {
    float x = 1;
    float y = 1;
    DesignScale(float screenWidth, float screenHeight) : x(screenWidth / 2560.0f), y(screenHeight / 1600.0f)
    {
    }
};

// Draws the whole image (u and v 0 to 1) at (x, y) with the given size through the texture shader, untinted.
[[nodiscard]] bool DrawImage(const ScreenContext& context, DeviceContext* deviceContext, Bitmap& bitmap,
                             float x, float y, float width, float height);

// Creates and loads a bitmap; on failure reports `failure` and gives false.
[[nodiscard]] bool CreateImage(Bitmap& bitmap, platform::Window* window, float screenWidth,
                               float screenHeight, const char* file, float width, float height,
                               const char* failure);

// Creates a menu button (font 0, one frame) for a screen; on failure reports `failure` and gives false.
[[nodiscard]] bool CreateButton(MenuButton& button, const ScreenContext& context, platform::Window* window,
                                float x, float y, float width, float height, float screenWidth,
                                float screenHeight, const char* file, const char* failure);
