// The image button with a text label of the menus and the editor.
#pragma once

#include <cstdint>

#include "frontend/engine/bitmap.h"
#include "frontend/controls/mouse_state.h"
#include "frontend/engine/screen_context.h"
#include "frontend/engine/text.h"

namespace platform {
class Window;
}

// The image is a sprite sheet of five rows, one per mouse state, and one or more frame columns. The owner updates
// the mouse state once a frame, asks WasClicked and draws it.
class MenuButton {
public:
    MenuButton() = default;
    ~MenuButton() { Shutdown(); }
    MenuButton(const MenuButton&) = delete;
    MenuButton& operator=(const MenuButton&) = delete;

    ScreenContext context;  // filled by the owner before Initialize

    bool Initialize(platform::Window* window, float x, float y, float width, float height, float screenWidth,
                    float screenHeight, const char* texture, uint32_t fontType, uint8_t frames);
    bool UpdateMouseState();  // always true
    bool WasClicked();        // returns the click latch and clears it
    bool Render(DeviceContext* deviceContext, const float extra[4]);
    bool RenderFrame(DeviceContext* deviceContext, float x, float y, float width, float height,
                     const float extra[4], uint8_t frame);
    void Shutdown();

    uint8_t GetMouseState() const { return hit_.state; }
    void SetMouseState(uint8_t state) { hit_.state = state; }
    Text* GetText() { return &text_; }
    float X() const { return x_; }
    float Y() const { return y_; }

private:
    Text text_;
    float x_ = 0, y_ = 0;
    int height_ = 0, width_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    float frameWidth_ = 1;
    Bitmap image_;
    uint8_t frames_ = 1;
    MouseHit hit_;
};
