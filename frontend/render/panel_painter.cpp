/*
 * Hides a panel control with a size of -1 and gives a text box's room: a box 100 wide with text at
 * 10 gives 88.
 */
#include "frontend/render/panel_painter.h"

void HideControl(ControlState& control)
{
    control.x = control.y = 0;
    control.w = control.h = -1;
}

int TextBoxRoom(float boxWidth, float textX)
{
    constexpr float kRightMargin = 2;
    return static_cast<int>(boxWidth - textX - kRightMargin);
}
