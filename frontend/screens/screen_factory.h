// What the screen switcher needs from its owner: the screen object of a state.
#pragma once

#include <cstdint>

class Screen;

class ScreenFactory {
public:
    virtual ~ScreenFactory() = default;
    // A new screen for the state, not yet initialised; null when it cannot be made.
    virtual Screen* CreateScreen(uint8_t state) = 0;
};
