// The edit field of the editor: a sprite sheet (five state rows) with a text line in font 1.
#pragma once

#include <cstdint>

#include "frontend/engine/bitmap.h"
#include "frontend/controls/mouse_state.h"
#include "frontend/engine/screen_context.h"
#include "frontend/engine/text.h"

namespace platform {
class Window;
}

// Only state 3 (selected) survives the hit test.
class MenuTextBox {
public:
    MenuTextBox() = default;
    ~MenuTextBox() { Shutdown(); }
    MenuTextBox(const MenuTextBox&) = delete;
    MenuTextBox& operator=(const MenuTextBox&) = delete;

    ScreenContext context;

    bool Initialize(platform::Window* window, float x, float y, float width, float height, float screenWidth,
                    float screenHeight, const char* texture);
    bool UpdateMouseState();
    bool WasClicked();
    bool Render(DeviceContext* deviceContext, float x, float y, float width, float height,
                const float extra[4]);
    void SetMouseState(uint8_t state) { hit_.state = state; }
    uint8_t GetMouseState() const { return hit_.state; }
    Text* GetText() { return &text_; }
    void Shutdown();

private:
    Text text_;
    float x_ = 0, y_ = 0, height_ = 0, width_ = 0;
    float screenWidth_ = 0, screenHeight_ = 0;
    Bitmap image_;
    MouseHit hit_;
};
