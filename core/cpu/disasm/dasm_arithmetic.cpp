// Formatters of the arithmetic, logical, compare and test instructions.
#include "m68k_dasm.h"

// ABCD and SBCD share the register-pair formatters with ADDX and SUBX; only the mnemonic differs,
// and no size is passed.
void m68k_dasm::dasm_abcd_dn_dn()
{
    ry_rx_dn("abcd");
}
void m68k_dasm::dasm_abcd_predec_predec()
{
    ry_rx_predec("abcd");
}
void m68k_dasm::dasm_sbcd_dn_dn()
{
    ry_rx_dn("sbcd");
}
void m68k_dasm::dasm_sbcd_predec_predec()
{
    ry_rx_predec("sbcd");
}
// NBCD has no size suffix and only a byte form, so its size is fixed at DASM_BYTE.
void m68k_dasm::dasm_nbcd_ea()
{
    one_ea("nbcd", DASM_BYTE);
}

// The size appears twice, as the suffix in the mnemonic and as the DASM_ constant passed to the
// formatter; the two must change together.
void m68k_dasm::dasm_add_b_ea_dn()
{
    ea_to_dn("add.b", DASM_BYTE);
}
void m68k_dasm::dasm_add_w_ea_dn()
{
    ea_to_dn("add.w", DASM_WORD);
}
void m68k_dasm::dasm_add_l_ea_dn()
{
    ea_to_dn("add.l", DASM_LONG);
}
// The direction comes from which handler the opcode reaches: ea_to_dn when Dn is the destination,
// dn_to_ea when it is the source.
void m68k_dasm::dasm_add_b_dn_ea()
{
    dn_to_ea("add.b", DASM_BYTE);
}
void m68k_dasm::dasm_add_w_dn_ea()
{
    dn_to_ea("add.w", DASM_WORD);
}
void m68k_dasm::dasm_add_l_dn_ea()
{
    dn_to_ea("add.l", DASM_LONG);
}
// ADDA has its own formatter, ea_to_an, and only word and long handlers are defined for it.
void m68k_dasm::dasm_adda_w_ea_an()
{
    ea_to_an("adda.w", DASM_WORD);
}
void m68k_dasm::dasm_adda_l_ea_an()
{
    ea_to_an("adda.l", DASM_LONG);
}
// The arithmetic immediates go through signed_imm_to_ea, while ANDI, ORI and EORI below use
// unsigned_imm_to_ea; keep that split when adding an immediate form.
void m68k_dasm::dasm_addi_b_imm_ea()
{
    signed_imm_to_ea("addi.b", DASM_BYTE);
}
void m68k_dasm::dasm_addi_w_imm_ea()
{
    signed_imm_to_ea("addi.w", DASM_WORD);
}
void m68k_dasm::dasm_addi_l_imm_ea()
{
    signed_imm_to_ea("addi.l", DASM_LONG);
}
// The quick forms of ADDQ and SUBQ share one formatter, quick_to_ea, at all three sizes.
void m68k_dasm::dasm_addq_b_q_ea()
{
    quick_to_ea("addq.b", DASM_BYTE);
}
void m68k_dasm::dasm_addq_w_q_ea()
{
    quick_to_ea("addq.w", DASM_WORD);
}
void m68k_dasm::dasm_addq_l_q_ea()
{
    quick_to_ea("addq.l", DASM_LONG);
}
// ADDX and SUBX have only two operand shapes, register to register and predecrement to
// predecrement, and each formatter takes the mnemonic alone.
void m68k_dasm::dasm_addx_b_dn_dn()
{
    ry_rx_dn("addx.b");
}
void m68k_dasm::dasm_addx_w_dn_dn()
{
    ry_rx_dn("addx.w");
}
void m68k_dasm::dasm_addx_l_dn_dn()
{
    ry_rx_dn("addx.l");
}
void m68k_dasm::dasm_addx_b_predec_predec()
{
    ry_rx_predec("addx.b");
}
void m68k_dasm::dasm_addx_w_predec_predec()
{
    ry_rx_predec("addx.w");
}
void m68k_dasm::dasm_addx_l_predec_predec()
{
    ry_rx_predec("addx.l");
}

