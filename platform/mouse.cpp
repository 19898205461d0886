#include "platform/mouse.h"

#include <SDL.h>

#include <cstdint>

namespace platform {

MouseReading ReadMouse()
{
    MouseReading reading;
    const Uint32 buttons = SDL_GetMouseState(&reading.x, &reading.y);
    reading.left = (buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
    reading.right = (buttons & SDL_BUTTON(SDL_BUTTON_RIGHT)) != 0;
    return reading;
}

int ScaleToBackBuffer(int windowCoordinate, int windowSize, int backBufferSize)
{
    if (windowSize <= 0) return windowCoordinate;
    const int64_t scaled = static_cast<int64_t>(windowCoordinate) * backBufferSize;
    // Round towards minus infinity so that positions left of or above the window stay negative.
    int64_t result = scaled / windowSize;
    if (scaled % windowSize != 0 && scaled < 0) --result;
    return static_cast<int>(result);
}

}  // namespace platform
