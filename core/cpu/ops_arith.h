// What the add, subtract, compare and negate families share: their mode lists, the
// read-modify-write of a destination operand, and the loop over the three sizes.
#pragma once

#include <type_traits>

#include "flag_rules.h"
#include "opcode_table.h"
#include "operand.h"

namespace arith {

// Two mode lists joined into one.
template <mode... A, mode... B>
constexpr modes<A..., B...> operator+(modes<A...>, modes<B...>)
{
    return {};
}

using memory_alterable_modes = modes<mode::ind, mode::postinc, mode::predec, mode::disp, mode::index, mode::absw,
                                     mode::absl>;
using byte_memory_alterable_modes = modes<mode::ind, mode::postinc, mode::postinc7, mode::predec, mode::predec7,
                                          mode::disp, mode::index, mode::absw, mode::absl>;
using pc_relative_modes = modes<mode::pcdisp, mode::pcindex>;

// Every source of a word or long operand, and of a byte operand (no address register).
using all_source_modes = modes<mode::dn, mode::an, mode::ind, mode::postinc, mode::predec, mode::disp, mode::index,
                               mode::absw, mode::absl, mode::pcdisp, mode::pcindex, mode::imm>;
using byte_source_modes = decltype(byte_data_alterable_modes{} + pc_relative_modes{} + modes<mode::imm>{});

// The byte list where the operand is a byte, else the word and long list.
template <int Bytes, typename ByteModes, typename WordLongModes>
constexpr auto modes_for_size()
{
    return std::conditional_t<Bytes == 1, ByteModes, WordLongModes>{};
}

// Calls f.template operator()<Bytes>() for bytes, words and longs.
template <typename F>
void for_each_size(F&& f)
{
    f.template operator()<1>();
    f.template operator()<2>();
    f.template operator()<4>();
}

// Replaces the operand at M by f(its value): in a data register only the operand's low bits; in
// memory one read and one write at the same address, formed once.
template <mode M, int Bytes, field F = field::low, typename Operation>
inline void read_modify_write(mc68000& c, Operation&& f)
{
    using ea = operand<M, Bytes, F>;
    if constexpr (M == mode::dn) {
        uint32_t& dn = ea::data_register(c);
        const uint32_t r = f(dn & size_mask<Bytes>);
        dn = (dn & ~size_mask<Bytes>) | (r & size_mask<Bytes>);
    } else {
        const uint32_t address = ea::address(c);
        const uint32_t r = f(ea::read_at(c, address));
        ea::write_at(c, address, r & size_mask<Bytes>);
    }
}

// 68000 time of a form: its base time plus the address time of its operand.
constexpr uint8_t plus_ea_cycles(int base, mode m, int bytes)
{
    return uint8_t(base + ea_cycles(m, bytes));
}

// Time of a form on a data register, or in memory plus the operand's address time.
struct form_cycles {
    int in_register, in_memory;
};

// The time of one form by its operand's size: bytes and words cost `short_operand`, longs `long_operand`.
constexpr uint8_t operand_cycles(mode m, int bytes, form_cycles short_operand, form_cycles long_operand)
{
    const form_cycles f = bytes == 4 ? long_operand : short_operand;
    return m == mode::dn ? uint8_t(f.in_register) : plus_ea_cycles(f.in_memory, m, bytes);
}

// ADD, SUB, ADDA and SUBA into a register: an immediate source costs 2 more than its address time.
constexpr uint8_t add_to_register_cycles(int base, mode source, int bytes)
{
    return uint8_t(plus_ea_cycles(base, source, bytes) + (source == mode::imm ? 2 : 0));
}

// Estimates for the 68020 column (stored, never timed): register and read-modify-write forms.
constexpr uint8_t register_cycles_68020(mode source)
{
    return uint8_t(2 + ea_cycles_68020(source));
}

constexpr uint8_t modify_cycles_68020(mode destination)
{
    return uint8_t(destination == mode::dn || destination == mode::an ? 2 : 4 + ea_cycles_68020(destination));
}

}  // namespace arith
