// The core binding the demo layout's stream is written from: the payout tubes and hoppers as the demo
// program needs them. The stream takes those from the core's getters; every other entry is unbound.
#pragma once

#include <array>
#include <cstdint>

#include "frontend/game/unbound_core.h"

namespace demogen {

// The hopper getters answer from `hoppers`; the payout tube getters stay unbound and give 0: no tube is
// fitted.
class DemoDevices : public UnboundCore {
public:
    struct Hopper {
#define DEMO_HOPPER_FIELD(X, Field, T, ...) T Field = 0;
        VANTREL_HOPPER_FIELDS(DEMO_HOPPER_FIELD, _)
#undef DEMO_HOPPER_FIELD
    };
    std::array<Hopper, 2> hoppers{};

    // Hopper 0 enabled with the demo's coin, level and full level; hopper 1 not fitted.
    DemoDevices();

#define DEMO_HOPPER_GETTER(X, Field, T, ...) \
    T GetHopper##Field(uint8_t h) const      \
    {                                        \
        return hoppers.at(h).Field;          \
    }
    VANTREL_HOPPER_FIELDS(DEMO_HOPPER_GETTER, _)
#undef DEMO_HOPPER_GETTER
};

}  // namespace demogen
