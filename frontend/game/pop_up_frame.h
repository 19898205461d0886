// The game screen's pop-up menus in a frame: both updated from the mouse and their clicked items acted on.
#pragma once

#include "frontend/game/game_state.h"
#include "frontend/game/input_snapshot.h"
#include "frontend/game/lamp_region_actions.h"

// The coin menu first: its item k gives the coin lamp it was opened on coin slot k - 1. Then the lamp-map
// menu: a layer of the second column moves or copies the region (by the mode), its third item edits the
// region. A menu is hidden once it has acted.
void RunPopUpMenus(GameState& state, const InputSnapshot& input, LampRegionActions& regions);

// A pop-up menu is shown with the mouse on one of its items.
bool PopUpMenusUnderMouse(const GameState& state, int mouseX, int mouseY);
