// A core that answers only the meter counters, from a table the test fills; every other entry is unbound.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "frontend/game/tech_class.h"
#include "tests/game/messages_during.h"

inline std::array<uint32_t, kMeterCount> meterCounters{};

inline uint32_t FakeMeterCounter(uint8_t meter)
{
    return meter < kMeterCount ? meterCounters[meter] : 0;
}

class MeterCoreModule : public CoreModule {
public:
    void* Entry(const char* name) const override
    {
        return std::strcmp(name, "SYSTEM6GetMeterCounter") == 0 ? reinterpret_cast<void*>(&FakeMeterCounter)
                                                                : nullptr;
    }
};

// A TechClass bound to the meter core; the messages about the entries it lacks are caught.
struct MeterCore {
    MeterCore() : tech([](const char*) { return std::make_unique<MeterCoreModule>(); })
    {
        meterCounters = {};
        MessagesDuring([&] { tech.Load(nullptr, kCoreImpact, nullptr, nullptr, nullptr, nullptr, 0); });
    }
    TechClass tech;
};
