#include "frontend/render/panel_painter.h"

void HideControl(ControlState& control)
{
    control.x = control.y = 0;
    control.w = control.h = -1;
}
