// Six electromechanical meters. A drive pulse held for more than 80,000 cycles advances a meter's
// count; any enabled meter being pulsed pulls the meter-sense input low.
#pragma once

#include <cstdint>

class MeterBank {
public:
    static constexpr int meters = 6;
    static constexpr uint32_t min_pulse_cycles = 80000;  // a pulse must be longer to count
    static constexpr uint32_t max_count = 99999999;      // the next count wraps to 0

    struct Meter {
        // In the order the machine state writes them.
        uint8_t drive = 0;  // the last drive bit
        uint8_t enable = 0;
        uint8_t prev_drive = 0;
        uint32_t on_time = 0;  // cycles of the current pulse
        uint8_t pulse = 0;     // a pulse is being timed
        uint32_t count = 0;
        uint8_t spare = 0;
        bool operator==(const Meter&) const = default;
    };

    // Meter reset (every machine initialise): enables all six; the rest stays.
    void Init();
    // 0x4800A6: meter m is driven by bit 10 + m.
    void Drive(unsigned meter, uint8_t bit);
    // After every instruction: the pulses being timed grow.
    void Clock(uint32_t cycles);
    // The meter-sense input is low while any enabled meter is being pulsed.
    bool AnyPulsing() const;
    uint32_t Count(uint8_t index) const { return index < meters ? meter[index].count : 0; }

    bool operator==(const MeterBank&) const = default;

    Meter meter[meters];
};
