// The game screen's keyboard: play keys press machine switches and insert coins; in edit mode the keys leave
// the screen, move the focus, move and zoom the view and type into the focused field.
#pragma once

#include <cstdint>

#include "frontend/game/edit_mode_keys.h"
#include "frontend/game/game_state.h"
#include "frontend/game/input_snapshot.h"

// Milliseconds since each key last acted in edit mode; every frame adds its time to all 256.
struct KeyHoldTimers {
    float ms[256] = {};
};

// The one table of the program run: it keeps its values from one game screen to the next.
KeyHoldTimers& ProgramKeyHoldTimers();

class KeyboardHandler {
public:
    // Play keys hold their switches and insert their coins through the game state's machine input.
    KeyboardHandler(GameState& state, EditModeKeys& editor, KeyHoldTimers& timers = ProgramKeyHoldTimers())
        : state_(state), editor_(editor), timers_(timers)
    {
    }

    // 1 to go on; 127 when Escape in edit mode leaves for the main menu (GameState::leaveToMainMenu is set
    // and nothing else has run).
    uint8_t Frame(const InputSnapshot& input, float frameTimeMs);

private:
    void PlayKeys(const InputSnapshot& input);
    uint8_t EditKeys(const InputSnapshot& input);
    void ResetActedTimers();

    GameState& state_;
    EditModeKeys& editor_;
    KeyHoldTimers& timers_;
    bool acted_[256] = {};
};
