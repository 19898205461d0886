/*
 * Collects one frame's switch and coin requests in bitsets and counters; ApplyTo hands them to the
 * core in a single pass and then clears them.
 */
#include "frontend/game/machine_input.h"

#include "frontend/game/play_controls.h"
#include "frontend/game/tech_class.h"

void MachineInput::InsertCoin(int coinLamp)
{
    if (coinLamp >= 0 && coinLamp < kCoinLampCount) ++coins_[coinLamp];
}

void MachineInput::ApplyTo(const LayoutRecords& records, TechClass& tech)
{
    std::bitset<256> buttons;
    // Switch-button lamps are gathered so that their switches open again when nothing held or set
    // them this frame.
    for (const LampRecord& lamp : records.lamps)
        if (lamp.isSwitchButton) buttons.set(lamp.switchNumber);
    for (int number = 0; number < 256; ++number) {
        const auto switchNumber = static_cast<uint8_t>(number);
        if (set_.test(number))
            tech.SetSwitch(switchNumber, setClosed_.test(number));
        else if (held_.test(number))
            tech.TurnSwitchOn(switchNumber);
        else if (buttons.test(number))
            tech.TurnSwitchOff(switchNumber);
    }
    // Coins go in after all switches, and each counted coin becomes one InsertCoin call; the
    // object is then reset, so a held switch must be held again in each frame.
    for (int coinLamp = 0; coinLamp < kCoinLampCount; ++coinLamp)
        for (int coin = 0; coin < coins_[coinLamp]; ++coin) ::InsertCoin(records, tech, coinLamp);
    *this = MachineInput();
}
