#pragma once

class DeviceContext;
namespace platform {
class Window;
}

// One screen of the screen manager: created and initialised when its state is entered, shut down and deleted
// when it is left.
class Screen {
public:
    virtual ~Screen() = default;
    virtual bool Initialize(platform::Window* window, float screenWidth, float screenHeight) = 0;
    // Non-zero goes on (a screen that switched state may say so with any non-zero value); 0 ends the program.
    virtual int Frame(float frameTimeMs) = 0;
    virtual bool Render(DeviceContext* context) = 0;
    virtual void Shutdown() = 0;
};
