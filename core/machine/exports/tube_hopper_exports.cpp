// The payout tubes' and hoppers' settings and counters: a setter and a getter per field. A tube or
// hopper number out of range is ignored by the setters and reads 0.
#include "library.h"

// Tube fields: name, width, member, whether setting it recomputes the tubes' level indicators.
#define TUBE_FIELDS(X)                          \
    X(Enable, uint8_t, enable, true)            \
    X(CounterIn, uint32_t, counter_in, false)   \
    X(CounterOut, uint32_t, counter_out, false) \
    X(PortIndex, uint8_t, port_index, true)     \
    X(Coin, uint8_t, coin, false)               \
    X(Level, uint32_t, level, false)            \
    X(FullLevel, uint32_t, full_level, false)   \
    X(LoEnable, uint8_t, lo_enable, true)       \
    X(LoInvert, uint8_t, lo_invert, true)       \
    X(LoSwitch, uint8_t, lo_switch, true)       \
    X(LoLevel, uint32_t, lo_level, true)        \
    X(HiEnable, uint8_t, hi_enable, true)       \
    X(HiInvert, uint8_t, hi_invert, true)       \
    X(HiSwitch, uint8_t, hi_switch, true)       \
    X(HiLevel, uint32_t, hi_level, true)

// Hopper fields: name, width, member. No setter recomputes anything.
#define HOPPER_FIELDS(X)                  \
    X(Enable, uint8_t, enable)            \
    X(Coin, uint8_t, coin)                \
    X(CoinsIn, uint32_t, coins_in)        \
    X(CoinsOut, uint32_t, coins_out)      \
    X(Level, uint32_t, level)             \
    X(FullLevel, uint32_t, full_level)    \
    X(LoEnable, uint8_t, lo_enable)       \
    X(LoInvert, uint8_t, lo_invert)       \
    X(LoSwitch, uint8_t, lo_switch)       \
    X(LoLevel, uint32_t, lo_level)        \
    X(HiEnable, uint8_t, hi_enable)       \
    X(HiInvert, uint8_t, hi_invert)       \
    X(HiSwitch, uint8_t, hi_switch)       \
    X(HiLevel, uint32_t, hi_level)        \
    X(OptoEnable, uint8_t, opto_enable)   \
    X(OptoReturn, uint8_t, opto_return)   \
    X(MotorEnable, uint8_t, motor_enable) \
    X(LoIndicator, uint8_t, lo_indicator) \
    X(HiIndicator, uint8_t, hi_indicator) \
    X(CoinsRefilled, uint32_t, coins_refilled)

namespace {
PayoutTubes::Tube* Tube(uint8_t index)
{
    return machine && index < PayoutTubes::tubes ? &machine->tubes.tube[index] : nullptr;
}

HopperBank::Hopper* Hopper(uint8_t index)
{
    return machine && index < HopperBank::hoppers ? &machine->hoppers.hopper[index] : nullptr;
}
}  // namespace

#define TUBE_EXPORTS(Name, Type, member, recomputes)                \
    VANTREL_EXPORT void SYSTEM6Set##Name(uint8_t index, Type value) \
    {                                                               \
        PayoutTubes::Tube* tube = Tube(index);                      \
        if (!tube) return;                                          \
        tube->member = value;                                       \
        if (recomputes) machine->tubes.RecomputeIndicators();       \
    }                                                               \
    VANTREL_EXPORT Type SYSTEM6Get##Name(uint8_t index)             \
    {                                                               \
        PayoutTubes::Tube* tube = Tube(index);                      \
        return tube ? tube->member : 0;                             \
    }

#define HOPPER_EXPORTS(Name, Type, member)                                      \
    VANTREL_EXPORT void SetHopper##Name(uint8_t index, Type value)              \
    {                                                                           \
        if (HopperBank::Hopper* hopper = Hopper(index)) hopper->member = value; \
    }                                                                           \
    VANTREL_EXPORT Type GetHopper##Name(uint8_t index)                          \
    {                                                                           \
        HopperBank::Hopper* hopper = Hopper(index);                             \
        return hopper ? hopper->member : 0;                                     \
    }

TUBE_FIELDS(TUBE_EXPORTS)
HOPPER_FIELDS(HOPPER_EXPORTS)
