// TAS, and the records of CAS and CAS2.
#include "opcode_table.h"
#include "operand.h"
#include "pending_68020.h"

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

template <int Bytes, typename Modes>
void add_cas_records(op_record_list& out, uint16_t base, Modes)
{
    for_each_mode(Modes{}, [&]<mode M>() {
        add_record(out, op_68020_pending, ea_record_mask(M), uint16_t(base | mode_field(M)),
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
                   {cycles, cycles, uint8_t(reg ? 4 : 12 + ea_cycles_68020(M))}, op_name("tas", 1, {mode_name(M)}));
    });
    add_cas_records<1>(out, 0x0AC0, byte_memory_alterable_modes{});
    add_cas_records<2>(out, 0x0CC0, memory_alterable_modes{});
    add_cas_records<4>(out, 0x0EC0, memory_alterable_modes{});
    add_record(out, op_68020_pending, 0xFFFF, 0x0CFC, {0, 0, 23}, "op_cas2_w");
    add_record(out, op_68020_pending, 0xFFFF, 0x0EFC, {0, 0, 25}, "op_cas2_l");
}
