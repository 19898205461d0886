// The edit field of the editor: a sprite sheet (five state rows) with a text line in font 1.
#pragma once

#include <cstdint>

#include "frontend/controls/control_state.h"
#include "frontend/engine/bitmap.h"
#include "frontend/engine/screen_context.h"
#include "frontend/engine/text.h"

namespace platform {
class Window;
}

// Only state 3 (selected) survives the hit test. Its state is its own or one the owner binds (as MenuButton's).
class MenuTextBox {
public:
    MenuTextBox() = default;
    ~MenuTextBox() { Shutdown(); }
    MenuTextBox(const MenuTextBox&) = delete;
    MenuTextBox& operator=(const MenuTextBox&) = delete;

    ScreenContext context;

    void BindState(ControlState* state) { state_ = state ? state : &own_; }
    ControlState& State() { return *state_; }

    bool Initialize(platform::Window* window, float x, float y, float width, float height, float screenWidth,
                    float screenHeight, const char* texture);
    bool UpdateMouseState();
    bool WasClicked();
    [[nodiscard]] bool Render(DeviceContext* deviceContext, float x, float y, float width, float height,
                              const float extra[4]);
    void SetMouseState(uint8_t state) { state_->hit.state = state; }
    uint8_t GetMouseState() const { return state_->hit.state; }
    Text* GetText() { return &text_; }
    void Shutdown();

private:
    void Place(float x, float y, float width, float height);

    Text text_;
    float screenWidth_ = 0, screenHeight_ = 0;
    Bitmap image_;
    ControlState own_;
    ControlState* state_ = &own_;
};
