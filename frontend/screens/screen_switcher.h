// The current screen state and its screen, and the switch between states.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "frontend/screens/frame_outcome.h"
#include "frontend/screens/screen.h"
#include "frontend/screens/screen_factory.h"
#include "frontend/screens/screen_state.h"

// The new screen is created and initialised before the old one is shut down and deleted, so a failing screen
// leaves the old one running. A switch asked for while the current screen's Frame runs waits until that Frame
// has returned: no screen ever runs on after it was deleted.
class ScreenSwitcher {
public:
    ScreenSwitcher(ScreenFactory& factory, platform::Window* window, float screenWidth, float screenHeight);
    ~ScreenSwitcher();

    static bool HasScreen(uint8_t state);

    // Switching to the current state does nothing. A screen that fails to initialise is reported, shut down and
    // deleted, and gives false. Inside a Frame the request is recorded (the last one counts) and gives true.
    bool SetState(uint8_t newState);
    // Ends the program once the current Frame has returned, as the user's choice.
    void RequestEnd() { endRequested_ = true; }
    // Runs the current screen's Frame, then applies the switch it asked for.
    FrameOutcome Frame(float frameTimeMs);
    // Draws the current screen; a failure is reported ("Failed to render ...") and gives false.
    [[nodiscard]] bool Render(DeviceContext* context);
    void Shutdown();

    uint8_t State() const { return state_; }
    Screen* Current() const { return current_.get(); }

private:
    bool Switch(uint8_t newState);

    ScreenFactory& factory_;
    platform::Window* window_;
    float screenWidth_;
    float screenHeight_;
    uint8_t state_ = screen_state::kNone;
    std::unique_ptr<Screen> current_;
    bool inFrame_ = false;
    std::optional<uint8_t> pending_;
    bool endRequested_ = false;
};
