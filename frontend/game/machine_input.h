// The machine's switches and coins that the screen asks for in one frame.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "frontend/game/layout_records.h"

class TechClass;

// The mouse, the keyboard and the editor hand their switches and coins here during a frame; the game screen
// applies them to the core once, at the frame's end. So the order in which they were asked for does not
// matter, and a switch is closed exactly while something holds it.
class MachineInput {
public:
    // The switch stays closed for the next run (a held switch button or key).
    void HoldSwitch(uint8_t number) { held_.set(number); }
    // One coin of the coin lamp's slot into every mechanism input wired to it.
    void InsertCoin(int coinLamp);

    // Every switch of a switch-button lamp is closed when something held it this frame and opened otherwise,
    // one call each, in switch order; then the coins, coin lamp by coin lamp. Then it starts the next frame
    // empty.
    void ApplyTo(const LayoutRecords& records, TechClass& tech);

private:
    std::bitset<256> held_;
    std::array<int, kCoinLampCount> coins_{};
};
