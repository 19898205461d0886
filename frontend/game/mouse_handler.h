// The game screen's mouse: the menu bar and its actions, the pop-up menus, and in play mode the switch buttons,
// coin slots and the coin pop-up; edit mode hands the layout's mouse to the editor. Switches and coins go to
// the game state's machine input.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "frontend/game/edit_mode_mouse.h"
#include "frontend/game/game_state.h"
#include "frontend/game/input_snapshot.h"
#include "frontend/game/lamp_region_actions.h"

class TechClass;

namespace platform {
class Window;
}

class MouseHandler {
public:
    // `layoutFolder` ends in '/'; the File menu saves the layout there. `owner` owns the message boxes.
    // `leave` is what the File menu's main menu item asks for.
    MouseHandler(GameState& state, TechClass& tech, EditModeMouse& editor, LampRegionActions& regions,
                 std::string layoutFolder, const platform::Window* owner, LeaveToMainMenu leave)
        : state_(state),
          tech_(tech),
          editor_(editor),
          regions_(regions),
          layoutFolder_(std::move(layoutFolder)),
          owner_(owner),
          leave_(std::move(leave))
    {
    }

    // A left press belongs to the menu bar, a pop-up menu or the layout, whichever is on top where it began
    // (GameState::press); the edit panel takes the layout's share. Once the File menu has asked for the main
    // menu nothing else of the mouse runs.
    void Frame(const InputSnapshot& input, float frameTimeMs);

private:
    // False when the action leaves the game screen.
    [[nodiscard]] bool Act(TopMenuAction action);
    void SaveLayout();
    void PlayMode(const InputSnapshot& input);
    uint8_t CursorOver(int mouseX, int mouseY, uint8_t switchCursor, uint8_t coinCursor) const;

    GameState& state_;
    TechClass& tech_;
    EditModeMouse& editor_;
    LampRegionActions& regions_;
    std::string layoutFolder_;
    const platform::Window* owner_;
    LeaveToMainMenu leave_;
};
