// The eight digits a meter shows and the tint they are drawn with.
#pragma once

#include <array>
#include <cstdint>

constexpr int kMeterDigitCount = 8;

// The counter in decimal, right-aligned with leading zeros, leftmost digit first. The counter is unsigned: one of
// 100,000,000 or more shows its last eight digits.
std::array<uint8_t, kMeterDigitCount> MeterDigits(uint32_t counter);

// The digits' brightness: the lamp level, but never below 0.25.
float MeterTint(float level);