void m68k_dasm::dasm_sub_b_ea_dn()
{
    ea_to_dn("sub.b", DASM_BYTE);
}
void m68k_dasm::dasm_sub_w_ea_dn()
{
    ea_to_dn("sub.w", DASM_WORD);
}
void m68k_dasm::dasm_sub_l_ea_dn()
{
    ea_to_dn("sub.l", DASM_LONG);
}
void m68k_dasm::dasm_sub_b_dn_ea()
{
    dn_to_ea("sub.b", DASM_BYTE);
}
void m68k_dasm::dasm_sub_w_dn_ea()
{
    dn_to_ea("sub.w", DASM_WORD);
}
void m68k_dasm::dasm_sub_l_dn_ea()
{
    dn_to_ea("sub.l", DASM_LONG);
}
void m68k_dasm::dasm_suba_w_ea_an()
{
    ea_to_an("suba.w", DASM_WORD);
}
void m68k_dasm::dasm_suba_l_ea_an()
{
    ea_to_an("suba.l", DASM_LONG);
}
void m68k_dasm::dasm_subi_b_imm_ea()
{
    signed_imm_to_ea("subi.b", DASM_BYTE);
}
void m68k_dasm::dasm_subi_w_imm_ea()
{
    signed_imm_to_ea("subi.w", DASM_WORD);
}
void m68k_dasm::dasm_subi_l_imm_ea()
{
    signed_imm_to_ea("subi.l", DASM_LONG);
}
void m68k_dasm::dasm_subq_b_q_ea()
{
    quick_to_ea("subq.b", DASM_BYTE);
}
void m68k_dasm::dasm_subq_w_q_ea()
{
    quick_to_ea("subq.w", DASM_WORD);
}
void m68k_dasm::dasm_subq_l_q_ea()
{
    quick_to_ea("subq.l", DASM_LONG);
}
void m68k_dasm::dasm_subx_b_dn_dn()
{
    ry_rx_dn("subx.b");
}
void m68k_dasm::dasm_subx_w_dn_dn()
{
    ry_rx_dn("subx.w");
}
void m68k_dasm::dasm_subx_l_dn_dn()
{
    ry_rx_dn("subx.l");
}
void m68k_dasm::dasm_subx_b_predec_predec()
{
    ry_rx_predec("subx.b");
}
void m68k_dasm::dasm_subx_w_predec_predec()
{
    ry_rx_predec("subx.w");
}
void m68k_dasm::dasm_subx_l_predec_predec()
{
    ry_rx_predec("subx.l");
}

// NEG, NEGX, CLR, NOT and most TST forms take one effective address, printed by one_ea at the size
// given.
void m68k_dasm::dasm_neg_b_ea()
{
    one_ea("neg.b", DASM_BYTE);
}
void m68k_dasm::dasm_neg_w_ea()
{
    one_ea("neg.w", DASM_WORD);
}
void m68k_dasm::dasm_neg_l_ea()
{
    one_ea("neg.l", DASM_LONG);
}
void m68k_dasm::dasm_negx_b_ea()
{
    one_ea("negx.b", DASM_BYTE);
}
void m68k_dasm::dasm_negx_w_ea()
{
    one_ea("negx.w", DASM_WORD);
}
void m68k_dasm::dasm_negx_l_ea()
{
    one_ea("negx.l", DASM_LONG);
}
void m68k_dasm::dasm_clr_b_ea()
{
    one_ea("clr.b", DASM_BYTE);
}
void m68k_dasm::dasm_clr_w_ea()
{
    one_ea("clr.w", DASM_WORD);
}
void m68k_dasm::dasm_clr_l_ea()
{
    one_ea("clr.l", DASM_LONG);
}

