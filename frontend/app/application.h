// The application object: owner of the engine objects and the screen manager.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/screens/frame_outcome.h"

#include "frontend/app/input_script.h"
#include "frontend/engine/camera.h"
#include "frontend/engine/input.h"
#include "frontend/engine/render_device.h"
#include "frontend/engine/timer.h"
#include "frontend/screens/gfx_management.h"

namespace platform {
class Window;
}

// The one object that owns the engine (render device, input, camera, timer) and the screen manager. Reached
// through Application::Instance().
class Application {
public:
    static Application* Instance();

    bool Initialize(platform::Window* window, int renderWidth, int renderHeight, uint8_t fullscreen,
                    uint8_t filterType, uint8_t filterModifier);
    FrameOutcome Frame();
    void Shutdown();  // safe to call twice

    // The window's focus changes reach the input here.
    void SetFocus(bool focused);

    GfxManagement* GetGfx() const { return gfx_.get(); }
    RenderDevice* GetRenderDevice() const { return renderDevice_.get(); }

    // Releases the singleton (after Shutdown); the next Instance() makes a new one.
    static void Destroy();

    ~Application();

private:
    Application();

    uint8_t fullscreen_ = 0;
    std::unique_ptr<Input> input_;
    std::unique_ptr<RenderDevice> renderDevice_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<GfxManagement> gfx_;
    std::unique_ptr<Timer> timer_;
    uint8_t filterType_ = 0;
    uint8_t filterModifier_ = 0;
    std::unique_ptr<InputScript> script_;  // test runs only
    long frameCount_ = 0;

    static std::unique_ptr<Application> instance_;
};
