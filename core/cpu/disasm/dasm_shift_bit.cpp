// Formatters of the shifts and rotates, the single-bit and the bit-field instructions.
#include "m68k_dasm.h"

void m68k_dasm::dasm_asr_b_q_dn()
{
    // The immediate-count forms look the count up in dasm_quick_data, so a count field of 0 prints
    // as #8.
    quick_to_dn("asr.b");
}
void m68k_dasm::dasm_asr_w_q_dn()
{
    quick_to_dn("asr.w");
}
void m68k_dasm::dasm_asr_l_q_dn()
{
    quick_to_dn("asr.l");
}
void m68k_dasm::dasm_asr_b_dn_dn()
{
    // The register-count forms print rx() before ry() through rx_ry_dn.
    rx_ry_dn("asr.b");
}
void m68k_dasm::dasm_asr_w_dn_dn()
{
    rx_ry_dn("asr.w");
}
void m68k_dasm::dasm_asr_l_dn_dn()
{
    rx_ry_dn("asr.l");
}
void m68k_dasm::dasm_asr_w_ea()
{
    // Every memory shift and rotate handler in this file passes DASM_WORD, since those forms take
    // a single word operand.
    one_ea("asr.w", DASM_WORD);
}
void m68k_dasm::dasm_asl_b_q_dn()
{
    quick_to_dn("asl.b");
}
void m68k_dasm::dasm_asl_w_q_dn()
{
    quick_to_dn("asl.w");
}
void m68k_dasm::dasm_asl_l_q_dn()
{
    quick_to_dn("asl.l");
}
void m68k_dasm::dasm_asl_b_dn_dn()
{
    rx_ry_dn("asl.b");
}
void m68k_dasm::dasm_asl_w_dn_dn()
{
    rx_ry_dn("asl.w");
}
void m68k_dasm::dasm_asl_l_dn_dn()
{
    rx_ry_dn("asl.l");
}
void m68k_dasm::dasm_asl_w_ea()
{
    one_ea("asl.w", DASM_WORD);
}

// The logical shifts repeat the arithmetic shifts' pattern; only the mnemonics differ.
void m68k_dasm::dasm_lsr_b_q_dn()
{
    quick_to_dn("lsr.b");
}
void m68k_dasm::dasm_lsr_w_q_dn()
{
    quick_to_dn("lsr.w");
}
void m68k_dasm::dasm_lsr_l_q_dn()
{
    quick_to_dn("lsr.l");
}
void m68k_dasm::dasm_lsr_b_dn_dn()
{
    rx_ry_dn("lsr.b");
}
void m68k_dasm::dasm_lsr_w_dn_dn()
{
    rx_ry_dn("lsr.w");
}
void m68k_dasm::dasm_lsr_l_dn_dn()
{
    rx_ry_dn("lsr.l");
}
void m68k_dasm::dasm_lsr_w_ea()
{
    one_ea("lsr.w", DASM_WORD);
}
void m68k_dasm::dasm_lsl_b_q_dn()
{
    quick_to_dn("lsl.b");
}
void m68k_dasm::dasm_lsl_w_q_dn()
{
    quick_to_dn("lsl.w");
}
void m68k_dasm::dasm_lsl_l_q_dn()
{
    quick_to_dn("lsl.l");
}
void m68k_dasm::dasm_lsl_b_dn_dn()
{
    rx_ry_dn("lsl.b");
}
void m68k_dasm::dasm_lsl_w_dn_dn()
{
    rx_ry_dn("lsl.w");
}
void m68k_dasm::dasm_lsl_l_dn_dn()
{
    rx_ry_dn("lsl.l");
}
void m68k_dasm::dasm_lsl_w_ea()
{
    one_ea("lsl.w", DASM_WORD);
}

// The rotates use the same three helpers: quick count, register count, and word-sized memory
// operand.
void m68k_dasm::dasm_ror_b_q_dn()
{
    quick_to_dn("ror.b");
}
void m68k_dasm::dasm_ror_w_q_dn()
{
    quick_to_dn("ror.w");
}
void m68k_dasm::dasm_ror_l_q_dn()
{
    quick_to_dn("ror.l");
}
void m68k_dasm::dasm_ror_b_dn_dn()
{
    rx_ry_dn("ror.b");
}
void m68k_dasm::dasm_ror_w_dn_dn()
{
    rx_ry_dn("ror.w");
}
void m68k_dasm::dasm_ror_l_dn_dn()
{
    rx_ry_dn("ror.l");
}
void m68k_dasm::dasm_ror_w_ea()
{
    one_ea("ror.w", DASM_WORD);
}
void m68k_dasm::dasm_rol_b_q_dn()
{
    quick_to_dn("rol.b");
}
void m68k_dasm::dasm_rol_w_q_dn()
{
    quick_to_dn("rol.w");
}
void m68k_dasm::dasm_rol_l_q_dn()
{
    quick_to_dn("rol.l");
}
void m68k_dasm::dasm_rol_b_dn_dn()
{
    rx_ry_dn("rol.b");
}
void m68k_dasm::dasm_rol_w_dn_dn()
{
    rx_ry_dn("rol.w");
}
void m68k_dasm::dasm_rol_l_dn_dn()
{
    rx_ry_dn("rol.l");
}
void m68k_dasm::dasm_rol_w_ea()
{
    one_ea("rol.w", DASM_WORD);
}

