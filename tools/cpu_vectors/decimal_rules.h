// ABCD, SBCD and NBCD on one byte by two rules: the steps the core takes, and what the chip does.
// The two agree on decimal operands but for V, which the core leaves alone.
#pragma once

#include <cstdint>

struct decimal_outcome {
    uint32_t result;     // the result byte
    bool carry;          // C and X
    bool negative;       // N
    bool overflow;       // V (the chip's; the core keeps V)
    bool stored = true;  // false where the core writes no result (NBCD with a result of 0x9A)
};

// The chip: the binary sum or difference, with the low digit corrected by 6 when it carries out
// (ABCD: the low digits and X add up to more than 9; SBCD, NBCD: they borrow) and the high digit
// by 0x60 when the binary result does (ABCD: above 0x99; SBCD, NBCD: below 0); C set by that
// carry or by one out of the corrected result; V set when the corrections turn bit 7 from 0 to 1
// (ABCD) or from 1 to 0 (SBCD, NBCD); N bit 7 of the result.
decimal_outcome chip_abcd(uint32_t src, uint32_t dst, uint32_t x);
decimal_outcome chip_sbcd(uint32_t src, uint32_t dst, uint32_t x);  // dst - src - x; NBCD with dst 0

// The core: the steps of its ABCD, SBCD and NBCD handlers.
decimal_outcome our_abcd(uint32_t src, uint32_t dst, uint32_t x);
decimal_outcome our_sbcd(uint32_t src, uint32_t dst, uint32_t x);
decimal_outcome our_nbcd(uint32_t operand, uint32_t x);

// Both digits 0 to 9.
bool is_decimal(uint32_t byte);
