/*
 * Splits a counter into eight decimal digits, so 1234 gives 00001234, and keeps the tint at 0.25
 * or more.
 */
#include "frontend/render/meter_digits.h"

std::array<uint8_t, kMeterDigitCount> MeterDigits(uint32_t counter)
{
    std::array<uint8_t, kMeterDigitCount> digits{};
    for (int i = kMeterDigitCount - 1; i >= 0; --i) {
        digits[i] = static_cast<uint8_t>(counter % 10);
        counter /= 10;
    }
    return digits;
}

float MeterTint(float level)
{
    return level < 0.25f ? 0.25f : level;
}
