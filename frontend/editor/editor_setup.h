// The fixed layout the editor is built with: the menu bar's titles and drop-downs, the edit panel's place and
// first selection, and the pop-up menus' grids.
#pragma once

#include "frontend/editor/editor_state.h"
#include "frontend/game/game_state.h"

// Sets what the editor construction sets besides images: the menu bar's title ranges and drop-down sizes, the
// edit panel closed just beyond the screen's right edge with its tab frame, the Lamps tab and the first kind
// selected, and both pop-up menus' cells and texture steps from their images' grids. The pop-ups stay at (0, 0)
// and hidden.
void SetUpEditor(GameState& game, EditorState& editor);
