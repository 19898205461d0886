// The image button with a text label of the menus and the editor.
#pragma once

#include <cstdint>

#include "frontend/controls/control_state.h"
#include "frontend/engine/bitmap.h"
#include "frontend/engine/screen_context.h"
#include "frontend/engine/text.h"

namespace platform {
class Window;
}

// The image is a sprite sheet of five rows, one per mouse state, and one or more frame columns. The owner updates
// the mouse state once a frame, asks WasClicked and draws it. Its state (rectangle, mouse state, click) is its
// own, or one the owner keeps elsewhere and binds, so that logic without drawing can work on it.
class MenuButton {
public:
    MenuButton() = default;
    ~MenuButton() { Shutdown(); }
    MenuButton(const MenuButton&) = delete;
    MenuButton& operator=(const MenuButton&) = delete;

    ScreenContext context;  // filled by the owner before Initialize

    // Keeps the state in `state` from now on (its own when null).
    void BindState(ControlState* state) { state_ = state ? state : &own_; }
    ControlState& State() { return *state_; }

    bool Initialize(platform::Window* window, float x, float y, float width, float height, float screenWidth,
                    float screenHeight, const char* texture, uint32_t fontType, uint8_t frames);
    bool UpdateMouseState();  // always true
    bool WasClicked();        // returns the click latch and clears it
    bool Render(DeviceContext* deviceContext, const float extra[4]);
    [[nodiscard]] bool RenderFrame(DeviceContext* deviceContext, float x, float y, float width, float height,
                                   const float extra[4], uint8_t frame);
    void Shutdown();

    uint8_t GetMouseState() const { return state_->hit.state; }
    void SetMouseState(uint8_t state) { state_->hit.state = state; }
    Text* GetText() { return &text_; }
    float X() const { return state_->x; }
    float Y() const { return state_->y; }

private:
    // Stores the place drawn, the size in whole pixels.
    void Place(float x, float y, float width, float height);

    Text text_;
    int screenWidth_ = 0, screenHeight_ = 0;
    float frameWidth_ = 1;
    Bitmap image_;
    uint8_t frames_ = 1;
    ControlState own_;
    ControlState* state_ = &own_;
};
