// Two hoppers: routed coins fill them, and while the program runs a hopper's motor it pays coins
// one by one, each passing its opto. Low and high level sensors drive switches chosen by the front end.
#pragma once

#include <cstdint>

class HopperBank {
public:
    static constexpr int hoppers = 2;
    static constexpr uint8_t none = 255;
    static constexpr int32_t travel_cycles = 3000000;  // a coin on its way to the opto
    static constexpr int32_t opto_cycles = 40000;      // a coin passing the opto
    enum State : uint8_t { idle = 0, turning = 1, paying = 2 };

    struct Hopper {
        uint8_t motor = 0, prev_motor = 0, motor_request = 0, opto = 0;
        int32_t timer = 0;
        uint8_t state = idle;
        uint8_t coin = 0;  // coin code the hopper takes
        uint8_t lo_switch = 0, lo_enable = 0, lo_invert = 0, lo_indicator = 0;
        uint32_t lo_level = 0, level = 0;
        uint8_t hi_switch = 0, hi_enable = 0, hi_invert = 0, hi_indicator = 0;
        uint32_t hi_level = 0, full_level = 0, coins_in = 0, coins_out = 0, coins_refilled = 0;
        uint8_t opto_enable = 0, opto_return = 0, motor_enable = 0;  // stored only
        uint8_t enable = 0;  // fitted: only enabled hoppers run, take coins and show on the 8255
        bool operator==(const Hopper&) const = default;
    };

    // The first enabled hopper for the code with room takes the coin; returns its number or none.
    uint8_t RouteCoin(uint8_t code);
    // From a change of 8255 port A: bit 1 is the motor request, (value AND 0x33) starts and stops motors.
    void SetMotors(uint8_t port_a);
    // After every instruction, hopper 0 then hopper 1; a hopper that is not enabled is skipped.
    void Clock(unsigned index, uint32_t cycles);
    // After both clocks: each hopper's enabled sensors drive their switches (high first, then low).
    void DriveSensorSwitches(uint8_t switches[256]) const;
    // Cycles the clock can be given in one call with the same result as any split; UINT32_MAX for no limit.
    uint32_t CyclesToEvent() const;

    bool operator==(const HopperBank&) const = default;

    Hopper hopper[hoppers];

private:
    void Start(Hopper& h);
    void Stop(Hopper& h);
};
