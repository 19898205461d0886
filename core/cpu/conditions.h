// The sixteen condition tests of Bcc, DBcc, Scc and TRAPcc (cc = opcode bits 11-8).
#pragma once

#include "mc68000.h"

// Indexed by the condition number, in the same order as the cases of condition_holds.
inline constexpr const char* condition_names[16] = {"t",  "f",  "hi", "ls", "cc", "cs", "ne", "eq",
                                                    "vc", "vs", "pl", "mi", "ge", "lt", "gt", "le"};

inline bool carry_set(const mc68000& c)
{
    // The carry is kept in bit 8 of flag_c, so a stored 0x1FF has the carry set.
    return c.flag_c & 0x100;
}
inline bool zero_set(const mc68000& c)
{
    // flag_not_z is nonzero while Z is clear, so zero means Z is set.
    return c.flag_not_z == 0;
}
inline bool overflow_set(const mc68000& c)
{
    // Overflow, like negative below, is read from bit 7 of its stored value.
    return c.flag_v & 0x80;
}
inline bool negative_set(const mc68000& c)
{
    return c.flag_n & 0x80;
}
inline bool less_than(const mc68000& c)
{
    // N xor V in bit 7 is the signed less-than.
    return (c.flag_n ^ c.flag_v) & 0x80;
}

template <int CC>
inline bool condition_holds(const mc68000& c)
{
    // CC is a compile-time constant, so each instantiation reduces to one test; 14 is
    // greater-than, and any value above 14 falls to the last case, less-or-equal.
    if constexpr (CC == 0)
        return true;
    else if constexpr (CC == 1)
        return false;
    else if constexpr (CC == 2)
        return !carry_set(c) && !zero_set(c);
    else if constexpr (CC == 3)
        return carry_set(c) || zero_set(c);
    else if constexpr (CC == 4)
        return !carry_set(c);
    else if constexpr (CC == 5)
        return carry_set(c);
    else if constexpr (CC == 6)
        return !zero_set(c);
    else if constexpr (CC == 7)
        return zero_set(c);
    else if constexpr (CC == 8)
        return !overflow_set(c);
    else if constexpr (CC == 9)
        return overflow_set(c);
    else if constexpr (CC == 10)
        return !negative_set(c);
    else if constexpr (CC == 11)
        return negative_set(c);
    else if constexpr (CC == 12)
        return !less_than(c);
    else if constexpr (CC == 13)
        return less_than(c);
    else if constexpr (CC == 14)
        return !less_than(c) && !zero_set(c);
    else
        return less_than(c) || zero_set(c);
}
