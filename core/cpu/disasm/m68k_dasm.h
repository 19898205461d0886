// The disassembler's working state and its formatters, one per record of dasm_table. One object
// disassembles one instruction: the entry point fills the state, calls the record's formatter and
// takes the text and the final dasm_pc.
#pragma once

#include "m68k_disasm.h"

#include <cstdint>
#include <string>

// dasm_entry names a member-function pointer of this class before the class is defined, so it
// needs this forward declaration.
class m68k_dasm;

// One record of dasm_table: an opcode applies when (opcode & mask) == match and, when ea_mask is not 0,
// its effective-address mode is one of the ea_mask bits.
struct dasm_entry {
    // run calls this through (this->*formatter)() on the record chosen for the opcode. A null
    // value marks the table's end record.
    void (m68k_dasm::*formatter)();
    uint32_t mask;
    uint32_t match;
    uint32_t ea_mask;
    uint32_t pad;
};

// The records, ending with one whose formatter is null.
extern const dasm_entry dasm_table[];

// Index into dasm_table of the record meant for an opcode (the applying record with the most mask
// bits), or -1 when none applies.
int dasm_record_for(uint16_t opcode);

// True when a record applies to the opcode.
bool dasm_record_applies(const dasm_entry& entry, uint16_t opcode);

// Model masks the formatters test dasm_cpu_model against.
enum : uint32_t {
    // Each mask is a union of the model bits. 0x1E is the 68010 through the 68040, 0x1C is the
    // 68020 through the 68040, 0x10 is the 68040 alone, and 4 is the 68020 alone. For example
    // lacks(DASM_MASK_020) with DASM_68030 (8) gives 8 & 4 = 0, so the line reads ILLEGAL.
    DASM_MASK_010_UP = 0x1E,
    DASM_MASK_020_UP = 0x1C,
    DASM_MASK_040 = 0x10,
    DASM_MASK_020 = 4,
};

// Operand sizes as the operand texts take them.
enum : int { DASM_BYTE = 0, DASM_WORD = 1, DASM_LONG = 2 };

// The printf attribute lets the compiler check the arguments against the format. The format is
// parameter 1 and the variable arguments start at 2.
std::string dasm_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Names and values the formatters look up.
extern const char* const dasm_cc_names[16];     // by opcode bits 11-8
// The table has 64 entries so any 6-bit field indexes it without a range check.
extern const char* const dasm_cpcc_names[64];   // by the low 6 bits of a coprocessor condition
extern const uint32_t dasm_quick_data[8];       // the number a 3-bit quick field stands for
extern const uint32_t dasm_bitfield_width[32];  // the width a 5-bit width field stands for

class m68k_dasm {
public:
    // Reads the opcode word through fetch at once and sets dasm_pc two bytes past it. fetch is
    // kept by reference, so it must outlive the object.
    m68k_dasm(const dasm_fetch& fetch, uint32_t address, uint32_t model);
    // Takes the instruction's address as dasm_pc - 2, so it relies on dasm_pc being where the
    // constructor left it. Each object disassembles one instruction with one call.
    dasm_result run();

    // ---- State ----
    const dasm_fetch& fetch;
    uint32_t dasm_pc;  // address of the next instruction word to read
    // The first instruction word. rx, ry, cc_name and ea decode its fields, and run passes its low
    // 16 bits to dasm_record_for.
    uint32_t dasm_opcode;
    // Holds one model bit; lacks tests it against the masks above.
    uint32_t dasm_cpu_model;
    // The finished line. line and emit overwrite it, so the last of them called by a formatter
    // decides the text.
    std::string dasm_text;
    // Only the (d16,PC) case of dasm_ea_text sets this; otherwise it stays empty. A second such
    // operand in one instruction overwrites the first comment.
    std::string dasm_comment;

