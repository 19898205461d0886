// The flag rules: the exact flag words that every add, subtract, compare and negate stores, and
// the rule of the logical operations, which moves, tests and multiplies share. The words are stored as the formulas leave them (a saved machine state carries
// them as they are); only the bits that the flag encoding reads carry meaning.
//
// s is the source and d the destination, both zero-extended to 32 bits; r is d + s (+ X) or
// d - s (- X) in 32-bit arithmetic, not cut to the operation's size, so that a byte or word keeps
// its carry or borrow in bit 8 or bit 16.
#pragma once

#include <cstdint>

#include "mc68000.h"
#include "operand.h"

// N, V and C of the add rule (Subtract false) or the subtract rule: N the sign of the result in
// bit 7, V signed overflow in bit 7, C the carry or borrow out of the operation's size in bit 8.
template <bool Subtract, int Bytes>
inline void set_nvc_flags(mc68000& c, uint32_t s, uint32_t d, uint32_t r)
{
    c.flag_n = r >> sign_to_bit7<Bytes>;
    if constexpr (Subtract) {
        c.flag_v = ((s ^ d) & (r ^ d)) >> sign_to_bit7<Bytes>;
        c.flag_c = Bytes == 4 ? ((s & r) | (~d & (s | r))) >> 23 : r >> sign_to_bit7<Bytes>;
    } else {
        c.flag_v = ((s ^ r) & (d ^ r)) >> sign_to_bit7<Bytes>;
        c.flag_c = Bytes == 4 ? ((s & d) | (~r & (s | d))) >> 23 : r >> sign_to_bit7<Bytes>;
    }
}

// The whole rule (ADD, SUB, ADDI, SUBI, ADDQ, SUBQ, NEG): X the same word as C, Z from the result.
template <bool Subtract, int Bytes>
inline void set_arithmetic_flags(mc68000& c, uint32_t s, uint32_t d, uint32_t r)
{
    set_nvc_flags<Subtract, Bytes>(c, s, d, r);
    c.flag_x = c.flag_c;
    c.flag_not_z = r & size_mask<Bytes>;
}

// ADDX, SUBX, NEGX: as the whole rule, except that a zero result leaves Z as it was, so that Z
// after a chain of them tells whether the whole multi-word result is zero.
template <bool Subtract, int Bytes>
inline void set_extended_flags(mc68000& c, uint32_t s, uint32_t d, uint32_t r)
{
    set_nvc_flags<Subtract, Bytes>(c, s, d, r);
    c.flag_x = c.flag_c;
    c.flag_not_z |= r & size_mask<Bytes>;
}

// CMP, CMPA, CMPI, CMPM: the subtract rule without X.
template <int Bytes>
inline void set_compare_flags(mc68000& c, uint32_t s, uint32_t d, uint32_t r)
{
    set_nvc_flags<true, Bytes>(c, s, d, r);
    c.flag_not_z = r & size_mask<Bytes>;
}

// The logical rule (AND, OR, EOR, NOT, MOVE, TST, MULU, MULS, ...): N and Z from the result,
// V and C cleared, X kept.
template <int Bytes>
inline void set_logic_flags(mc68000& c, uint32_t result)
{
    c.flag_n = result >> sign_to_bit7<Bytes>;
    c.flag_not_z = result;
    c.flag_v = 0;
    c.flag_c = 0;
}

// The extend bit as 0 or 1: only bit 8 of flag_x counts.
inline uint32_t extend_bit(const mc68000& c)
{
    return (c.flag_x >> 8) & 1;
}

// d + s or d - s with its flags; returns the uncut result.
template <bool Subtract, int Bytes>
inline uint32_t add_or_subtract(mc68000& c, uint32_t s, uint32_t d)
{
    const uint32_t r = Subtract ? d - s : d + s;
    set_arithmetic_flags<Subtract, Bytes>(c, s, d, r);
    return r;
}

// d + s + X or d - s - X with its flags (ADDX, SUBX, and NEGX with d = 0).
template <bool Subtract, int Bytes>
inline uint32_t add_or_subtract_extended(mc68000& c, uint32_t s, uint32_t d)
{
    const uint32_t r = Subtract ? d - s - extend_bit(c) : d + s + extend_bit(c);
    set_extended_flags<Subtract, Bytes>(c, s, d, r);
    return r;
}
