/*
 * Computes one byte of ABCD, SBCD and NBCD twice, once as the chip behaves and once by the core's
 * handler steps. Each returns the result byte, carry, N and V so that callers can compare the two.
 */
#include "decimal_rules.h"

decimal_outcome chip_abcd(uint32_t src, uint32_t dst, uint32_t x)
{
    const uint32_t binary = src + dst + x;
    uint32_t corrected = binary;
    if ((src & 0x0F) + (dst & 0x0F) + x > 9) corrected += 6;
    if (binary > 0x99) corrected += 0x60;
    // V is taken at bit 7 of ~binary & corrected. For 0x45 + 0x38 the binary sum is 0x7D and the
    // low digits sum to 13, so 6 is added to give 0x83, and V is set.
    return {corrected & 0xFF, binary > 0x99 || corrected > 0xFF, (corrected & 0x80) != 0,
            (~binary & corrected & 0x80) != 0};
}

decimal_outcome chip_sbcd(uint32_t src, uint32_t dst, uint32_t x)
{
    const int32_t binary = int32_t(dst) - int32_t(src) - int32_t(x);
    int32_t corrected = binary;
    if (int32_t(dst & 0x0F) - int32_t(src & 0x0F) - int32_t(x) < 0) corrected -= 6;
    if (binary < 0) corrected -= 0x60;
    return {uint32_t(corrected) & 0xFF, binary < 0 || corrected < 0, (corrected & 0x80) != 0,
            (binary & ~corrected & 0x80) != 0};
}

decimal_outcome our_abcd(uint32_t src, uint32_t dst, uint32_t x)
{
    uint32_t low = x + (dst & 0x0F) + (src & 0x0F);
    if (low > 9) low += 6;
    uint32_t sum = low + (src & 0xF0) + (dst & 0xF0);
    const bool carry = sum > 0x99;
    if (carry) sum -= 0xA0;
    return {sum & 0xFF, carry, (sum & 0x80) != 0, false};
}

// In wrapping 32-bit steps whose comparisons are unsigned.
decimal_outcome our_sbcd(uint32_t src, uint32_t dst, uint32_t x)
{
    // A borrow wraps low to a huge value, which counts as above 9.
    uint32_t low = (dst & 0x0F) - x - (src & 0x0F);
    if (low > 9) low -= 6;
    uint32_t difference = low + (dst & 0xF0) - (src & 0xF0);
    const bool carry = difference > 0x99;
    if (carry) difference += 0xA0;
    return {difference & 0xFF, carry, (difference & 0x80) != 0, false};
}

decimal_outcome our_nbcd(uint32_t operand, uint32_t x)
{
    uint32_t negated = (0x9A - x - operand) & 0xFF;
    // A value of 0x9A, as from operand 0 with X clear, stores nothing, sets N and clears C.
    if (negated == 0x9A) return {negated, false, true, false, false};
    // A low digit of 0xA carries into the high digit: 0x9A - 0x10 = 0x8A becomes 0x90.
    if ((negated & 0x0F) == 0x0A) negated = ((negated & 0xF0) + 0x10) & 0xFF;
    return {negated, true, (negated & 0x80) != 0, false};
}

bool is_decimal(uint32_t byte)
{
    return (byte & 0x0F) <= 9 && (byte & 0xF0) <= 0x90;
}
