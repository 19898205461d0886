// What the editor's import pop-ups work with.
#pragma once

#include "frontend/editor/editor_state.h"
#include "frontend/game/input_snapshot.h"
#include "frontend/game/layout_images.h"
#include "frontend/game/picture_reloads.h"
#include "platform/file_dialog.h"

// The editor's state, the layout's pictures in the image pool, the file dialogs (one for the game screen's
// life: scripted answers are taken in order) and the drawing side that shows changed pictures again.
struct PopUpTools {
    EditorState& editor;
    LayoutImages& images;
    platform::FileDialog& dialog;
    PictureReloads& pictures;
};

// A button of the pop-ups answers the mouse (keeping its selected and disabled states); true when it was
// clicked.
inline bool ButtonClicked(ControlState& control, const InputSnapshot& input)
{
    UpdateControl(control, input.mouseX, input.mouseY, input.leftDown, KeptStates::SelectedAndDisabled);
    return TakeClick(control);
}
