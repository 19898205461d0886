// BTST, BCHG, BCLR and BSET, with the bit number in a data register (dynamic) or in an immediate
// word (static): 85 records. Only Z changes: it tells whether the bit was clear before.
#include "opcode_table.h"
#include "operand.h"
#include "operand_modify.h"

namespace {

// The operation field, opcode bits 7-6.
enum class bit_op { test, change, clear, set };

constexpr const char* mnemonics[] = {"btst", "bchg", "bclr", "bset"};

template <bit_op Op>
inline uint32_t apply(uint32_t value, uint32_t bit)
{
    if constexpr (Op == bit_op::change)
        return value ^ bit;
    else if constexpr (Op == bit_op::clear)
        return value & ~bit;
    else if constexpr (Op == bit_op::set)
        return value | bit;
    else
        return value;
}

// A data register is tested whole (bit number modulo 32), memory one byte (modulo 8). Memory is
// written back even when the bit already had its new value.
template <bit_op Op, bool Static, mode M>
void op_bit(mc68000& c)
{
    const uint32_t number = Static ? c.read_imm_16() : c.reg_da[register_number<field::high>(c)];
    if constexpr (M == mode::dn) {
        uint32_t& dy = c.reg_da[register_number<field::low>(c)];
        const uint32_t bit = 1u << (number & 31);
        c.flag_not_z = dy & bit;
        dy = apply<Op>(dy, bit);
    } else if constexpr (Op == bit_op::test) {
        c.flag_not_z = operand<M, 1>::read(c) & (1u << (number & 7));
    } else {
        const uint32_t bit = 1u << (number & 7);
        modify_operand<M, 1>(c, [&c, bit](uint32_t value) {
            c.flag_not_z = value & bit;
            return apply<Op>(value, bit);
        });
    }
}

// 68000 cycles: register destinations carry the chip's longest time, whatever the bit number.
constexpr int bit_cycles(bit_op op, bool is_static, mode m)
{
    const int immediate_word = is_static ? 4 : 0;
    if (m == mode::dn) return (op == bit_op::test ? 6 : op == bit_op::clear ? 10 : 8) + immediate_word;
    return (op == bit_op::test ? 4 : 8) + immediate_word + ea_cycles(m, 1);
}

// Estimates of the 68020's times (its column is stored but never timed).
constexpr int bit_cycles_68020(bit_op op, mode m)
{
    if (m == mode::dn) return op == bit_op::test ? 4 : 6;
    return (op == bit_op::test ? 4 : 8) + ea_cycles_68020(m);
}

template <bit_op Op, bool Static, typename Modes>
void add_bit(op_record_list& out, Modes destinations)
{
    for_each_mode(destinations, [&]<mode M>() {
        const uint16_t match = uint16_t((Static ? 0x0800 : 0x0100) | int(Op) << 6 | mode_field(M));
        const uint16_t mask = ea_record_mask(M, Static ? 0 : 0x0E00);
        const uint8_t cycles = uint8_t(bit_cycles(Op, Static, M));
        add_record(out, op_bit<Op, Static, M>, mask, match,
                   {cycles, cycles, uint8_t(bit_cycles_68020(Op, M))},
                   op_name(mnemonics[int(Op)], M == mode::dn ? 4 : 1, {Static ? "imm" : "dn", mode_name(M)}));
    });
}

}  // namespace

void add_bit_records(op_record_list& out)
{
    // BTST also reads through the PC-relative modes, and the dynamic BTST an immediate byte.
    using pc_relative = modes<mode::pcdisp, mode::pcindex>;
    add_bit<bit_op::test, false>(out, byte_data_alterable_modes{});
    add_bit<bit_op::test, false>(out, modes<mode::pcdisp, mode::pcindex, mode::imm>{});
    add_bit<bit_op::test, true>(out, byte_data_alterable_modes{});
    add_bit<bit_op::test, true>(out, pc_relative{});
    add_bit<bit_op::change, false>(out, byte_data_alterable_modes{});
    add_bit<bit_op::change, true>(out, byte_data_alterable_modes{});
    add_bit<bit_op::clear, false>(out, byte_data_alterable_modes{});
    add_bit<bit_op::clear, true>(out, byte_data_alterable_modes{});
    add_bit<bit_op::set, false>(out, byte_data_alterable_modes{});
    add_bit<bit_op::set, true>(out, byte_data_alterable_modes{});
}
