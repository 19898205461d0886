// The keyboard and mouse as the game screen's logic reads them in one frame.
#pragma once

#include <cstdint>

// Keys are indexed by scan code, down when bit 7 is set; the mouse is in window pixels.
struct InputSnapshot {
    const uint8_t* keys = nullptr;  // 256 entries
    int mouseX = 0, mouseY = 0;
    bool leftDown = false, rightDown = false;

    bool KeyDown(uint8_t code) const { return (keys[code] & 0x80) != 0; }
    bool ShiftDown() const { return KeyDown(kLeftShift) || KeyDown(kRightShift); }
    bool ControlDown() const { return KeyDown(kLeftControl) || KeyDown(kRightControl); }

    static constexpr uint8_t kLeftShift = 0x2A;
    static constexpr uint8_t kRightShift = 0x36;
    static constexpr uint8_t kLeftControl = 0x1D;
    static constexpr uint8_t kRightControl = 0x9D;
};
