// Keyboard and mouse as the screens read them, once a frame.
#pragma once

#include <cstdint>

namespace platform {
class Window;
}

// The mouse buttons as the screens read them: 0 left, 1 right; non-zero = down.
struct MouseStateRecord {
    uint8_t buttons[2] = {};
};

// Keyboard and mouse, read once per frame. Keys are indexed by scan code (down = 0x80); the mouse position is
// in back-buffer pixels (SCREENSIZE), wherever the window is and however large it is.
class Input {
public:
    bool Initialize(platform::Window* window, int backBufferWidth, int backBufferHeight);
    bool Frame();
    void ProcessInput();  // mouse position only (the loading screen moves the cursor with it)
    void GetMouseLocation(int& x, int& y) const;
    bool IsLeftMouseButtonDown() const;

    // The window's focus: without it every key reads as up (no switch stays held while another program has
    // the keyboard).
    void SetFocus(bool focused) { focused_ = focused; }

    // The key state from SDL's per-scancode state, all up without the focus.
    static void ReadKeys(bool focused, const uint8_t* sdlState, int count, uint8_t keys[256]);

    uint8_t keys[256] = {};
    MouseStateRecord mouseState;
    int mouseX = 0;
    int mouseY = 0;
    int cursorType = 0;

private:
    platform::Window* window_ = nullptr;
    int backBufferWidth_ = 0;
    int backBufferHeight_ = 0;
    bool focused_ = true;
};
