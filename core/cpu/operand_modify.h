// Read-modify-write of one operand, for the instructions that change their destination in place.
#pragma once

#include "operand.h"

// Applies op to the operand's value (zero-extended) and stores the result at the operand's size:
// into the low bits of a data register, or back to the same memory address after one read (the
// address is formed once, so (An)+ and -(An) step once). Returns the stored result.
template <mode M, int Bytes, field F = field::low, typename Op>
inline uint32_t modify_operand(mc68000& c, Op op)
{
    using o = operand<M, Bytes, F>;
    if constexpr (M == mode::dn) {
        uint32_t& dn = o::data_register(c);
        const uint32_t result = op(dn & size_mask<Bytes>) & size_mask<Bytes>;
        dn = (dn & ~size_mask<Bytes>) | result;
        return result;
    } else {
        const uint32_t address = o::address(c);
        const uint32_t result = op(o::read_at(c, address)) & size_mask<Bytes>;
        o::write_at(c, address, result);
        return result;
    }
}