void m68k_dasm::dasm_cmp_b_ea_dn()
{
    ea_to_dn("cmp.b", DASM_BYTE);
}
void m68k_dasm::dasm_cmp_w_ea_dn()
{
    ea_to_dn("cmp.w", DASM_WORD);
}
void m68k_dasm::dasm_cmp_l_ea_dn()
{
    ea_to_dn("cmp.l", DASM_LONG);
}
void m68k_dasm::dasm_cmpa_w_ea_an()
{
    ea_to_an("cmpa.w", DASM_WORD);
}
void m68k_dasm::dasm_cmpa_l_ea_an()
{
    ea_to_an("cmpa.l", DASM_LONG);
}
void m68k_dasm::dasm_cmpi_b_imm_ea()
{
    signed_imm_to_ea("cmpi.b", DASM_BYTE);
}
// Both PC-relative CMPI handlers, with displacement or with index, call cmpi_020 rather than
// signed_imm_to_ea, so only the formatter tells those modes apart.
void m68k_dasm::dasm_cmpi_b_pcdisp()
{
    cmpi_020("cmpi.b", DASM_BYTE);
}
void m68k_dasm::dasm_cmpi_b_pcindex()
{
    cmpi_020("cmpi.b", DASM_BYTE);
}
void m68k_dasm::dasm_cmpi_w_imm_ea()
{
    signed_imm_to_ea("cmpi.w", DASM_WORD);
}
void m68k_dasm::dasm_cmpi_w_pcdisp()
{
    cmpi_020("cmpi.w", DASM_WORD);
}
void m68k_dasm::dasm_cmpi_w_pcindex()
{
    cmpi_020("cmpi.w", DASM_WORD);
}
void m68k_dasm::dasm_cmpi_l_imm_ea()
{
    signed_imm_to_ea("cmpi.l", DASM_LONG);
}
void m68k_dasm::dasm_cmpi_l_pcdisp()
{
    cmpi_020("cmpi.l", DASM_LONG);
}
void m68k_dasm::dasm_cmpi_l_pcindex()
{
    cmpi_020("cmpi.l", DASM_LONG);
}
// CMPM is formatted inline with ry() printed first, so ry 1 and rx 2 give "(A1)+, (A2)+".
void m68k_dasm::dasm_cmpm_b_postinc_postinc()
{
    emit("cmpm.b", dasm_format("(A%u)+, (A%u)+", ry(), rx()));
}
void m68k_dasm::dasm_cmpm_w_postinc_postinc()
{
    emit("cmpm.w", dasm_format("(A%u)+, (A%u)+", ry(), rx()));
}
void m68k_dasm::dasm_cmpm_l_postinc_postinc()
{
    emit("cmpm.l", dasm_format("(A%u)+, (A%u)+", ry(), rx()));
}

// TAS has only a byte form.
void m68k_dasm::dasm_tas_ea()
{
    one_ea("tas", DASM_BYTE);
}
void m68k_dasm::dasm_tst_b_ea()
{
    one_ea("tst.b", DASM_BYTE);
}
void m68k_dasm::dasm_tst_b_pcdisp()
{
    tst_020("tst.b", DASM_BYTE);
}
void m68k_dasm::dasm_tst_b_pcindex()
{
    tst_020("tst.b", DASM_BYTE);
}
// The immediate, address-register and PC-relative TST handlers go to tst_020; the other modes use
// one_ea.
void m68k_dasm::dasm_tst_b_imm()
{
    tst_020("tst.b", DASM_BYTE);
}
void m68k_dasm::dasm_tst_w_ea()
{
    one_ea("tst.w", DASM_WORD);
}
void m68k_dasm::dasm_tst_w_an()
{
    tst_020("tst.w", DASM_WORD);
}
void m68k_dasm::dasm_tst_w_pcdisp()
{
    tst_020("tst.w", DASM_WORD);
}
void m68k_dasm::dasm_tst_w_pcindex()
{
    tst_020("tst.w", DASM_WORD);
}
void m68k_dasm::dasm_tst_w_imm()
{
    tst_020("tst.w", DASM_WORD);
}
void m68k_dasm::dasm_tst_l_ea()
{
    one_ea("tst.l", DASM_LONG);
}
void m68k_dasm::dasm_tst_l_an()
{
    tst_020("tst.l", DASM_LONG);
}
void m68k_dasm::dasm_tst_l_pcdisp()
{
    tst_020("tst.l", DASM_LONG);
}
void m68k_dasm::dasm_tst_l_pcindex()
{
    tst_020("tst.l", DASM_LONG);
}
void m68k_dasm::dasm_tst_l_imm()
{
    tst_020("tst.l", DASM_LONG);
}

