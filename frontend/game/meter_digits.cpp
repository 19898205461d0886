/*
 * Splits a counter into its last eight decimal digits by repeated division by ten, rightmost digit
 * first.
 */
#include "frontend/game/meter_digits.h"

std::array<uint8_t, kMeterDigits> MeterDigits(uint32_t counter)
{
    std::array<uint8_t, kMeterDigits> digits{};
    for (int i = kMeterDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<uint8_t>(counter % 10);
        counter /= 10;
    }
    return digits;
}
