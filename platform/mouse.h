// The mouse: position and buttons.
#pragma once

namespace platform {

class Window;

struct MouseReading {
    int x = 0;  // window (client) coordinates
    int y = 0;
    bool left = false;
    bool right = false;
};

// Position relative to the window's client area and the left and right buttons, as of the last event pump.
MouseReading ReadMouse();

// A window coordinate scaled to the back buffer: the window may be larger (full screen) or smaller than the
// back buffer, whose picture is stretched to fill it. A zero window size leaves the coordinate as it is.
int ScaleToBackBuffer(int windowCoordinate, int windowSize, int backBufferSize);

}  // namespace platform
