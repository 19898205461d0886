// ABCD, SBCD, NBCD, PACK and UNPK.
//
// The decimal operations chain through X over numbers of many bytes: X and C take the decimal
// carry, N bit 7 of the result, Z is only ever cleared (by a non-zero byte), V is left alone.
// Bytes that are not valid decimal go through the same steps, which fix their results.
// PACK and UNPK convert between one packed byte and two digits in bits 11-8 and 3-0 of a word
// (one digit a byte, as in character codes); they touch no flag.
#include "only_68020.h"
#include "opcode_table.h"
#include "operand.h"

namespace {

uint32_t extend_bit(const mc68000& c)
{
    return (c.flag_x >> 8) & 1;
}

void set_decimal_carry(mc68000& c, bool carry)
{
    c.flag_x = c.flag_c = carry ? 0x100 : 0;
}

// dst + src + X in decimal; returns the result byte.
uint32_t abcd(mc68000& c, uint32_t src, uint32_t dst)
{
    uint32_t low = extend_bit(c) + (dst & 0x0F) + (src & 0x0F);
    if (low > 9) low += 6;
    uint32_t res = low + (src & 0xF0) + (dst & 0xF0);
    const bool carry = res > 0x99;
    if (carry) res -= 0xA0;
    set_decimal_carry(c, carry);
    c.flag_n = res;
    c.flag_not_z |= res & 0xFF;
    return res & 0xFF;
}

// dst - src - X in decimal, in wrapping 32-bit steps whose comparisons are unsigned.
uint32_t sbcd(mc68000& c, uint32_t src, uint32_t dst)
{
    uint32_t low = (dst & 0x0F) - extend_bit(c) - (src & 0x0F);
    if (low > 9) low -= 6;
    uint32_t res = low + (dst & 0xF0) - (src & 0xF0);
    const bool carry = res > 0x99;
    if (carry) res += 0xA0;
    set_decimal_carry(c, carry);
    c.flag_n = res & 0xFF;
    c.flag_not_z |= res & 0xFF;
    return res & 0xFF;
}

using decimal_operation = uint32_t (*)(mc68000&, uint32_t src, uint32_t dst);

// ABCD Dy,Dx and SBCD Dy,Dx: the low byte of Dx takes the result.
template <decimal_operation Op>
void op_decimal_registers(mc68000& c)
{
    using dy = operand<mode::dn, 1, field::low>;
    using dx = operand<mode::dn, 1, field::high>;
    dx::write(c, Op(c, dy::read(c), dx::read(c)));
}

// ABCD -(Ay),-(Ax) and SBCD -(Ay),-(Ax): the source first; the result goes back where the
// destination was read. Src and Dst are predec, or predec7 for A7 (which steps by 2).
template <decimal_operation Op, mode Src, mode Dst>
void op_decimal_memory(mc68000& c)
{
    const uint32_t src = operand<Src, 1, field::low>::read(c);
    const uint32_t address = operand<Dst, 1, field::high>::address(c);
    c.write_8(address, Op(c, src, c.read_8(address)));
}

// NBCD: 0 - operand - X in decimal. A zero operand with X clear gives no result at all: nothing
// is stored, X and C are cleared, N is set and Z keeps its value.
template <mode M>
void op_nbcd(mc68000& c)
{
    using ea = operand<M, 1>;
    uint32_t address = 0;
    uint32_t value;
    if constexpr (M == mode::dn) {
        value = ea::read(c);
    } else {
        address = ea::address(c);
        value = c.read_8(address);
    }
    uint32_t res = (0x9A - extend_bit(c) - value) & 0xFF;
    if (res == 0x9A) {
        set_decimal_carry(c, false);
        c.flag_n = 0x9A;
        return;
    }
    if ((res & 0x0F) == 0x0A) res = ((res & 0xF0) + 0x10) & 0xFF;
    if constexpr (M == mode::dn)
        ea::write(c, res);
    else
        c.write_8(address, res);
    c.flag_not_z |= res;
    set_decimal_carry(c, true);
    c.flag_n = res;
}

// Two digits in bits 11-8 and 3-0 of the unpacked word plus the adjustment, packed into one byte.
uint32_t pack(uint32_t unpacked, uint32_t adjustment)
{
    const uint32_t v = unpacked + adjustment;
    return ((v >> 4) & 0xF0) | (v & 0x0F);
}

// The two digits of a byte spread to bits 11-8 and 3-0 of a word, plus the adjustment, in 16 bits.
uint32_t unpack(uint32_t packed, uint32_t adjustment)
{
    return ((((packed & 0xF0) << 4) | (packed & 0x0F)) + adjustment) & 0xFFFF;
}

// PACK Dy,Dx,#adj: the low byte of Dx takes the packed low word of Dy.
void op_pack_registers(mc68000& c)
{
    const uint32_t adjustment = c.read_imm_16();
    operand<mode::dn, 1, field::high>::write(c, pack(operand<mode::dn, 2, field::low>::read(c), adjustment));
}

// UNPK Dy,Dx,#adj: the low word of Dx takes the unpacked low byte of Dy.
void op_unpk_registers(mc68000& c)
{
    const uint32_t adjustment = c.read_imm_16();
    operand<mode::dn, 2, field::high>::write(c,
                                             unpack(operand<mode::dn, 1, field::low>::read(c), adjustment));
}

// PACK -(Ay),-(Ax),#adj: the unpacked word is big-endian in memory, so its low byte is read
// first (from the higher address); the adjustment word is fetched only after both reads.
template <mode Src, mode Dst>
void op_pack_memory(mc68000& c)
{
    using source = operand<Src, 1, field::low>;
    const uint32_t low = source::read(c);
    const uint32_t high = source::read(c);
    const uint32_t adjustment = c.read_imm_16();
    operand<Dst, 1, field::high>::write(c, pack(high << 8 | low, adjustment));
}

// UNPK -(Ay),-(Ax),#adj: the unpacked word is written big-endian, its low byte first (at the
// higher address), as PACK reads it.
template <mode Src, mode Dst>
void op_unpk_memory(mc68000& c)
{
    using destination = operand<Dst, 1, field::high>;
    const uint32_t packed = operand<Src, 1, field::low>::read(c);
    const uint32_t unpacked = unpack(packed, c.read_imm_16());
    destination::write(c, unpacked & 0xFF);
    destination::write(c, unpacked >> 8);
}

// The five forms of ABCD, SBCD, PACK and UNPK: registers, then memory through -(Ay),-(Ax) with
// A7 forms of their own for either side.
struct decimal_form {
    m68k_handler handler;
    uint16_t mask, bits;
    const char* name;
    uint8_t m68000, m68020;
};

void add_decimal_forms(op_record_list& out, const char* mnemonic, uint16_t base,
                       const decimal_form (&forms)[5])
{
    for (const decimal_form& f : forms)
        add_record(out, f.handler, f.mask, uint16_t(base | f.bits), {f.m68000, f.m68000, f.m68020},
                   std::string("op_") + mnemonic + f.name);
}

template <decimal_operation Op>
void add_bcd_records(op_record_list& out, const char* mnemonic, uint16_t base)
{
    const decimal_form forms[5] = {
        {op_decimal_registers<Op>, 0xF1F8, 0x0000, "_b_dn_dn", 6, 4},
        {op_decimal_memory<Op, mode::predec, mode::predec>, 0xF1F8, 0x0008, "_b_predec_predec", 18, 16},
        {op_decimal_memory<Op, mode::predec7, mode::predec>, 0xF1FF, 0x000F, "_b_predec7_predec", 18, 16},
        {op_decimal_memory<Op, mode::predec, mode::predec7>, 0xFFF8, 0x0E08, "_b_predec_predec7", 18, 16},
        {op_decimal_memory<Op, mode::predec7, mode::predec7>, 0xFFFF, 0x0E0F, "_b_predec7_predec7", 18, 16},
    };
    add_decimal_forms(out, mnemonic, base, forms);
}

// PACK and UNPK, which the 68000 and 68010 lack.
template <bool Unpack, mode Src, mode Dst>
constexpr m68k_handler pack_unpk_memory =
    only_on_68020<Unpack ? op_unpk_memory<Src, Dst> : op_pack_memory<Src, Dst>>;

template <bool Unpack>
void add_pack_unpk_records(op_record_list& out, const char* mnemonic, uint16_t base, uint8_t register_cycles)
{
    using enum mode;
    const decimal_form forms[5] = {
        {only_on_68020 < Unpack ? op_unpk_registers : op_pack_registers >, 0xF1F8, 0x0000, "_dn_dn", 0,
         register_cycles},
        {pack_unpk_memory<Unpack, predec, predec>, 0xF1F8, 0x0008, "_predec_predec", 0, 13},
        {pack_unpk_memory<Unpack, predec7, predec>, 0xF1FF, 0x000F, "_predec7_predec", 0, 13},
        {pack_unpk_memory<Unpack, predec, predec7>, 0xFFF8, 0x0E08, "_predec_predec7", 0, 13},
        {pack_unpk_memory<Unpack, predec7, predec7>, 0xFFFF, 0x0E0F, "_predec7_predec7", 0, 13},
    };
    add_decimal_forms(out, mnemonic, base, forms);
}

}  // namespace

void add_decimal_records(op_record_list& out)
{
    add_bcd_records<abcd>(out, "abcd", 0xC100);
    add_bcd_records<sbcd>(out, "sbcd", 0x8100);
    add_pack_unpk_records<false>(out, "pack", 0x8140, 6);
    add_pack_unpk_records<true>(out, "unpk", 0x8180, 8);
    for_each_mode(byte_data_alterable_modes{}, [&]<mode M>() {
        const bool reg = M == mode::dn;
        const uint8_t cycles = uint8_t(reg ? 6 : 8 + ea_cycles(M, 1));
        add_record(out, op_nbcd<M>, ea_record_mask(M), uint16_t(0x4800 | mode_field(M)),
                   {cycles, cycles, uint8_t(reg ? 6 : 8 + ea_cycles_68020(M))},
                   op_name("nbcd", 1, {mode_name(M)}));
    });
}
