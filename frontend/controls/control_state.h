// The state of one control of the game screen's editor or menus, kept apart from its drawing.
#pragma once

#include "frontend/controls/mouse_state.h"
#include "frontend/controls/text_line.h"

// Where the control was last drawn (window pixels, top-left corner and size), its mouse state and its text.
// The drawing object fills the rectangle; the logic reads hits and clicks and writes the text.
struct ControlState {
    MouseHit hit;
    float x = 0, y = 0, w = 0, h = 0;
    TextLine text;
    bool noImage = false;  // its image failed to load: it is drawn as nothing and never hit
};

// The hover-press-click rule over the control's last drawn rectangle, edges included; a control without its
// image is never inside. A button keeps its selected and disabled states (KeptStates::SelectedAndDisabled), a
// text field only the selected one.
void UpdateControl(ControlState& control, int mouseX, int mouseY, bool leftDown, KeptStates kept);

// Returns the control's click latch and clears it.
inline bool TakeClick(ControlState& control)
{
    return TakeClick(control.hit);
}
