// CHK, and the records of CHK.L, CHK2 and CMP2.
#include "opcode_table.h"
#include "operand.h"
#include "pending_68020.h"

namespace {

// CHK.W <ea>,Dn: traps to vector 6 when the low word of Dn, signed, lies outside 0..bound. Only
// a trap writes a flag: N tells which side was crossed.
template <mode M>
void op_chk_w(mc68000& c)
{
    const int32_t bound = int16_t(operand<M, 2>::read(c));
    const int32_t value = int16_t(operand<mode::dn, 2, field::high>::data_register(c));
    if (value < 0) {
        c.flag_n = 0x80;
        c.exception_trap(6);
    } else if (value > bound) {
        c.flag_n = 0;
        c.exception_trap(6);
    }
}

}  // namespace

void add_bounds_records(op_record_list& out)
{
    for_each_mode(word_data_modes{}, [&]<mode M>() {
        const uint16_t mask = ea_record_mask(M, 0x0E00);
        const uint8_t cycles = uint8_t(10 + ea_cycles(M, 2));
        const uint8_t cycles020 = uint8_t(8 + ea_cycles_68020(M));
        add_record(out, op_chk_w<M>, mask, uint16_t(0x4180 | mode_field(M)), {cycles, cycles, cycles020},
                   op_name("chk", 2, {mode_name(M), "dn"}));
        add_record(out, op_68020_pending, mask, uint16_t(0x4100 | mode_field(M)), {0, 0, cycles020},
                   op_name("chk", 4, {mode_name(M), "dn"}));
    });
    // One CHK2 handler per size and mode serves CMP2 too (a bit of the extension word tells them apart).
    for (int bytes : {1, 2, 4}) {
        for_each_mode(control_modes{}, [&]<mode M>() {
            add_record(out, op_68020_pending, ea_record_mask(M), uint16_t(0x00C0 | size_field(bytes) << 9 | mode_field(M)),
                       {0, 0, uint8_t(18 + ea_cycles_68020(M))}, op_name("chk2", bytes, {mode_name(M)}));
        });
    }
}