void m68k_dasm::dasm_and_b_ea_dn()
{
    ea_to_dn("and.b", DASM_BYTE);
}
void m68k_dasm::dasm_and_w_ea_dn()
{
    ea_to_dn("and.w", DASM_WORD);
}
void m68k_dasm::dasm_and_l_ea_dn()
{
    ea_to_dn("and.l", DASM_LONG);
}
void m68k_dasm::dasm_and_b_dn_ea()
{
    dn_to_ea("and.b", DASM_BYTE);
}
void m68k_dasm::dasm_and_w_dn_ea()
{
    dn_to_ea("and.w", DASM_WORD);
}
void m68k_dasm::dasm_and_l_dn_ea()
{
    dn_to_ea("and.l", DASM_LONG);
}
// The CCR and SR targets have their own formatters, which take the bare mnemonic and no size.
void m68k_dasm::dasm_andi_imm_ccr()
{
    imm_to_ccr("andi");
}
void m68k_dasm::dasm_andi_imm_sr()
{
    imm_to_sr("andi");
}
void m68k_dasm::dasm_andi_b_imm_ea()
{
    unsigned_imm_to_ea("andi.b", DASM_BYTE);
}
void m68k_dasm::dasm_andi_w_imm_ea()
{
    unsigned_imm_to_ea("andi.w", DASM_WORD);
}
void m68k_dasm::dasm_andi_l_imm_ea()
{
    unsigned_imm_to_ea("andi.l", DASM_LONG);
}

void m68k_dasm::dasm_or_b_ea_dn()
{
    ea_to_dn("or.b", DASM_BYTE);
}
void m68k_dasm::dasm_or_w_ea_dn()
{
    ea_to_dn("or.w", DASM_WORD);
}
void m68k_dasm::dasm_or_l_ea_dn()
{
    ea_to_dn("or.l", DASM_LONG);
}
void m68k_dasm::dasm_or_b_dn_ea()
{
    dn_to_ea("or.b", DASM_BYTE);
}
void m68k_dasm::dasm_or_w_dn_ea()
{
    dn_to_ea("or.w", DASM_WORD);
}
void m68k_dasm::dasm_or_l_dn_ea()
{
    dn_to_ea("or.l", DASM_LONG);
}
void m68k_dasm::dasm_ori_imm_ccr()
{
    imm_to_ccr("ori");
}
void m68k_dasm::dasm_ori_imm_sr()
{
    imm_to_sr("ori");
}
void m68k_dasm::dasm_ori_b_imm_ea()
{
    unsigned_imm_to_ea("ori.b", DASM_BYTE);
}
void m68k_dasm::dasm_ori_w_imm_ea()
{
    unsigned_imm_to_ea("ori.w", DASM_WORD);
}
void m68k_dasm::dasm_ori_l_imm_ea()
{
    unsigned_imm_to_ea("ori.l", DASM_LONG);
}

void m68k_dasm::dasm_eor_b_dn_ea()
{
    dn_to_ea("eor.b", DASM_BYTE);
}
void m68k_dasm::dasm_eor_w_dn_ea()
{
    dn_to_ea("eor.w", DASM_WORD);
}
void m68k_dasm::dasm_eor_l_dn_ea()
{
    dn_to_ea("eor.l", DASM_LONG);
}
void m68k_dasm::dasm_eori_imm_ccr()
{
    imm_to_ccr("eori");
}
void m68k_dasm::dasm_eori_imm_sr()
{
    imm_to_sr("eori");
}
void m68k_dasm::dasm_eori_b_imm_ea()
{
    unsigned_imm_to_ea("eori.b", DASM_BYTE);
}
void m68k_dasm::dasm_eori_w_imm_ea()
{
    unsigned_imm_to_ea("eori.w", DASM_WORD);
}
void m68k_dasm::dasm_eori_l_imm_ea()
{
    unsigned_imm_to_ea("eori.l", DASM_LONG);
}

