// What the add, subtract, compare and negate families share: their source modes, the loop over
// the three sizes and their cycle rules.
#pragma once

#include "flag_rules.h"
#include "opcode_table.h"
#include "operand.h"
#include "operand_modify.h"

namespace arith {

// Every source of a word or long operand (byte operands take byte_data_modes: no address register).
using all_source_modes = modes<mode::dn, mode::an, mode::ind, mode::postinc, mode::predec, mode::disp,
                               mode::index, mode::absw, mode::absl, mode::pcdisp, mode::pcindex, mode::imm>;

// Calls f.template operator()<Bytes>() for bytes, words and longs.
template <typename F>
void for_each_size(F&& f)
{
    f.template operator()<1>();
    f.template operator()<2>();
    f.template operator()<4>();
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

}  // namespace arith
