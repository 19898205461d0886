// The Tools tab's Align: components lying outside the view rectangle gathered into grids to its right.
#pragma once

#include "frontend/game/layout_records.h"

// Moves the lamp-family components and the LED segments and digits whose position lies outside ViewRect
// (edges inclusive) into grids right of it, sized for the current view scale, and shows them; with
// `alignAll` every matrix lamp and LED segment is laid out instead, inside ViewRect or not, and nothing
// else moves. Refused (false, nothing changed) while the view scale is not finite and positive or gives no
// finite grid.
[[nodiscard]] bool AlignComponents(LayoutRecords& records, bool alignAll);
