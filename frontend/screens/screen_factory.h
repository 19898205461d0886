// What the screen switcher needs from its owner: the screen object of a state.
#pragma once

#include <cstdint>
#include <memory>

class Screen;

class ScreenFactory {
public:
    virtual ~ScreenFactory() = default;
    // A new screen for the state, not yet initialised; null for a state without a screen.
    virtual std::unique_ptr<Screen> CreateScreen(uint8_t state) = 0;
};
