// The payout tubes' and hoppers' settings and counters: a setter and a getter per field. A tube or
// hopper number out of range is ignored by the setters and reads 0. The fields, their widths and
// members are those of the export list.
#include "library.h"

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

#define TUBE_EXPORTS(unused, Name, Type, member, recomputes)        \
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

#define HOPPER_EXPORTS(unused, Name, Type, member)                              \
    VANTREL_EXPORT void SetHopper##Name(uint8_t index, Type value)              \
    {                                                                           \
        if (HopperBank::Hopper* hopper = Hopper(index)) hopper->member = value; \
    }                                                                           \
    VANTREL_EXPORT Type GetHopper##Name(uint8_t index)                          \
    {                                                                           \
        HopperBank::Hopper* hopper = Hopper(index);                             \
        return hopper ? hopper->member : 0;                                     \
    }

VANTREL_TUBE_FIELDS(TUBE_EXPORTS, _)
VANTREL_HOPPER_FIELDS(HOPPER_EXPORTS, _)
