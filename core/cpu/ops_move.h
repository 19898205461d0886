// MOVE and MOVEA: one handler per size, source mode and destination mode. The sizes are
// instantiated in separate files (ops_move_b.cpp, ops_move_w.cpp, ops_move_l.cpp).
#pragma once

#include "flag_rules.h"
#include "opcode_table.h"
#include "operand.h"

void add_move_b_records(op_record_list& out);
void add_move_w_records(op_record_list& out);
void add_move_l_records(op_record_list& out);

namespace move_family {

template <int Bytes, mode Src, mode Dst>
void op_move(mc68000& c)
{
    const uint32_t v = operand<Src, Bytes>::read(c);
    operand<Dst, Bytes, field::high>::write(c, v);
    set_logic_flags<Bytes>(c, v);
}

template <int Bytes, mode Src>
void op_movea(mc68000& c)
{
    const uint32_t v = operand<Src, Bytes>::read(c);
    c.reg_da[8 + register_number<field::high>(c)] = Bytes == 2 ? sext16(v) : v;
}

// Size field of MOVE: 1 byte, 3 word, 2 long.
constexpr uint16_t move_size_field(int bytes)
{
    return bytes == 1 ? 1 : bytes == 2 ? 3 : 2;
}

// A destination costs what the mode costs as a source, except -(An), which costs what (An) does.
constexpr int destination_cycles(mode m, int bytes)
{
    return ea_cycles(m == mode::predec || m == mode::predec7 ? mode::ind : m, bytes);
}

template <int Bytes, typename SourceModes, typename DestinationModes>
void add_moves(op_record_list& out, SourceModes sources, DestinationModes destinations)
{
    for_each_mode(sources, [&]<mode S>() {
        for_each_mode(destinations, [&]<mode D>() {
            const uint16_t mask =
                uint16_t(0xF1F8 | (fixed_register(D) ? 0x0E00 : 0) | (fixed_register(S) ? 7 : 0));
            const uint16_t match =
                uint16_t(move_size_field(Bytes) << 12 | destination_field(D) | mode_field(S));
            const uint8_t cycles = uint8_t(4 + ea_cycles(S, Bytes) + destination_cycles(D, Bytes));
            const uint8_t cycles020 = uint8_t(2 + ea_cycles_68020(S) + ea_cycles_68020(D));
            add_record(out, op_move<Bytes, S, D>, mask, match, {cycles, cycles, cycles020},
                       op_name("move", Bytes, {mode_name(S), mode_name(D)}));
        });
    });
}

template <int Bytes, typename SourceModes>
void add_moveas(op_record_list& out, SourceModes sources)
{
    for_each_mode(sources, [&]<mode S>() {
        const uint16_t mask = uint16_t(0xF1F8 | (fixed_register(S) ? 7 : 0));
        const uint16_t match =
            uint16_t(move_size_field(Bytes) << 12 | destination_field(mode::an) | mode_field(S));
        const uint8_t cycles = uint8_t(4 + ea_cycles(S, Bytes));
        const uint8_t cycles020 = uint8_t(2 + ea_cycles_68020(S));
        add_record(out, op_movea<Bytes, S>, mask, match, {cycles, cycles, cycles020},
                   op_name("movea", Bytes, {mode_name(S), "an"}));
    });
}

// Word and long sources and destinations of MOVE.
using sources_wl = modes<mode::dn, mode::an, mode::ind, mode::postinc, mode::predec, mode::disp, mode::index,
                         mode::absw, mode::absl, mode::pcdisp, mode::pcindex, mode::imm>;

}  // namespace move_family
