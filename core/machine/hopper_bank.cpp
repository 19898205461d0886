/*
 * Routed coins raise a hopper's level, and port A writes start and stop its motor. Each clock
 * moves a running hopper through a coin cycle: travel_cycles in turning, then opto_cycles in
 * paying with the opto lit while one coin leaves. For example, with the level above 0, a coin
 * takes 3,040,000 cycles and the opto is lit for the last 40,000. An empty hopper drops to idle at
 * the end of turning. The level indicators are recomputed on every clock, DriveSensorSwitches
 * copies them to switches, and CyclesToEvent bounds how many cycles one clock call may cover.
 */
#include "hopper_bank.h"

#include <algorithm>

#include "coin_codes.h"
#include "sensor_switch.h"

uint8_t HopperBank::RouteCoin(uint8_t code)
{
    // Hoppers are tried in number order, so when both take the code and have room, hopper 0 gets
    // the coin.
    if (!coin::IsCoin(code)) return none;
    for (uint8_t i = 0; i < hoppers; ++i) {
        Hopper& h = hopper[i];
        if (h.enable && h.coin == code && h.level < h.full_level) {
            ++h.level;
            ++h.coins_in;
            return i;
        }
    }
    return none;
}

void HopperBank::Start(Hopper& h)
{
    // Starting a hopper that already runs keeps its state and timer, so repeated port writes with
    // the same bits do not restart a coin cycle.
    if (h.enable && !h.motor) {
        h.motor = 1;
        h.state = turning;
    }
    h.prev_motor = h.motor;
}

void HopperBank::Stop(Hopper& h)
{
    if (h.enable && h.motor) {
        h.motor = 0;
        h.state = idle;
    }
    h.prev_motor = h.motor;
}

void HopperBank::SetMotors(uint8_t port_a)
{
    // Bit 1 reaches every enabled hopper's motor_request, whichever motor combination follows.
    for (Hopper& h : hopper)
        if (h.enable) h.motor_request = (port_a >> 1) & 1;
    // Both hoppers stop when bits 0 and 4 are clear. With bits 1 and 4 set, bit 0 picks hopper 0
    // (set) or hopper 1 (clear) to run and stops the other. Any other combination, such as 0x10 or
    // 0x01, leaves both motors as they are.
    switch (port_a & 0x33) {
        case 0x00:
        case 0x02:
        case 0x20:
        case 0x22:
            Stop(hopper[0]);
            Stop(hopper[1]);
            break;
        case 0x12:
        case 0x32:
            Start(hopper[1]);
            Stop(hopper[0]);
            break;
        case 0x13:
        case 0x33:
            Start(hopper[0]);
            Stop(hopper[1]);
            break;
        default:
            break;
    }
}

void HopperBank::Clock(unsigned index, uint32_t cycles)
{
    // The index wraps, so index 2 clocks hopper 0.
    Hopper& h = hopper[index % hoppers];
    if (!h.enable) return;
    // The timer counts down by the cycles; a long idle skip cannot wrap it.
    auto count_down = [&] {
        h.timer = int32_t(std::max<int64_t>(int64_t(h.timer) - cycles, INT32_MIN));
        return h.timer <= 0;
    };
    if (!h.motor) {
        h.timer = 0;
        h.opto = 0;
        h.state = idle;
    } else if (h.state == turning) {
        // A timer at or below 0 starts a fresh turning phase with the full travel time; overshoot
        // from the last phase is dropped.
        if (h.timer <= 0) h.timer = travel_cycles;
        if (count_down())
            h.state = h.level != 0 ? paying : idle;  // empty: the hopper stops paying
        else
            h.opto = 0;
    } else if (h.state == paying) {
        // The timer reaches paying at or below 0, so exactly one coin is counted on entry; the
        // level never goes below 0.
        if (h.timer <= 0) {  // the coin reaches the opto
            ++h.coins_out;
            if (h.level > 0) --h.level;
            h.timer = opto_cycles;
        }
        if (count_down())
            h.state = turning;
        else
            h.opto = 1;
    } else {
        h.timer = 0;
        h.opto = 0;
        h.state = idle;
    }
    // The low indicator is lit at or below lo_level, and the high one at or above hi_level.
    h.lo_indicator = h.lo_enable && h.level <= h.lo_level;
    h.hi_indicator = h.hi_enable && h.level >= h.hi_level;
}

void HopperBank::DriveSensorSwitches(uint8_t switches[256]) const
{
    for (const Hopper& h : hopper) {
        DriveSensorSwitch(switches, h.hi_enable, h.hi_switch, h.hi_indicator, h.hi_invert);
        DriveSensorSwitch(switches, h.lo_enable, h.lo_switch, h.lo_indicator, h.lo_invert);
    }
}

uint32_t HopperBank::CyclesToEvent() const
{
    uint32_t cycles = UINT32_MAX;
    for (const Hopper& h : hopper) {
        if (!h.enable || !h.motor || (h.state != turning && h.state != paying)) continue;
        // A timer already run out gives 0. For example, running timers of 500 and 2,000 give 500.
        cycles = std::min(cycles, h.timer > 0 ? uint32_t(h.timer) : 0u);
    }
    return cycles;
}
