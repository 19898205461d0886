// Which lamp-family records a frame of the machine draws, and which of them it draws inside the view rectangle:
// the drawing and the polling that keeps what a drawn frame showed agree on both.
#pragma once

#include "frontend/game/layout_records.h"

// A record is drawn while it is placed and lit; one naming an image outside the eight lit images never is.
template <class Record>
bool IsDrawnLamp(const Record& r)
{
    return r.shown != 0 && r.on != 0 && r.onImage < kLampLayers;
}

// The lamp's top-left corner lies in the view rectangle, edges included. Inside, a lamp is drawn by the lamp
// shaders; outside (where the editor parks what is not on the machine's face) as a flat box.
inline bool InsideView(const LayoutRect& view, float x, float y)
{
    return x >= view.x && x <= view.x + view.w && y >= view.y && y <= view.y + view.h;
}
