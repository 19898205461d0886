// Index effective addresses and reads with an explicit function code.
#include "cpu_tables.h"
#include "mc68000.h"

// Indexed by the low six bits of a full-format extension word; ea_index subtracts the entry from
// cycles_left.
const uint8_t index_ea_cycle_table[64] = {
    0, 0,  0,  0,  0, 0,  0,  0,  0, 0,  0,  0,  0, 0,  0,  0,   // no base displacement
    0, 5,  7,  7,  0, 5,  7,  7,  0, 5,  7,  7,  0, 5,  7,  7,   // null base displacement
    2, 7,  9,  9,  0, 7,  9,  9,  0, 7,  9,  9,  0, 7,  9,  9,   // word base displacement
    6, 11, 13, 13, 0, 11, 13, 13, 0, 11, 13, 13, 0, 11, 13, 13,  // long base displacement
};

uint32_t mc68000::read_8_fc(uint32_t address, uint32_t fc)
{
    // The function code is set before the access, and the address is masked to the CPU's address
    // bus first.
    SetFc(fc);
    return Read8(address & address_mask) & 0xFF;
}

uint32_t mc68000::read_16_fc(uint32_t address, uint32_t fc)
{
    SetFc(fc);
    return Read16(address & address_mask) & 0xFFFF;
}

uint32_t mc68000::read_32_fc(uint32_t address, uint32_t fc)
{
    SetFc(fc);
    return Read32(address & address_mask);
}

uint32_t mc68000::ea_index(uint32_t base)
{
    // Bits 15-12 pick the index register, and with bit 11 clear only its low word is used,
    // sign-extended; the low byte is a signed displacement, so 0xFE gives -2.
    uint32_t word = read_imm_16();
    uint32_t index = reg_da[word >> 12];
    if (!(word & 0x800)) index = uint32_t(int32_t(int16_t(index)));
    uint32_t d8 = uint32_t(int32_t(int8_t(word)));

    if (cpu_type & 3)  // 68000 and 68010: brief format, no scale
        return base + d8 + index;

    // Bits 10-9 shift the index left by 0 to 3, a scale of 1, 2, 4 or 8.
    uint32_t scale = (word >> 9) & 3;
    if (!(word & 0x100))  // brief format with scale
        return base + d8 + (index << scale);

    // 68020 full format.
    cycles_left -= index_ea_cycle_table[word & 0x3F];
    // Bit 7 drops the base and bit 6 the index; with bit 5 set a base displacement is read, as a
    // long if bit 4 is set and otherwise as a sign-extended word.
    if (word & 0x80) base = 0;
    uint32_t scaled = (word & 0x40) ? 0 : index << scale;
    uint32_t base_disp = 0;
    if (word & 0x20) base_disp = (word & 0x10) ? read_imm_32() : uint32_t(int32_t(int16_t(read_imm_16())));
    // When the low three bits are zero there is no memory indirection, and the address is formed
    // directly.
    if (!(word & 7)) return base + base_disp + scaled;

    uint32_t outer = 0;
    // Bit 1 reads an outer displacement, a long if bit 0 is set; bit 2 adds the index after the
    // indirect read rather than before it.
    if (word & 2) outer = (word & 1) ? read_imm_32() : uint32_t(int32_t(int16_t(read_imm_16())));
    if (word & 4)  // post-indexed
        return read_32_fc(base + base_disp, address_space | flag_s) + outer + scaled;
    return read_32_fc(base + base_disp + scaled, address_space | flag_s) + outer;
}