void m68k_dasm::dasm_not_b_ea()
{
    one_ea("not.b", DASM_BYTE);
}
void m68k_dasm::dasm_not_w_ea()
{
    one_ea("not.w", DASM_WORD);
}
void m68k_dasm::dasm_not_l_ea()
{
    one_ea("not.l", DASM_LONG);
}

// The word multiplies and divides are plain ea_to_dn forms, while the long ones, which have an
// extension word, go through mul_div_long.
void m68k_dasm::dasm_muls_w_ea_dn()
{
    ea_to_dn("muls.w", DASM_WORD);
}
void m68k_dasm::dasm_mulu_w_ea_dn()
{
    ea_to_dn("mulu.w", DASM_WORD);
}
void m68k_dasm::dasm_divs_w_ea_dn()
{
    ea_to_dn("divs.w", DASM_WORD);
}
void m68k_dasm::dasm_divu_w_ea_dn()
{
    ea_to_dn("divu.w", DASM_WORD);
}

// MULS.L/MULU.L and DIVS.L/DIVU.L share one extension word: bit 11 signed, bit 10 the 64-bit form,
// bits 14-12 the low (quotient) register and bits 2-0 the high (remainder) register.
void m68k_dasm::mul_div_long(bool multiply)
{
    // When the 68020-and-up mask is lacking, the method returns before it reads the extension
    // word.
    if (lacks(DASM_MASK_020_UP)) return;
    // The extension word comes before the effective address's own extension words, so it has to be
    // read first.
    uint16_t extension = read_word();
    std::string source = ea(DASM_LONG);
    char sign = (extension & 0x800) ? 's' : 'u';
    uint32_t low = (extension >> 12) & 7;
    uint32_t high = extension & 7;
    if (multiply) {
        // With bit 10 set the 64-bit product prints as the pair high-low, for example D3-D2.
        if (extension & 0x400)
            line("mul%c.l %s, D%u-D%u; (2+)", sign, source.c_str(), high, low);
        else
            line("mul%c.l  %s, D%u; (2+)", sign, source.c_str(), low);
    } else if (extension & 0x400) {
        // A 64-bit dividend prints remainder:quotient under the plain long mnemonic.
        line("div%c.l  %s, D%u:D%u; (2+)", sign, source.c_str(), high, low);
    } else if (high == low) {
        // When one register serves both, only the quotient is shown: extension 0x1801 gives low 1,
        // high 1 and bit 11 set, so "divs.l <ea>, D1".
        line("div%c.l  %s, D%u; (2+)", sign, source.c_str(), low);
    } else {
        // Different registers in the 32-bit form print the divsl/divul mnemonic: extension 0x2803
        // gives low 2 and high 3, so "divsl.l <ea>, D3:D2".
        line("div%cl.l %s, D%u:D%u; (2+)", sign, source.c_str(), high, low);
    }
}

// Both long handlers share one body, and the flag only picks the multiply or divide layout of the
// same extension word.
void m68k_dasm::dasm_mull()
{
    mul_div_long(true);
}
void m68k_dasm::dasm_divl()
{
    mul_div_long(false);
}

void m68k_dasm::dasm_chk_w_ea_dn()
{
    ea_to_dn("chk.w", DASM_WORD);
}

// CHK.L exists only from the 68020 on, so the mask is checked first and the line carries the ";
// (2+)" note.
void m68k_dasm::dasm_chk_l_ea_dn()
{
    if (lacks(DASM_MASK_020_UP)) return;
    ea_to_dn("chk.l", DASM_LONG, "; (2+)");
}

