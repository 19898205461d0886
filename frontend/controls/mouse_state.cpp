/*
 * Tests whether the mouse lies within a rectangle, edges included, and updates an object's state
 * once per frame, setting a click latch when a press ends over the object.
 */
#include "frontend/controls/mouse_state.h"

bool InsideWithIntegerEdges(int mx, int my, int left, int top, int width, int height)
{
    return mx >= left && left + width >= mx && my >= top && top + height >= my;
}

bool InsideWithFloatEdges(int mx, int my, int left, int top, float width, float height)
{
    return mx >= left && static_cast<float>(left) + width >= static_cast<float>(mx) && my >= top &&
           static_cast<float>(top) + height >= static_cast<float>(my);
}

void UpdateMouseHit(MouseHit& hit, bool inside, bool leftButtonDown, KeptStates kept)
{
    // Selected is always kept; Disabled is kept only with SelectedAndDisabled, so otherwise it is
    // recomputed.
    const bool keeps = hit.state == mouse_state::kSelected ||
                       (hit.state == mouse_state::kDisabled && kept == KeptStates::SelectedAndDisabled);
    if (!keeps) {
        hit.state = mouse_state::kIdle;
        if (inside) hit.state = leftButtonDown ? mouse_state::kPressed : mouse_state::kHover;
    }
    // A click needs pressed followed by hover. A release outside goes from pressed to idle and
    // gives no click. The latch stays set until TakeClick.
    if (hit.previousState == mouse_state::kPressed && hit.state == mouse_state::kHover) hit.clicked = 1;
    hit.previousState = hit.state;
}
