// MOVEM and MOVEP.
#include <bit>

#include "opcode_table.h"
#include "operand.h"

namespace {

// MOVEM charges a cost per register moved, on top of its table cycles.
template <int Bytes>
void charge_registers(mc68000& c, uint32_t list)
{
    c.cycles_left -= std::popcount(list) << (Bytes == 2 ? c.cyc_movem_w : c.cyc_movem_l);
}

// MOVEM <list>,<ea>. With -(An) the list is reversed (bit 0 is A7) and the registers go downward
// from An; An is written back only at the end, so a listed An is stored with its old value.
template <int Bytes, mode M>
void op_movem_to_memory(mc68000& c)
{
    using ea = operand<M, Bytes>;
    const uint32_t list = c.read_imm_16();
    if constexpr (M == mode::predec) {
        uint32_t& an = ea::address_register(c);
        uint32_t address = an;
        for (uint32_t bits = list; bits != 0; bits &= bits - 1) {
            address -= Bytes;
            ea::write_at(c, address, c.reg_da[15 - std::countr_zero(bits)] & size_mask<Bytes>);
        }
        an = address;
    } else {
        uint32_t address = ea::address(c);
        for (uint32_t bits = list; bits != 0; bits &= bits - 1) {
            ea::write_at(c, address, c.reg_da[std::countr_zero(bits)] & size_mask<Bytes>);
            address += Bytes;
        }
    }
    charge_registers<Bytes>(c, list);
}

// MOVEM <ea>,<list>: words are sign-extended into data and address registers alike. The running
// address ignores what the list loads; only (An)+ writes it back, over any loaded value.
template <int Bytes, mode M>
void op_movem_to_registers(mc68000& c)
{
    using ea = operand<M, Bytes>;
    const uint32_t list = c.read_imm_16();
    uint32_t address;
    if constexpr (M == mode::postinc)
        address = ea::address_register(c);
    else
        address = ea::address(c);
    for (uint32_t bits = list; bits != 0; bits &= bits - 1) {
        const uint32_t v = ea::read_at(c, address);
        c.reg_da[std::countr_zero(bits)] = Bytes == 2 ? sext16(v) : v;
        address += Bytes;
    }
    if constexpr (M == mode::postinc) ea::address_register(c) = address;
    charge_registers<Bytes>(c, list);
}

// MOVEP Dx,(d16,Ay): the register's bytes, most significant first, to every other byte.
template <int Bytes>
void op_movep_to_memory(mc68000& c)
{
    const uint32_t dx = operand<mode::dn, Bytes, field::high>::data_register(c);
    uint32_t address = operand<mode::disp, Bytes>::address(c);
    for (int shift = 8 * (Bytes - 1); shift >= 0; shift -= 8, address += 2)
        c.write_8(address, (dx >> shift) & 0xFF);
}

// MOVEP (d16,Ay),Dx: a word keeps the register's high word.
template <int Bytes>
void op_movep_to_register(mc68000& c)
{
    uint32_t address = operand<mode::disp, Bytes>::address(c);
    uint32_t v = 0;
    for (int i = 0; i < Bytes; ++i, address += 2) v = v << 8 | c.read_8(address);
    operand<mode::dn, Bytes, field::high>::write(c, v);
}

// Table cycles of MOVEM: a base and the address time of one operand; (An)+ and -(An) take the
// base alone. The per-register cost comes on top at run time.
template <int Bytes, mode M>
cycle_columns movem_cycles(int base, int base68020)
{
    const bool stepping = M == mode::predec || M == mode::postinc;
    const uint8_t cycles = uint8_t(base + (stepping ? 0 : ea_cycles(M, Bytes)));
    return {cycles, cycles, uint8_t(base68020 + (stepping ? 0 : ea_cycles_68020(M)))};
}

template <int Bytes>
void add_movem_records(op_record_list& out, uint16_t to_memory, uint16_t to_registers)
{
    for_each_mode(modes<mode::ind, mode::predec, mode::disp, mode::index, mode::absw, mode::absl>{},
                  [&]<mode M>() {
                      add_record(out, op_movem_to_memory<Bytes, M>, ea_record_mask(M),
                                 uint16_t(to_memory | mode_field(M)), movem_cycles<Bytes, M>(8, 4),
                                 op_name("movem", Bytes, {"list", mode_name(M)}));
                  });
    for_each_mode(modes<mode::ind, mode::postinc, mode::disp, mode::index, mode::absw, mode::absl,
                        mode::pcdisp, mode::pcindex>{},
                  [&]<mode M>() {
                      add_record(out, op_movem_to_registers<Bytes, M>, ea_record_mask(M),
                                 uint16_t(to_registers | mode_field(M)), movem_cycles<Bytes, M>(12, 8),
                                 op_name("movem", Bytes, {mode_name(M), "list"}));
                  });
}

}  // namespace

void add_movem_movep_records(op_record_list& out)
{
    add_movem_records<2>(out, 0x4880, 0x4C80);
    add_movem_records<4>(out, 0x48C0, 0x4CC0);
    add_record(out, op_movep_to_register<2>, 0xF1F8, 0x0108, {16, 16, 12}, "op_movep_w_disp_dn");
    add_record(out, op_movep_to_register<4>, 0xF1F8, 0x0148, {24, 24, 18}, "op_movep_l_disp_dn");
    add_record(out, op_movep_to_memory<2>, 0xF1F8, 0x0188, {16, 16, 11}, "op_movep_w_dn_disp");
    add_record(out, op_movep_to_memory<4>, 0xF1F8, 0x01C8, {24, 24, 17}, "op_movep_l_dn_disp");
}