void m68k_dasm::chk2_cmp2(const char* size_suffix, int size)
{
    if (lacks(DASM_MASK_020_UP)) return;
    // Bit 11 picks CHK2 over CMP2, bit 15 an address register over a data register, and bits 14-12
    // the register number; 0x8800 prints chk2 with A0.
    uint16_t extension = read_word();
    std::string bounds = ea(size);
    std::string mnemonic = std::string((extension & 0x800) ? "chk2" : "cmp2") + size_suffix;
    emit(mnemonic, bounds + dasm_format(", %c%u", (extension & 0x8000) ? 'A' : 'D', (extension >> 12) & 7u),
         "; (2+)");
}

// The size suffix and the constant must agree, because ea(size) formats the bounds operand at that
// size.
void m68k_dasm::dasm_chk2_cmp2_b()
{
    chk2_cmp2(".b", DASM_BYTE);
}
void m68k_dasm::dasm_chk2_cmp2_w()
{
    chk2_cmp2(".w", DASM_WORD);
}
void m68k_dasm::dasm_chk2_cmp2_l()
{
    chk2_cmp2(".l", DASM_LONG);
}

void m68k_dasm::cas(const char* mnemonic, int size)
{
    if (lacks(DASM_MASK_020_UP)) return;
    uint16_t extension = read_word();
    std::string operand = ea(size);
    // The compare register comes from bits 2-0 and the update register from bits 8-6, and both are
    // printed before the operand.
    emit(mnemonic, dasm_format("D%u, D%u, ", extension & 7u, (extension >> 6) & 7u) + operand, "; (2+)");
}

void m68k_dasm::dasm_cas_b()
{
    cas("cas.b", DASM_BYTE);
}
void m68k_dasm::dasm_cas_w()
{
    cas("cas.w", DASM_WORD);
}
void m68k_dasm::dasm_cas_l()
{
    cas("cas.l", DASM_LONG);
}

// Both extension words come in one long, the first in the high half.
void m68k_dasm::cas2(const char* mnemonic)
{
    if (lacks(DASM_MASK_020_UP)) return;
    // The second word's fields sit in the low half and the first word's fields 16 bits higher:
    // 0xB0816144 prints "D1:D4:D2:D5, (A3):(D6)".
    uint32_t words = read_long();
    emit(mnemonic,
         dasm_format("D%u:D%u:D%u:D%u, (%c%u):(%c%u)", (words >> 16) & 7, words & 7, (words >> 22) & 7,
                     (words >> 6) & 7, (words & 0x80000000u) ? 'A' : 'D', (words >> 28) & 7,
                     (words & 0x8000) ? 'A' : 'D', (words >> 12) & 7),
         "; (2+)");
}

void m68k_dasm::dasm_cas2_w()
{
    cas2("cas2.w");
}
void m68k_dasm::dasm_cas2_l()
{
    cas2("cas2.l");
}

void m68k_dasm::pack_unpk(const char* mnemonic, bool predec)
{
    if (lacks(DASM_MASK_020_UP)) return;
    // The adjustment word follows the opcode and is printed in hex as read, so 0x30 shows as #$30;
    // ry() is printed first.
    uint16_t adjustment = read_word();
    emit(mnemonic, dasm_format(predec ? "-(A%u), -(A%u), #$%x" : "D%u, D%u, #$%x", ry(), rx(), adjustment),
         "; (2+)");
}

// PACK and UNPK share pack_unpk, and the flag picks the predecrement form over the data-register
// form.
void m68k_dasm::dasm_pack_dn_dn()
{
    pack_unpk("pack", false);
}
void m68k_dasm::dasm_pack_predec_predec()
{
    pack_unpk("pack", true);
}
void m68k_dasm::dasm_unpk_dn_dn()
{
    pack_unpk("unpk", false);
}
void m68k_dasm::dasm_unpk_predec_predec()
{
    pack_unpk("unpk", true);
}