    // ---- Instruction stream and operand texts ----
    uint16_t read_word();
    // Reads two words through read_word, high word first, and advances dasm_pc by 4.
    uint32_t read_long();
    // Gives the immediate as unsigned hex after "#". A byte reads a full word and keeps its low 8
    // bits, a word reads one word, and any other size reads a long.
    std::string dasm_immediate_text(int size);
    // Uses only the low 6 bits of mode_reg and may read extension words. Operands must therefore
    // be turned into text in the order their extension words lie in the stream.
    std::string dasm_ea_text(uint32_t mode_reg, int size);
    // Gives the indexed operand of either extension format around the base text, such as "A3" or
    // "PC".
    std::string index_text(uint32_t extension, const std::string& base);
    // Reads up to two displacements, base first, and leaves out suppressed or zero parts.
    std::string full_index_text(uint32_t extension, const std::string& base);

    // ---- Line helpers ----
    uint32_t rx() const { return (dasm_opcode >> 9) & 7; }
    // rx is opcode bits 11-9 and ry bits 2-0. For opcode 0xD041, rx is (0xD041 >> 9) & 7 = 0 and
    // ry is 1.
    uint32_t ry() const { return dasm_opcode & 7; }
    // Indexes the 16 condition names by opcode bits 11-8. For 0x6700 this is 7.
    const char* cc_name() const { return dasm_cc_names[(dasm_opcode >> 8) & 15]; }
    // Passes the whole opcode; dasm_ea_text keeps only its low 6 bits, the source
    // effective-address field.
    std::string ea(int size) { return dasm_ea_text(dasm_opcode, size); }
    // "#" and the signed text of an immediate of the size read from the stream.
    std::string signed_immediate(int size);
    // Writes the mnemonic left-justified in 8 characters, the operands and the model tag.
    void emit(const std::string& mnemonic, const std::string& operands, const char* tag = "");
    // As a member function it has an implicit this as parameter 1, so the format is parameter 2
    // and the arguments start at 3.
    void line(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Writes the ILLEGAL line and returns true when dasm_cpu_model has no bit of the mask.
    bool lacks(uint32_t model_mask);

    void ea_to_dn(const char* mnemonic, int size, const char* tag = "");
    void dn_to_ea(const char* mnemonic, int size);
    void ea_to_an(const char* mnemonic, int size);
    void one_ea(const char* mnemonic, int size);
    void signed_imm_to_ea(const char* mnemonic, int size);
    void unsigned_imm_to_ea(const char* mnemonic, int size);
    void quick_to_ea(const char* mnemonic, int size);
    void quick_to_dn(const char* mnemonic);
    void ry_rx_dn(const char* mnemonic);
    void rx_ry_dn(const char* mnemonic);
    void ry_rx_predec(const char* mnemonic);
    void imm_to_ccr(const char* mnemonic);
    void imm_to_sr(const char* mnemonic);
    void bit_imm_to_ea(const char* mnemonic);
    void tst_020(const char* mnemonic, int size);
    void cmpi_020(const char* mnemonic, int size);
    void branch(const std::string& mnemonic, int displacement_size);
    void bitfield(const char* mnemonic, bool with_register);
    void cas(const char* mnemonic, int size);
    void cas2(const char* mnemonic);
    void chk2_cmp2(const char* size_suffix, int size);
    void movem_list_ea(const char* mnemonic, int size, bool predec);
    void movem_ea_list(const char* mnemonic, int size);
    void movep(const char* mnemonic, bool to_memory);
    void moves(const char* mnemonic, int size);
    void move16_absolute(bool address_first, bool postinc);
    void pack_unpk(const char* mnemonic, bool predec);
    void move_ea_ea(const char* mnemonic, int size);
    void mul_div_long(bool multiply);
    void cache_op(const char* name, const char* illegal);
    void trapcc(int operand_size);
    void cptrapcc(int operand_size);
    void cpbcc(int displacement_size);

    // ---- Formatters, in dasm_table order ----
    void dasm_line1010();
    void dasm_line1111();
    void dasm_abcd_dn_dn();
    void dasm_abcd_predec_predec();
    void dasm_add_b_ea_dn();
    void dasm_add_w_ea_dn();
    void dasm_add_l_ea_dn();
    void dasm_add_b_dn_ea();
    void dasm_add_w_dn_ea();
    void dasm_add_l_dn_ea();
    void dasm_adda_w_ea_an();
    void dasm_adda_l_ea_an();
    void dasm_addi_b_imm_ea();
    void dasm_addi_w_imm_ea();
    void dasm_addi_l_imm_ea();
    void dasm_addq_b_q_ea();
    void dasm_addq_w_q_ea();
    void dasm_addq_l_q_ea();
    void dasm_addx_b_dn_dn();
    void dasm_addx_w_dn_dn();
    void dasm_addx_l_dn_dn();
    void dasm_addx_b_predec_predec();
    void dasm_addx_w_predec_predec();
    void dasm_addx_l_predec_predec();
    void dasm_and_b_ea_dn();
    void dasm_and_w_ea_dn();
    void dasm_and_l_ea_dn();
    void dasm_and_b_dn_ea();
    void dasm_and_w_dn_ea();
    void dasm_and_l_dn_ea();
    void dasm_andi_imm_ccr();
    void dasm_andi_imm_sr();
    void dasm_andi_b_imm_ea();
    void dasm_andi_w_imm_ea();
    void dasm_andi_l_imm_ea();
    void dasm_asr_b_q_dn();
    void dasm_asr_w_q_dn();
    void dasm_asr_l_q_dn();
    void dasm_asr_b_dn_dn();
    void dasm_asr_w_dn_dn();
    void dasm_asr_l_dn_dn();
    void dasm_asr_w_ea();
    void dasm_asl_b_q_dn();
    void dasm_asl_w_q_dn();
    void dasm_asl_l_q_dn();
    void dasm_asl_b_dn_dn();
    void dasm_asl_w_dn_dn();
    void dasm_asl_l_dn_dn();
    void dasm_asl_w_ea();
    void dasm_bcc_8();
    void dasm_bcc_16();
    void dasm_bcc_32();
    void dasm_bchg_dn_ea();
    void dasm_bchg_imm_ea();
    void dasm_bclr_dn_ea();
    void dasm_bclr_imm_ea();
    void dasm_bfchg_ea();
    void dasm_bfclr_ea();
    void dasm_bfexts_dn_ea();
    void dasm_bfextu_dn_ea();
    void dasm_bfffo_dn_ea();
    void dasm_bfins_dn_ea();
    void dasm_bfset_ea();
    void dasm_bftst_ea();
    void dasm_bkpt();
    void dasm_bra_8();
    void dasm_bra_16();
    void dasm_bra_32();
    void dasm_bset_dn_ea();
    void dasm_bset_imm_ea();
    void dasm_bsr_8();
    void dasm_bsr_16();
    void dasm_bsr_32();
    void dasm_btst_dn_ea();
    void dasm_btst_imm_ea();
    void dasm_callm();
    void dasm_cas_b();
    void dasm_cas_w();
    void dasm_cas_l();
    void dasm_cas2_w();
    void dasm_cas2_l();
    void dasm_chk_w_ea_dn();
    void dasm_chk_l_ea_dn();
    void dasm_chk2_cmp2_b();
    void dasm_chk2_cmp2_w();
    void dasm_chk2_cmp2_l();
    void dasm_cinv();
    void dasm_clr_b_ea();
    void dasm_clr_w_ea();
    void dasm_clr_l_ea();
    void dasm_cmp_b_ea_dn();
    void dasm_cmp_w_ea_dn();
    void dasm_cmp_l_ea_dn();
    void dasm_cmpa_w_ea_an();
    void dasm_cmpa_l_ea_an();
    void dasm_cmpi_b_imm_ea();
    void dasm_cmpi_b_pcdisp();
    void dasm_cmpi_b_pcindex();
    void dasm_cmpi_w_imm_ea();
    void dasm_cmpi_w_pcdisp();
    void dasm_cmpi_w_pcindex();
    void dasm_cmpi_l_imm_ea();
    void dasm_cmpi_l_pcdisp();
    void dasm_cmpi_l_pcindex();
    void dasm_cmpm_b_postinc_postinc();
    void dasm_cmpm_w_postinc_postinc();
    void dasm_cmpm_l_postinc_postinc();
    void dasm_cpbcc_16();
    void dasm_cpbcc_32();
    void dasm_cpdbcc();
    void dasm_cpgen();
    void dasm_cprestore();
    void dasm_cpsave();
    void dasm_cpscc();
    void dasm_cptrapcc_0();
    void dasm_cptrapcc_16();
    void dasm_cptrapcc_32();
    void dasm_cpush();
    void dasm_dbcc();
    void dasm_dbra();
    void dasm_divs_w_ea_dn();
    void dasm_divu_w_ea_dn();
    void dasm_divl();
    void dasm_eor_b_dn_ea();
    void dasm_eor_w_dn_ea();
    void dasm_eor_l_dn_ea();
    void dasm_eori_imm_ccr();
    void dasm_eori_imm_sr();
    void dasm_eori_b_imm_ea();
    void dasm_eori_w_imm_ea();
    void dasm_eori_l_imm_ea();
    void dasm_exg_dn_dn();
    void dasm_exg_an_an();
    void dasm_exg_dn_an();
    void dasm_extb_l_dn();
    void dasm_ext_w_dn();
    void dasm_ext_l_dn();
    void dasm_illegal();
    void dasm_jmp_ea();
    void dasm_jsr_ea();
    void dasm_lea_ea_an();
    void dasm_link_w();
    void dasm_link_l();
    void dasm_lsr_b_q_dn();
    void dasm_lsr_w_q_dn();
    void dasm_lsr_l_q_dn();
    void dasm_lsr_b_dn_dn();
    void dasm_lsr_w_dn_dn();
    void dasm_lsr_l_dn_dn();
    void dasm_lsr_w_ea();
    void dasm_lsl_b_q_dn();
    void dasm_lsl_w_q_dn();
    void dasm_lsl_l_q_dn();
    void dasm_lsl_b_dn_dn();
    void dasm_lsl_w_dn_dn();
    void dasm_lsl_l_dn_dn();
    void dasm_lsl_w_ea();
    void dasm_move_b_ea_ea();
    void dasm_move_w_ea_ea();
    void dasm_move_l_ea_ea();
    void dasm_movea_w_ea_an();
    void dasm_movea_l_ea_an();
    void dasm_move_ea_ccr();
    void dasm_move_ccr_ea();
    void dasm_move_ea_sr();
    void dasm_move_sr_ea();
    void dasm_move_an_usp();
    void dasm_move_usp_an();
    void dasm_movec();
    void dasm_movem_w_list_predec();
    void dasm_movem_l_list_predec();
    void dasm_movem_w_list_ea();
    void dasm_movem_l_list_ea();
    void dasm_movem_w_ea_list();
    void dasm_movem_l_ea_list();
    void dasm_movep_w_disp_dn();
    void dasm_movep_l_disp_dn();
    void dasm_movep_w_dn_disp();
    void dasm_movep_l_dn_disp();
    void dasm_moves_b();
    void dasm_moves_w();
    void dasm_moves_l();
    void dasm_moveq();
    void dasm_move16_postinc_postinc();
    void dasm_move16_postinc_abs();
    void dasm_move16_abs_postinc();
    void dasm_move16_ind_abs();
    void dasm_move16_abs_ind();
    void dasm_muls_w_ea_dn();
    void dasm_mulu_w_ea_dn();
    void dasm_mull();
    void dasm_nbcd_ea();
    void dasm_neg_b_ea();
    void dasm_neg_w_ea();
    void dasm_neg_l_ea();
    void dasm_negx_b_ea();
    void dasm_negx_w_ea();
    void dasm_negx_l_ea();
    void dasm_nop();
    void dasm_not_b_ea();
    void dasm_not_w_ea();
    void dasm_not_l_ea();
    void dasm_or_b_ea_dn();
    void dasm_or_w_ea_dn();
    void dasm_or_l_ea_dn();
    void dasm_or_b_dn_ea();
    void dasm_or_w_dn_ea();
    void dasm_or_l_dn_ea();
    void dasm_ori_imm_ccr();
    void dasm_ori_imm_sr();
    void dasm_ori_b_imm_ea();
    void dasm_ori_w_imm_ea();
    void dasm_ori_l_imm_ea();
    void dasm_pack_dn_dn();
    void dasm_pack_predec_predec();
    void dasm_pea_ea();
    void dasm_reset();
    void dasm_ror_b_q_dn();
    void dasm_ror_w_q_dn();
    void dasm_ror_l_q_dn();
    void dasm_ror_b_dn_dn();
    void dasm_ror_w_dn_dn();
    void dasm_ror_l_dn_dn();
    void dasm_ror_w_ea();
    void dasm_rol_b_q_dn();
    void dasm_rol_w_q_dn();
    void dasm_rol_l_q_dn();
    void dasm_rol_b_dn_dn();
    void dasm_rol_w_dn_dn();
    void dasm_rol_l_dn_dn();
    void dasm_rol_w_ea();
    void dasm_roxr_b_q_dn();
    void dasm_roxr_w_q_dn();
    void dasm_roxr_l_q_dn();
    void dasm_roxr_b_dn_dn();
    void dasm_roxr_w_dn_dn();
    void dasm_roxr_l_dn_dn();
    void dasm_roxr_w_ea();
    void dasm_roxl_b_q_dn();
    void dasm_roxl_w_q_dn();
    void dasm_roxl_l_q_dn();
    void dasm_roxl_b_dn_dn();
    void dasm_roxl_w_dn_dn();
    void dasm_roxl_l_dn_dn();
    void dasm_roxl_w_ea();
    void dasm_rtd();
    void dasm_rte();
    void dasm_rtm();
    void dasm_rtr();
    void dasm_rts();
    void dasm_sbcd_dn_dn();
    void dasm_sbcd_predec_predec();
    void dasm_scc();
    void dasm_stop();
    void dasm_sub_b_ea_dn();
    void dasm_sub_w_ea_dn();
    void dasm_sub_l_ea_dn();
    void dasm_sub_b_dn_ea();
    void dasm_sub_w_dn_ea();
    void dasm_sub_l_dn_ea();
    void dasm_suba_w_ea_an();
    void dasm_suba_l_ea_an();
    void dasm_subi_b_imm_ea();
    void dasm_subi_w_imm_ea();
    void dasm_subi_l_imm_ea();
    void dasm_subq_b_q_ea();
    void dasm_subq_w_q_ea();
    void dasm_subq_l_q_ea();
    void dasm_subx_b_dn_dn();
    void dasm_subx_w_dn_dn();
    void dasm_subx_l_dn_dn();
    void dasm_subx_b_predec_predec();
    void dasm_subx_w_predec_predec();
    void dasm_subx_l_predec_predec();
    void dasm_swap_dn();
    void dasm_tas_ea();
    void dasm_trap();
    void dasm_trapcc_0();
    void dasm_trapcc_16();
    void dasm_trapcc_32();
    void dasm_trapv();
    void dasm_tst_b_ea();
    void dasm_tst_b_pcdisp();
    void dasm_tst_b_pcindex();
    void dasm_tst_b_imm();
    void dasm_tst_w_ea();
    void dasm_tst_w_an();
    void dasm_tst_w_pcdisp();
    void dasm_tst_w_pcindex();
    void dasm_tst_w_imm();
    void dasm_tst_l_ea();
    void dasm_tst_l_an();
    void dasm_tst_l_pcdisp();
    void dasm_tst_l_pcindex();
    void dasm_tst_l_imm();
    void dasm_unlk_an();
    void dasm_unpk_dn_dn();
    void dasm_unpk_predec_predec();
};
