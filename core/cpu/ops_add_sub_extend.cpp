// ADDX and SUBX: register to register, or memory to memory through predecremented registers.
#include "ops_arith.h"

namespace {

using namespace arith;

// Dy,Dx or -(Ay),-(Ax): the source is stepped and read before the destination is stepped.
template <bool Subtract, int Bytes, mode Source, mode Destination>
void op_extended(mc68000& c)
{
    const uint32_t s = operand<Source, Bytes>::read(c);
    modify_operand<Destination, Bytes, field::high>(
        c, [&](uint32_t d) { return add_or_subtract_extended<Subtract, Bytes>(c, s, d); });
}

template <bool Subtract, int Bytes, mode Source, mode Destination>
void add_extended_record(op_record_list& out, uint16_t mask, uint16_t match)
{
    const bool memory = Source != mode::dn;
    const uint8_t cycles = uint8_t(memory ? (Bytes == 4 ? 30 : 18) : (Bytes == 4 ? 8 : 4));
    add_record(out, op_extended<Subtract, Bytes, Source, Destination>, mask, match,
               {cycles, cycles, uint8_t(memory ? 12 : 2)},
               op_name(Subtract ? "subx" : "addx", Bytes, {mode_name(Source), mode_name(Destination)}));
}

template <bool Subtract>
void add_records(op_record_list& out)
{
    const uint16_t base = Subtract ? 0x9100 : 0xD100;
    for_each_size([&]<int Bytes>() {
        const uint16_t sized = uint16_t(base | size_field(Bytes) << 6);
        add_extended_record<Subtract, Bytes, mode::dn, mode::dn>(out, 0xF1F8, sized);
        add_extended_record<Subtract, Bytes, mode::predec, mode::predec>(out, 0xF1F8, uint16_t(sized | 0x08));
    });
    // Bytes through A7 step it by 2: Ay = A7, Ax = A7, or both.
    add_extended_record<Subtract, 1, mode::predec7, mode::predec>(out, 0xF1FF, uint16_t(base | 0x0F));
    add_extended_record<Subtract, 1, mode::predec, mode::predec7>(out, 0xFFF8, uint16_t(base | 0x0E08));
    add_extended_record<Subtract, 1, mode::predec7, mode::predec7>(out, 0xFFFF, uint16_t(base | 0x0E0F));
}

}  // namespace

void add_add_sub_extend_records(op_record_list& out)
{
    add_records<false>(out);
    add_records<true>(out);
}
