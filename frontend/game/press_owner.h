// Who a left press belongs to: the menu bar, a pop-up or the layout under them.
#pragma once

#include <cstdint>

#include "frontend/game/input_snapshot.h"

// The layers the mouse reaches, as they are drawn from the top down; the layout includes the edit panel.
enum class PressLayer : uint8_t { None, MenuBar, PopUp, Layout };

// A left press belongs to the layer it began on, the topmost under the mouse on its first frame, until the
// button goes up; every other layer sees the button up meanwhile. So a press acts in one place only: a click
// on a pop-up never reaches the layout under it, and a drag from the layout never chooses a menu item.
class PressOwner {
public:
    // First, once a frame: a press starts when the button goes down; it ends when the button is up.
    void Begin(bool leftDown)
    {
        starting_ = leftDown && !down_;
        down_ = leftDown;
        if (!leftDown) owner_ = PressLayer::None;
    }
    // Then from the top layer down: a press starting this frame goes to the first layer under the mouse.
    void Offer(PressLayer layer, bool underMouse)
    {
        if (starting_ && owner_ == PressLayer::None && underMouse) owner_ = layer;
    }
    // The input as `layer` sees it: the left button is down only for the layer that owns the press.
    InputSnapshot For(PressLayer layer, const InputSnapshot& input) const
    {
        InputSnapshot seen = input;
        seen.leftDown = input.leftDown && owner_ == layer;
        return seen;
    }

private:
    PressLayer owner_ = PressLayer::None;
    bool down_ = false;
    bool starting_ = false;
};
