// The machine's switches and coins that the screen asks for in one frame.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "frontend/game/layout_records.h"

class TechClass;

// The mouse, the keyboard and the editor hand their switches and coins here during a frame; the game screen
// applies them to the core once, at the frame's end. So the order in which the mouse and the keyboard asked
// for them does not matter, and a switch button's switch is closed exactly while something holds it, unless
// the edit panel, which runs after them, set it otherwise.
class MachineInput {
public:
    // The switch stays closed for the next run (a held switch button or key).
    void HoldSwitch(uint8_t number) { held_.set(number); }
    // The edit panel's setting of a switch for the next run (its ticks, test and service buttons): it comes
    // after the mouse and the keyboard in the frame, so it stands over what they held; a later setting of the
    // same switch wins.
    void SetSwitch(uint8_t number, bool closed)
    {
        set_.set(number);
        setClosed_.set(number, closed);
    }
    // One coin of the coin lamp's slot into every mechanism input wired to it.
    void InsertCoin(int coinLamp);

    // One call for each switch that was set, held or belongs to a switch-button lamp, in switch order: as set,
    // else closed when held, else opened; then the coins, coin lamp by coin lamp. Then it starts the next frame
    // empty.
    void ApplyTo(const LayoutRecords& records, TechClass& tech);

private:
    std::bitset<256> held_;
    std::bitset<256> set_;
    std::bitset<256> setClosed_;
    std::array<int, kCoinLampCount> coins_{};
};
