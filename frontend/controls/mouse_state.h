// The mouse-state rule (hover, press, click) of every clickable object.
#pragma once

#include <cstdint>

// The hover-press-click rule of every clickable object. States: 0 idle, 1 hover, 2 pressed, 3 and 4 owner states
// (selected, disabled) that the hit test leaves alone where the object keeps them. A change from 2 to 1 (the
// button released over the object) sets the click latch.
namespace mouse_state {
constexpr uint8_t kIdle = 0;
constexpr uint8_t kHover = 1;
constexpr uint8_t kPressed = 2;
constexpr uint8_t kSelected = 3;
constexpr uint8_t kDisabled = 4;
}  // namespace mouse_state

struct MouseHit {
    uint8_t clicked = 0;
    uint8_t previousState = 0;
    uint8_t state = 0;
};

// Which owner states an object keeps through the hit test.
enum class KeptStates { SelectedAndDisabled, SelectedOnly };

// Edges inclusive: left <= mx <= left + width and top <= my <= top + height.
bool InsideWithIntegerEdges(int mx, int my, int left, int top, int width, int height);
bool InsideWithFloatEdges(int mx, int my, int left, int top, float width, float height);

void UpdateMouseHit(MouseHit& hit, bool inside, bool leftButtonDown, KeptStates kept);

// Returns the click latch and clears it.
inline bool TakeClick(MouseHit& hit)
{
    const bool clicked = hit.clicked != 0;
    hit.clicked = 0;
    return clicked;
}
