/*
 * Computes the chip's cycle counts for MULU.W, MULS.W, DIVU.W and DIVS.W, which depend on the
 * operands, either by counting bits of the source or quotient or by replaying the divide's steps.
 * Each function stands alone; the header states the formulas.
 */
#include "multiply_divide_timing.h"

#include <bit>
#include <cstdlib>

int chip_mulu_cycles(uint32_t source)
{
    return 38 + 2 * std::popcount(source & 0xFFFF);
}

int chip_muls_cycles(uint32_t source)
{
    // The shift puts a 0 below bit 0, and XOR with its own right shift sets one bit for each
    // neighbouring pair that differs. For source 0x0001, 0b10 ^ 0b01 = 0b11 has two bits, which
    // gives 42.
    const uint32_t with_zero_below = (source & 0xFFFF) << 1;
    return 38 + 2 * std::popcount((with_zero_below ^ (with_zero_below >> 1)) & 0xFFFF);
}

int chip_divu_cycles(uint32_t dividend, uint32_t divisor)
{
    // A high word not below the divisor means the quotient overflows 16 bits, so the chip stops
    // early.
    if ((dividend >> 16) >= divisor) return 10;
    const uint32_t shifted_divisor = divisor << 16;
    int cycles = 76;
    for (int step = 0; step < 15; ++step) {
        // Bit 31 is taken before the shift, because the shift would lose it.
        const bool carry = dividend & 0x80000000;
        dividend <<= 1;
        if (carry) {
            dividend -= shifted_divisor;
        } else if (dividend >= shifted_divisor) {
            dividend -= shifted_divisor;
            cycles += 2;
        } else {
            cycles += 4;
        }
    }
    return cycles;
}

int chip_divs_cycles(uint32_t dividend, uint32_t divisor)
{
    const int64_t signed_dividend = int32_t(dividend), signed_divisor = int16_t(divisor);
    const bool negative_dividend = signed_dividend < 0, negative_divisor = signed_divisor < 0;
    // The division truncates toward zero, and the divisor must not be 0.
    const int64_t quotient = signed_dividend / signed_divisor;
    if (quotient < -32768 || quotient > 32767) return negative_dividend ? 18 : 16;
    const int s = negative_dividend ? (negative_divisor ? 1 : 2) : (negative_divisor ? 0 : -1);
    const uint32_t magnitude = uint32_t(std::llabs(quotient));
    // Bit 0 of the magnitude never counts, so z ranges from 0 to 15.
    const int z = 15 - std::popcount(magnitude & 0xFFFE);
    return 2 * (61 + s + z);
}
