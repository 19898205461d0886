// The mouse: position, buttons and motion.
#pragma once

namespace platform {

class Window;

struct MouseReading {
    int x = 0;  // window (client) coordinates
    int y = 0;
    bool left = false;
    bool right = false;
    bool middle = false;
};

// Position relative to the window's client area and the three buttons, as of the last event pump.
MouseReading ReadMouse();

// The motion since the previous call, in window coordinates.
void ReadRelativeMotion(int& x, int& y);

// A window coordinate scaled to the back buffer: the window may be larger (full screen) or smaller than the
// back buffer, whose picture is stretched to fill it. A zero window size leaves the coordinate as it is.
int ScaleToBackBuffer(int windowCoordinate, int windowSize, int backBufferSize);

}  // namespace platform
