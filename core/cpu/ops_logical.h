// AND, OR, EOR, NOT, ANDI, ORI and EORI: one handler per instruction, direction, size and mode.
// AND and OR are instantiated in ops_logical_and_or.cpp, the others in ops_logical_eor_not_imm.cpp.
#pragma once

#include "flag_rules.h"
#include "opcode_table.h"
#include "operand.h"
#include "operand_modify.h"

void add_logical_and_or_records(op_record_list& out);
void add_logical_eor_not_imm_records(op_record_list& out);

namespace logical_family {

enum class logic { and_, or_, eor };

template <logic Op>
inline uint32_t combine(uint32_t a, uint32_t b)
{
    if constexpr (Op == logic::and_)
        return a & b;
    else if constexpr (Op == logic::or_)
        return a | b;
    else
        return a ^ b;
}

// AND, OR <ea>,Dn.
template <logic Op, int Bytes, mode M>
void op_logic_ea_dn(mc68000& c)
{
    const uint32_t source = operand<M, Bytes>::read(c);
    const uint32_t result = modify_operand<mode::dn, Bytes, field::high>(
        c, [source](uint32_t d) { return combine<Op>(d, source); });
    set_logic_flags<Bytes>(c, result);
}

// AND, OR, EOR Dn,<ea>.
template <logic Op, int Bytes, mode M>
void op_logic_dn_ea(mc68000& c)
{
    const uint32_t source = c.reg_da[register_number<field::high>(c)];
    const uint32_t result =
        modify_operand<M, Bytes>(c, [source](uint32_t d) { return combine<Op>(d, source); });
    set_logic_flags<Bytes>(c, result);
}

// ANDI, ORI, EORI #<data>,<ea>: the immediate comes before the destination's extension words.
template <logic Op, int Bytes, mode M>
void op_logic_imm(mc68000& c)
{
    const uint32_t source = operand<mode::imm, Bytes>::read(c);
    const uint32_t result =
        modify_operand<M, Bytes>(c, [source](uint32_t d) { return combine<Op>(d, source); });
    set_logic_flags<Bytes>(c, result);
}

template <int Bytes, mode M>
void op_not(mc68000& c)
{
    const uint32_t result = modify_operand<M, Bytes>(c, [](uint32_t d) { return ~d; });
    set_logic_flags<Bytes>(c, result);
}

constexpr const char* mnemonic(logic op)
{
    return op == logic::and_ ? "and" : op == logic::or_ ? "or" : "eor";
}

// Opcode bits 15-8 of each form (the direction bit of the two-operand forms included).
constexpr uint16_t ea_dn_base(logic op)
{
    return op == logic::and_ ? 0xC000 : 0x8000;
}

constexpr uint16_t dn_ea_base(logic op)
{
    return op == logic::and_ ? 0xC100 : op == logic::or_ ? 0x8100 : 0xB100;
}

constexpr uint16_t imm_base(logic op)
{
    return op == logic::and_ ? 0x0200 : op == logic::or_ ? 0x0000 : 0x0A00;
}

// ---- 68000 cycles of the records ----

// AND, OR <ea>,Dn. Departs from the chip twice: .L Dn,Dn costs 6 (not 8), and a byte or word
// immediate source costs 10 (not 8).
constexpr int ea_dn_cycles(mode m, int bytes)
{
    if (bytes == 4) return m == mode::dn ? 6 : m == mode::imm ? 16 : 6 + ea_cycles(m, 4);
    return m == mode::imm ? 10 : 4 + ea_cycles(m, bytes);
}

// A memory operand read and written back (AND, OR, EOR Dn,<ea>; NOT <ea>).
constexpr int memory_modify_cycles(mode m, int bytes)
{
    return (bytes == 4 ? 12 : 8) + ea_cycles(m, bytes);
}

// ANDI, ORI, EORI. ANDI.L #,Dn keeps the published 14, where the chip takes 16 like the others.
constexpr int immediate_cycles(logic op, mode m, int bytes)
{
    if (m == mode::dn) return bytes == 4 ? (op == logic::and_ ? 14 : 16) : 8;
    return (bytes == 4 ? 20 : 12) + ea_cycles(m, bytes);
}

// The modes of each form by size: byte forms reach (A7)+ and -(A7) through records of their own.
template <int Bytes>
using data_modes_of = modes_for_size<Bytes, byte_data_modes, word_data_modes>;
template <int Bytes>
using alterable_modes_of = modes_for_size<Bytes, byte_data_alterable_modes, data_alterable_modes>;
template <int Bytes>
using memory_alterable_modes_of = modes_for_size<Bytes, byte_memory_alterable_modes, memory_alterable_modes>;

}  // namespace logical_family
