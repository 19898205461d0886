// The chip's own times of MULU.W, MULS.W, DIVU.W and DIVS.W, which depend on the operands, without
// the time of the source's effective address. The divides take a divisor that is not 0.
#pragma once

#include <cstdint>

// 38 + 2n, n the number of 1 bits of the source word.
int chip_mulu_cycles(uint32_t source);
// 38 + 2n, n the number of places where two neighbouring bits of the source word, with a 0 below
// bit 0, differ.
int chip_muls_cycles(uint32_t source);
// 10 when the quotient does not fit 16 bits (the high word of the dividend is not below the
// divisor). Otherwise 76, and for each of the 15 steps of the shift-and-subtract division: nothing
// more when the shifted dividend carries out (it subtracts), 2 when it subtracts without a carry,
// 4 when it does not subtract.
int chip_divu_cycles(uint32_t dividend, uint32_t divisor);
// 16, or 18 with a negative dividend, when the quotient does not fit 16 signed bits. Otherwise
// 2 x (61 + s + z): z the number of 0 bits among bits 15-1 of the quotient's magnitude, s 2 for a
// negative dividend and a positive divisor, 1 for both negative, -1 for neither negative, 0 for a
// negative divisor alone.
int chip_divs_cycles(uint32_t dividend, uint32_t divisor);
