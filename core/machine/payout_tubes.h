// Eight payout tubes: routed coins fill them, and a rising edge on a tube's solenoid line pays one
// coin. Low and high level sensors drive switches chosen by the front end.
#pragma once

#include <cstdint>

class PayoutTubes {
public:
    static constexpr int tubes = 8;
    static constexpr uint32_t max_counter = 99999999;
    static constexpr uint8_t none = 255;

    struct Tube {
        // In the order the machine state writes them. Levels compare as signed 32-bit values.
        uint8_t solenoid = 0, enable = 0, prev_solenoid = 0;
        uint32_t counter_in = 0, counter_out = 0;
        uint8_t port_index = 0;  // bit of the solenoid nibble that drives the tube
        uint8_t coin = 0;        // coin code the tube takes
        uint32_t level = 0;
        uint8_t lo_enable = 0, lo_switch = 0, lo_indicator = 0, lo_invert = 0;
        uint32_t lo_level = 0;
        uint8_t hi_enable = 0, hi_switch = 0;
        uint32_t hi_level = 0;
        uint8_t hi_indicator = 0, hi_invert = 0;
        uint32_t full_level = 0;  // level at which routing stops
        bool operator==(const Tube&) const = default;
    };

    // Device reset: solenoid states cleared, indicators recomputed; settings and counters stay.
    void Reset();
    // The first enabled tube for the code with room takes the coin; returns its number or none.
    uint8_t RouteCoin(uint8_t code);
    // From a 0x4800A6 word with bit 4 set: the solenoid nibble.
    void Drive(uint8_t nibble);
    void RecomputeIndicators();
    // Every 2,000 cycles: the sensors of tubes 0..3 drive their switches (high first, then low).
    void DriveSensorSwitches(uint8_t switches[256]) const;

    bool operator==(const PayoutTubes&) const = default;

    Tube tube[tubes];
};
