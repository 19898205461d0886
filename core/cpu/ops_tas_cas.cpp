// TAS, CAS and CAS2: read-modify-write instructions whose read and write are two separate bus
// accesses (nothing holds the bus between them).
#include "flag_rules.h"
#include "only_68020.h"
#include "opcode_table.h"
#include "operand.h"

namespace {

// TAS tests a byte (N and Z from it, V and C cleared, X kept) and sets its bit 7. In memory the
// read and the write are two separate bus accesses, and the write happens every time.
template <mode M>
void op_tas(mc68000& c)
{
    auto test = [&c](uint32_t value) {
        c.flag_n = value;
        c.flag_not_z = value & 0xFF;
        c.flag_v = 0;
        c.flag_c = 0;
    };
    if constexpr (M == mode::dn) {
        uint32_t& dn = operand<M, 1>::data_register(c);
        test(dn);
        dn |= 0x80;
    } else {
        const uint32_t address = operand<M, 1>::address(c);
        const uint32_t value = c.read_8(address);
        test(value);
        c.write_8(address, value | 0x80);
    }
}

// Sets the flags of operand - compare at the size (the compare rule: X kept) and tells whether
// the two are equal there.
template <int Bytes>
bool compare_equal(mc68000& c, uint32_t compare, uint32_t operand)
{
    const uint32_t s = compare & size_mask<Bytes>;
    set_compare_flags<Bytes>(c, s, operand, operand - s);
    return operand == s;
}

// The low byte, word or all of a register takes a value; the rest keeps its bits.
template <int Bytes>
void replace_low(uint32_t& reg, uint32_t value)
{
    reg = (reg & ~size_mask<Bytes>) | (value & size_mask<Bytes>);
}

// CAS Dc,Du,<ea>: when the operand equals Dc, Du is written over it (3 cycles more); otherwise Dc
// takes the operand and memory is left alone. The extension word comes before the address's own.
template <int Bytes, mode M>
void op_cas(mc68000& c)
{
    using ea = operand<M, Bytes>;
    const uint32_t extension = c.read_imm_16();
    uint32_t& dc = c.reg_da[extension & 7];
    const uint32_t address = ea::address(c);
    const uint32_t value = ea::read_at(c, address);
    if (compare_equal<Bytes>(c, dc, value)) {
        c.cycles_left -= 3;
        ea::write_at(c, address, c.reg_da[(extension >> 6) & 7] & size_mask<Bytes>);
    } else {
        replace_low<Bytes>(dc, value);
    }
}

// CAS2 Dc1:Dc2,Du1:Du2,(Rn1):(Rn2): both operands are read before either comparison; only when
// both equal their compare registers are the update registers written, the first location
// first. Otherwise Dc1 and then Dc2 take the operands (a register named twice ends with the
// second), and the flags are those of the comparison that failed.
template <int Bytes>
void op_cas2(mc68000& c)
{
    using memory = operand<mode::ind, Bytes>;
    const uint32_t extension = c.read_imm_32();
    const uint32_t address1 = c.reg_da[extension >> 28];
    const uint32_t address2 = c.reg_da[(extension >> 12) & 15];
    uint32_t& dc1 = c.reg_da[(extension >> 16) & 7];
    uint32_t& dc2 = c.reg_da[extension & 7];
    const uint32_t value1 = memory::read_at(c, address1);
    const uint32_t value2 = memory::read_at(c, address2);
    if (compare_equal<Bytes>(c, dc1, value1) && compare_equal<Bytes>(c, dc2, value2)) {
        c.cycles_left -= 3;
        memory::write_at(c, address1, c.reg_da[(extension >> 22) & 7] & size_mask<Bytes>);
        memory::write_at(c, address2, c.reg_da[(extension >> 6) & 7] & size_mask<Bytes>);
    } else {
        replace_low<Bytes>(dc1, value1);
        replace_low<Bytes>(dc2, value2);
    }
}

template <int Bytes, typename Modes>
void add_cas_records(op_record_list& out, uint16_t base, Modes)
{
    for_each_mode(Modes{}, [&]<mode M>() {
        add_record(out, only_on_68020<op_cas<Bytes, M>>, ea_record_mask(M), uint16_t(base | mode_field(M)),
                   {0, 0, uint8_t(12 + ea_cycles_68020(M))}, op_name("cas", Bytes, {mode_name(M)}));
    });
}

}  // namespace

void add_tas_cas_records(op_record_list& out)
{
    for_each_mode(byte_data_alterable_modes{}, [&]<mode M>() {
        const bool reg = M == mode::dn;
        const uint8_t cycles = uint8_t(reg ? 4 : 14 + ea_cycles(M, 1));
        add_record(out, op_tas<M>, ea_record_mask(M), uint16_t(0x4AC0 | mode_field(M)),
                   {cycles, cycles, uint8_t(reg ? 4 : 12 + ea_cycles_68020(M))},
                   op_name("tas", 1, {mode_name(M)}));
    });
    add_cas_records<1>(out, 0x0AC0, byte_memory_alterable_modes{});
    add_cas_records<2>(out, 0x0CC0, memory_alterable_modes{});
    add_cas_records<4>(out, 0x0EC0, memory_alterable_modes{});
    add_record(out, only_on_68020<op_cas2<2>>, 0xFFFF, 0x0CFC, {0, 0, 23}, "op_cas2_w");
    add_record(out, only_on_68020<op_cas2<4>>, 0xFFFF, 0x0EFC, {0, 0, 25}, "op_cas2_l");
}
