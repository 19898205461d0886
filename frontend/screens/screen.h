// The interface of one screen of the screen manager.
#pragma once

class DeviceContext;
namespace platform {
class Window;
}

// Results of Screen::Frame. Every non-zero result goes on.
namespace frame_result {
constexpr int kFailed = 0;  // the program ends with a failure
constexpr int kGoOn = 1;
}  // namespace frame_result

// Created and initialised when its state is entered, shut down and deleted when it is left. A screen leaves by
// asking the screen manager for another state (GfxManagement::SetState) inside its Frame; the switch takes
// effect after that Frame has returned, and the screen is not called again.
class Screen {
public:
    virtual ~Screen() = default;
    [[nodiscard]] virtual bool Initialize(platform::Window* window, float screenWidth,
                                          float screenHeight) = 0;
    virtual int Frame(float frameTimeMs) = 0;
    [[nodiscard]] virtual bool Render(DeviceContext* context) = 0;
    virtual void Shutdown() = 0;
};