// The rotate-through-extend group follows the same pattern with its own mnemonics.
void m68k_dasm::dasm_roxr_b_q_dn()
{
    quick_to_dn("roxr.b");
}
void m68k_dasm::dasm_roxr_w_q_dn()
{
    quick_to_dn("roxr.w");
}
void m68k_dasm::dasm_roxr_l_q_dn()
{
    quick_to_dn("roxr.l");
}
void m68k_dasm::dasm_roxr_b_dn_dn()
{
    rx_ry_dn("roxr.b");
}
void m68k_dasm::dasm_roxr_w_dn_dn()
{
    rx_ry_dn("roxr.w");
}
void m68k_dasm::dasm_roxr_l_dn_dn()
{
    rx_ry_dn("roxr.l");
}
void m68k_dasm::dasm_roxr_w_ea()
{
    one_ea("roxr.w", DASM_WORD);
}
void m68k_dasm::dasm_roxl_b_q_dn()
{
    quick_to_dn("roxl.b");
}
void m68k_dasm::dasm_roxl_w_q_dn()
{
    quick_to_dn("roxl.w");
}
void m68k_dasm::dasm_roxl_l_q_dn()
{
    quick_to_dn("roxl.l");
}
void m68k_dasm::dasm_roxl_b_dn_dn()
{
    rx_ry_dn("roxl.b");
}
void m68k_dasm::dasm_roxl_w_dn_dn()
{
    rx_ry_dn("roxl.w");
}
void m68k_dasm::dasm_roxl_l_dn_dn()
{
    rx_ry_dn("roxl.l");
}
void m68k_dasm::dasm_roxl_w_ea()
{
    one_ea("roxl.w", DASM_WORD);
}

void m68k_dasm::dasm_bchg_dn_ea()
{
    // The register bit-number forms size the destination as a byte and print the data register
    // first.
    dn_to_ea("bchg", DASM_BYTE);
}
void m68k_dasm::dasm_bchg_imm_ea()
{
    // The immediate bit-number forms go through bit_imm_to_ea, which reads the number as a byte
    // immediate before ea.
    bit_imm_to_ea("bchg");
}
void m68k_dasm::dasm_bclr_dn_ea()
{
    dn_to_ea("bclr", DASM_BYTE);
}
void m68k_dasm::dasm_bclr_imm_ea()
{
    bit_imm_to_ea("bclr");
}
void m68k_dasm::dasm_bset_dn_ea()
{
    dn_to_ea("bset", DASM_BYTE);
}
void m68k_dasm::dasm_bset_imm_ea()
{
    bit_imm_to_ea("bset");
}
void m68k_dasm::dasm_btst_dn_ea()
{
    dn_to_ea("btst", DASM_BYTE);
}
void m68k_dasm::dasm_btst_imm_ea()
{
    bit_imm_to_ea("btst");
}

// The extension word holds the register (bits 14-12), the offset (a register when bit 11 is set,
// else bits 10-6) and the width (a register when bit 5 is set, else bits 4-0 with 0 meaning 32).
void m68k_dasm::bitfield(const char* mnemonic, bool with_register)
{
    if (lacks(DASM_MASK_020_UP)) return;
    // The extension word is read before ea, since it precedes the operand's words.
    uint16_t extension = read_word();
    std::string operand = ea(DASM_LONG);
    // A register offset uses only bits 8-6, while an immediate offset uses bits 10-6 and so ranges
    // from 0 to 31.
    std::string offset = (extension & 0x800) ? dasm_format("D%u", (extension >> 6) & 7u)
                                             : dasm_format("%u", (extension >> 6) & 31u);
    // A register width uses bits 2-0. Otherwise dasm_bitfield_width turns field 0 into 32.
    std::string width = (extension & 0x20) ? dasm_format("D%u", extension & 7u)
                                           : dasm_format("%u", dasm_bitfield_width[extension & 31]);
    std::string field = dasm_format("%s {%s:%s}", operand.c_str(), offset.c_str(), width.c_str());
    // Example: extension 0x2200 has register 2, immediate offset 8 and width field 0, giving 'D2,
    // ' then the operand and {8:32}.
    if (with_register) field = dasm_format("D%u, ", (extension >> 12) & 7u) + field;
    emit(mnemonic, field, "; (2+)");
}

void m68k_dasm::dasm_bfchg_ea()
{
    // bfchg, bfclr, bfset and bftst pass false and print no data register. The extract,
    // find-first-one and insert forms pass true.
    bitfield("bfchg", false);
}
void m68k_dasm::dasm_bfclr_ea()
{
    bitfield("bfclr", false);
}
void m68k_dasm::dasm_bfexts_dn_ea()
{
    bitfield("bfexts", true);
}
void m68k_dasm::dasm_bfextu_dn_ea()
{
    bitfield("bfextu", true);
}
void m68k_dasm::dasm_bfffo_dn_ea()
{
    bitfield("bfffo", true);
}
void m68k_dasm::dasm_bfins_dn_ea()
{
    bitfield("bfins", true);
}
void m68k_dasm::dasm_bfset_ea()
{
    bitfield("bfset", false);
}
void m68k_dasm::dasm_bftst_ea()
{
    bitfield("bftst", false);
}
