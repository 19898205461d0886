// What the mouse handling asks of the editor: the edit-mode mouse, and the Lamps tab's fields refreshed when
// edit mode opens.
#pragma once

#include "frontend/game/input_snapshot.h"

class EditModeMouse {
public:
    virtual ~EditModeMouse() = default;
    // The rest of a frame's mouse handling in edit mode: selection, dragging, the lamp-map pop-up. It keeps
    // the game state's cursor and mouse latch.
    virtual void HandleEditMouse(const InputSnapshot& input) = 0;
    virtual void RefreshLampFields() = 0;
};
