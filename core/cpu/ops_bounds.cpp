// CHK, CHK2 and CMP2: range checks that trap to vector 6 (CMP2 only sets the flags).
#include "only_68020.h"
#include "opcode_table.h"
#include "operand.h"

namespace {

template <int Bytes>
uint32_t sign_extended(uint32_t value)
{
    return Bytes == 1 ? sext8(value) : Bytes == 2 ? sext16(value) : value;
}

template <int Bytes>
int32_t as_signed(uint32_t value)
{
    return int32_t(sign_extended<Bytes>(value));
}

// CHK.W and CHK.L <ea>,Dn: trap when the low word or all of Dn, signed, lies outside 0..bound.
// The bound is read whatever Dn holds. Only a trap writes a flag: N tells which side was crossed.
template <int Bytes, mode M>
void op_chk(mc68000& c)
{
    const int32_t bound = as_signed<Bytes>(operand<M, Bytes>::read(c));
    const int32_t value = as_signed<Bytes>(operand<mode::dn, Bytes, field::high>::read(c));
    if (value < 0) {
        c.flag_n = 0x80;
        c.exception_trap(6);
    } else if (value > bound) {
        c.flag_n = 0;
        c.exception_trap(6);
    }
}

// CHK2 and CMP2 <ea>,Rn: Rn against the bounds pair at ea (lower, then upper one operand further
// on), both always read. C: Rn lies outside the pair; Z: Rn equals a bound; N, V and X are kept.
// CHK2 (extension bit 11) then traps when C is set.
//
// The comparison is unsigned. A data register checks only its low byte or word, against the
// bounds as they are; an address register checks all 32 bits, against the bounds sign-extended.
template <int Bytes, mode M>
void op_chk2(mc68000& c)
{
    using ea = operand<M, Bytes>;
    const uint32_t extension = c.read_imm_16();
    const uint32_t address = ea::address(c);
    uint32_t lower = ea::read_at(c, address);
    uint32_t upper = ea::read_at(c, address + Bytes);
    uint32_t value = c.reg_da[extension >> 12];
    if (extension & 0x8000) {
        lower = sign_extended<Bytes>(lower);
        upper = sign_extended<Bytes>(upper);
    } else {
        value &= size_mask<Bytes>;
    }
    const bool outside = value < lower || value > upper;
    c.flag_c = outside ? 0x100 : 0;
    c.flag_not_z = value != lower && value != upper;
    if (outside && (extension & 0x800)) c.exception_trap(6);
}

}  // namespace

void add_bounds_records(op_record_list& out)
{
    for_each_mode(word_data_modes{}, [&]<mode M>() {
        const uint16_t mask = ea_record_mask(M, 0x0E00);
        const uint8_t cycles = uint8_t(10 + ea_cycles(M, 2));
        const uint8_t cycles020 = uint8_t(8 + ea_cycles_68020(M));
        add_record(out, op_chk<2, M>, mask, uint16_t(0x4180 | mode_field(M)), {cycles, cycles, cycles020},
                   op_name("chk", 2, {mode_name(M), "dn"}));
        add_record(out, only_on_68020<op_chk<4, M>>, mask, uint16_t(0x4100 | mode_field(M)),
                   {0, 0, cycles020}, op_name("chk", 4, {mode_name(M), "dn"}));
    });
    // One CHK2 handler per size and mode serves CMP2 too (a bit of the extension word tells them apart).
    for_each_index<3>([&]<int N>() {
        constexpr int bytes = 1 << N;
        for_each_mode(control_modes{}, [&]<mode M>() {
            add_record(out, only_on_68020<op_chk2<bytes, M>>, ea_record_mask(M),
                       uint16_t(0x00C0 | size_field(bytes) << 9 | mode_field(M)),
                       {0, 0, uint8_t(18 + ea_cycles_68020(M))}, op_name("chk2", bytes, {mode_name(M)}));
        });
    });
}
