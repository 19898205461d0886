#pragma once

#include <cstdint>

#include <memory>

#include "frontend/screens/frame_outcome.h"

class Camera;
class InputScript;
class GfxManagement;
class Input;
class RenderDevice;
class Timer;
struct Position;
namespace platform {
class Window;
}

// The one object that owns the engine (render device, input, camera, timer, position record) and the screen
// manager. Reached through Application::Instance().
class Application {
public:
    static Application* Instance();

    bool Initialize(platform::Window* window, int renderWidth, int renderHeight, uint8_t fullscreen,
                    uint8_t filterType, uint8_t filterModifier);
    FrameOutcome Frame();
    void Shutdown();  // safe to call twice

    // The window's focus changes reach the input here.
    void SetFocus(bool focused);

    Timer* GetTimer() const { return timer_; }
    Position* GetPosition() const { return position_; }
    platform::Window* GetWindow() const { return window_; }

    // Releases the singleton (after Shutdown); the next Instance() makes a new one.
    static void Destroy();

private:
    Application();
    ~Application();

    uint8_t fullscreen_ = 0;
    platform::Window* window_ = nullptr;
    Input* input_ = nullptr;
    RenderDevice* renderDevice_ = nullptr;
    Camera* camera_ = nullptr;
    GfxManagement* gfx_ = nullptr;
    Timer* timer_ = nullptr;
    Position* position_ = nullptr;
    uint8_t filterType_ = 0;
    uint8_t filterModifier_ = 0;
    std::unique_ptr<InputScript> script_;  // test runs only
    long frameCount_ = 0;

    static Application* instance_;
};
