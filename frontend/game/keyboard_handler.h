// The game screen's keyboard: play keys press machine switches and insert coins; in edit mode the keys leave
// the screen, move the focus, move and zoom the view and type into the focused field.
#pragma once

#include <cstdint>
#include <utility>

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
    // `leave` is what Escape asks for in edit mode.
    KeyboardHandler(GameState& state, EditModeKeys& editor, LeaveToMainMenu leave,
                    KeyHoldTimers& timers = ProgramKeyHoldTimers())
        : state_(state), editor_(editor), leave_(std::move(leave)), timers_(timers)
    {
    }

    // Once Escape has asked for the main menu in edit mode, no other key acts.
    void Frame(const InputSnapshot& input, float frameTimeMs);

private:
    void PlayKeys(const InputSnapshot& input);
    void EditKeys(const InputSnapshot& input);
    void ResetActedTimers();

    GameState& state_;
    EditModeKeys& editor_;
    LeaveToMainMenu leave_;
    KeyHoldTimers& timers_;
    bool acted_[256] = {};
};
