/*
 * Routing and paying change a tube's level and counters and then recompute every tube's
 * indicators. Reset clears the solenoid edges, so the first driven bit after it pays a coin. Only
 * tubes 0 to 3 reach switches.
 */
#include "payout_tubes.h"

#include "coin_codes.h"
#include "sensor_switch.h"

namespace {
bool AtOrAbove(uint32_t level, uint32_t mark)
{
    // Both values compare as signed, so a level of 0x80000000 is below a mark of 0.
    return int32_t(level) >= int32_t(mark);
}
constexpr int tubes_with_switches = 4;
}  // namespace

void PayoutTubes::Reset()
{
    for (Tube& t : tube) t.solenoid = t.prev_solenoid = 0;
    RecomputeIndicators();
}

uint8_t PayoutTubes::RouteCoin(uint8_t code)
{
    if (!coin::IsCoin(code)) return none;
    for (uint8_t i = 0; i < tubes; ++i) {
        Tube& t = tube[i];
        // With full_level 0 or negative as signed, the tube takes no coins.
        if (t.enable && t.coin == code && int32_t(t.level) < int32_t(t.full_level)) {
            ++t.level;
            ++t.counter_in;
            RecomputeIndicators();
            return i;
        }
    }
    return none;
}

void PayoutTubes::Drive(uint8_t nibble)
{
    for (Tube& t : tube) {
        if (!t.enable) continue;
        // A port_index of 8 or more never drives its solenoid.
        t.solenoid = t.port_index < 8 ? (nibble >> t.port_index) & 1 : 0;
        if (t.solenoid && !t.prev_solenoid) {  // one coin per rising edge
            // counter_out stops at max_counter instead of wrapping, and the signed level stops at
            // 0.
            if (t.counter_out < max_counter) ++t.counter_out;
            if (int32_t(t.level) > 0) --t.level;
            RecomputeIndicators();
        }
        t.prev_solenoid = t.solenoid;
    }
}

void PayoutTubes::RecomputeIndicators()
{
    for (Tube& t : tube) {
        // Both indicators light at or above their mark. For example, lo_level 10 with level 10 is
        // lit.
        t.lo_indicator = t.lo_enable && AtOrAbove(t.level, t.lo_level);
        t.hi_indicator = t.hi_enable && AtOrAbove(t.level, t.hi_level);
    }
}

void PayoutTubes::DriveSensorSwitches(uint8_t switches[256]) const
{
    for (int i = 0; i < tubes_with_switches; ++i) {
        const Tube& t = tube[i];
        DriveSensorSwitch(switches, t.hi_enable, t.hi_switch, t.hi_indicator, t.hi_invert);
        DriveSensorSwitch(switches, t.lo_enable, t.lo_switch, t.lo_indicator, t.lo_invert);
    }
}
