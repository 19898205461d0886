// Fills a layout's stored fields and the core's held settings with random values, walking the stream's own
// field list: finite floats of any bit pattern, indexes within their range, DIP names of 0 to 150 characters.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "frontend/game/layout_files.h"
#include "recording_core.h"

class SeedWalker {
public:
    explicit SeedWalker(uint32_t seed) : random_(seed) {}

    template <class T>
    void Field(T& value)
    {
        value = T(random_());
    }
    template <class T>
    void Index(T& value, T last)
    {
        value = T(random_() % (uint64_t(last) + 1));
    }
    void Float(float& value)
    {
        do {
            const uint32_t bits = random_();
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
    }
    void Text(std::string& text)
    {
        text.resize(random_() % (kDipNameMaxLength + 1));
        for (char& c : text) c = char(1 + random_() % 255);
    }
    template <class Get, class Set>
    void Device(Get get, Set set)
    {
        decltype(get()) value;
        Field(value);
        set(value);
    }
    template <class Call>
    void OnLoad(Call&&)
    {
    }
    void Step() {}

private:
    std::mt19937 random_;
};

// A layout and core seeded with `seed`, its reel offsets within their steps as the editor keeps them.
inline void Seed(uint32_t seed, LayoutRecords& records, RecordingCore& core)
{
    SeedWalker walker(seed);
    WalkLayoutStream(walker, records, core, kCoreImpact, {});
    layout_files::LimitReelOffsets(records);
    core.calls.clear();
}

inline std::vector<uint8_t> Save(LayoutRecords& records, RecordingCore& core)
{
    std::vector<uint8_t> stream;
    LayoutStreamWriter writer(stream);
    WalkLayoutStream(writer, records, core, kCoreImpact, {});
    return stream;
}
