#pragma once

#include <cstdint>
#include <memory>

#include "frontend/screens/screen.h"

// Screen states: 0 Credits, 1 Intro, 2 Main Menu, 3 Offline Menu, 254 Offline Game, 255 none (the start).
// Other values are accepted and have no screen.
namespace screen_state {
constexpr uint8_t kCredits = 0;
constexpr uint8_t kIntro = 1;
constexpr uint8_t kMainMenu = 2;
constexpr uint8_t kOfflineMenu = 3;
constexpr uint8_t kOfflineGame = 254;
constexpr uint8_t kNone = 255;
}  // namespace screen_state

// Makes the screen object of a state; null when it cannot be allocated.
class ScreenFactory {
public:
    virtual ~ScreenFactory() = default;
    virtual Screen* CreateScreen(uint8_t state) = 0;
};

// Holds the current state and its screen and switches between them: the new screen is created and initialised
// before the old one is shut down and deleted, so a failing screen leaves the old one running.
class ScreenSwitcher {
public:
    ScreenSwitcher(ScreenFactory& factory, platform::Window* window, float screenWidth, float screenHeight);
    ~ScreenSwitcher();

    static bool HasScreen(uint8_t state);

    // Switching to the current state does nothing. A screen that fails to initialise is shut down and deleted.
    bool SetState(uint8_t newState);
    bool Frame(float frameTimeMs);
    // Draws the current screen; a failure is reported ("Failed to render ...") and gives false.
    bool Render(DeviceContext* context);
    void Shutdown();

    uint8_t State() const { return state_; }
    Screen* Current() const { return current_.get(); }

private:
    ScreenFactory& factory_;
    platform::Window* window_;
    float screenWidth_;
    float screenHeight_;
    uint8_t state_ = screen_state::kNone;
    std::unique_ptr<Screen> current_;
};
