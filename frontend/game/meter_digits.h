// The eight digits a meter shows for its counter.
#pragma once

#include <array>
#include <cstdint>

constexpr int kMeterDigits = 8;

// The counter in decimal, right-aligned with leading zeros, leftmost digit first: 1234 shows as 00001234.
// A counter of 10^8 or more (or one that is negative as a signed value) shows its unsigned value modulo 10^8.
std::array<uint8_t, kMeterDigits> MeterDigits(uint32_t counter);
