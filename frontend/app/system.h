// The System object: settings, the window and the main loop.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/settings/display_settings.h"

class Application;
namespace platform {
class Window;
}

// Reads the settings, owns the window and runs the loop: each turn takes the pending window events, then
// draws one frame.
class System {
public:
    System();
    ~System();

    bool Initialize();
    // The loop; true when it ended as the user asked (window closed, the main menu's end button, the test
    // hooks' end), false when a frame failed.
    bool Run();
    void Shutdown();

    // Reads "../Config.txt" into the settings (defaults stay for what it does not give).
    void ReadConfig();

    const DisplaySettings& Settings() const { return settings_; }

private:
    bool InitializeWindows(uint32_t& renderWidth, uint32_t& renderHeight);
    bool HandleEvents();  // false when the window was closed

    DisplaySettings settings_;
    std::unique_ptr<platform::Window> window_;
    Application* application_ = nullptr;
    bool videoStarted_ = false;
};
