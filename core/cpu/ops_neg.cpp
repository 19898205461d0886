// NEG and NEGX: the operand subtracted from zero (with X for NEGX), in place.
#include "ops_arith.h"

namespace {

using namespace arith;

template <int Bytes, mode M>
void op_neg(mc68000& c)
{
    modify_operand<M, Bytes>(c, [&](uint32_t v) { return add_or_subtract<true, Bytes>(c, v, 0); });
}

template <int Bytes, mode M>
void op_negx(mc68000& c)
{
    // NEGX goes through the extended subtraction, so X takes part in the result.
    modify_operand<M, Bytes>(c, [&](uint32_t v) { return add_or_subtract_extended<true, Bytes>(c, v, 0); });
}

template <bool Extended>
void add_records(op_record_list& out)
{
    for_each_size([&]<int Bytes>() {
        // NEGX records start from 0x4000 and NEG records from 0x4400; the size goes into bits 7
        // and 6, and each mode's field is ORed in below.
        const uint16_t base = uint16_t((Extended ? 0x4000 : 0x4400) | size_field(Bytes) << 6);
        // Bytes picks the mode list: byte_data_alterable_modes or data_alterable_modes.
        for_each_mode(modes_for_size<Bytes, byte_data_alterable_modes, data_alterable_modes>(),
                      [&]<mode M>() {
                          const uint8_t cycles = operand_cycles(M, Bytes, {4, 8}, {6, 12});
                          // One cycle count fills both the 68000 and 68010 columns; the 68020
                          // column is computed separately per mode.
                          add_record(out, Extended ? op_negx<Bytes, M> : op_neg<Bytes, M>, ea_record_mask(M),
                                     uint16_t(base | mode_field(M)), {cycles, cycles, modify_cycles_68020(M)},
                                     op_name(Extended ? "negx" : "neg", Bytes, {mode_name(M)}));
                      });
    });
}

}  // namespace

void add_neg_records(op_record_list& out)
{
    add_records<false>(out);
    add_records<true>(out);
}
