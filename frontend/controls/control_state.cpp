#include "frontend/controls/control_state.h"

// A button stores its size truncated to whole pixels; over whole-pixel mouse positions the float-edge test then
// gives the same answer as the integer one, so one test serves both kinds.
void UpdateControl(ControlState& control, int mouseX, int mouseY, bool leftDown, KeptStates kept)
{
    const bool inside =
        !control.noImage && InsideWithFloatEdges(mouseX, mouseY, static_cast<int>(control.x),
                                                 static_cast<int>(control.y), control.w, control.h);
    UpdateMouseHit(control.hit, inside, leftDown, kept);
}
