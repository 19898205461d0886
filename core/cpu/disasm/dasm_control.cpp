// Formatters of branches, conditions, traps, subroutine and system-control instructions.
#include "m68k_dasm.h"

// A branch's target is the address after the opcode word plus the displacement: the opcode's low
// byte (size 0), a word (1) or a long (2, 68020 and later).
void m68k_dasm::branch(const std::string& mnemonic, int displacement_size)
{
    // dasm_pc is sampled before any read_word or read_long, so every displacement counts from the
    // same base. Adding the sign-extended value to the unsigned base wraps modulo 2^32, so a
    // negative displacement lands below the base. Example: base 0x1002 with low byte 0xFE gives
    // int8 -2 and target 0x1000.
    uint32_t base = dasm_pc;
    if (displacement_size == DASM_BYTE) {
        emit(mnemonic, dasm_format("%x", base + static_cast<int8_t>(dasm_opcode & 0xFF)));
    } else if (displacement_size == DASM_WORD) {
        emit(mnemonic, dasm_format("%x", base + static_cast<int16_t>(read_word())));
    } else {
        // The model check comes before read_long, so when lacks() is true the four displacement
        // bytes are not consumed here.
        if (lacks(DASM_MASK_020_UP)) return;
        emit(mnemonic, dasm_format("%x", base + read_long()), "; (2+)");
    }
}

void m68k_dasm::dasm_bcc_8()
{
    // cc_name() supplies the condition suffix after the b. The bra and bsr handlers below pass
    // fixed names through the same helper instead.
    branch(dasm_format("b%s", cc_name()), DASM_BYTE);
}
void m68k_dasm::dasm_bcc_16()
{
    branch(dasm_format("b%s", cc_name()), DASM_WORD);
}
void m68k_dasm::dasm_bcc_32()
{
    branch(dasm_format("b%s", cc_name()), DASM_LONG);
}
void m68k_dasm::dasm_bra_8()
{
    branch("bra", DASM_BYTE);
}
void m68k_dasm::dasm_bra_16()
{
    branch("bra", DASM_WORD);
}
void m68k_dasm::dasm_bra_32()
{
    branch("bra", DASM_LONG);
}
void m68k_dasm::dasm_bsr_8()
{
    branch("bsr", DASM_BYTE);
}
void m68k_dasm::dasm_bsr_16()
{
    branch("bsr", DASM_WORD);
}
void m68k_dasm::dasm_bsr_32()
{
    branch("bsr", DASM_LONG);
}

void m68k_dasm::dasm_dbcc()
{
    // The base is taken before the displacement word is read. Example: base 0x2002 and word 0xFFFC
    // give int16 -4 and target 0x1FFE.
    uint32_t base = dasm_pc;
    uint32_t target = base + static_cast<int16_t>(read_word());
    emit(dasm_format("db%s", cc_name()), dasm_format("D%u, %x", ry(), target));
}

void m68k_dasm::dasm_dbra()
{
    // Same target arithmetic as dasm_dbcc, but the mnemonic is fixed instead of built from
    // cc_name().
    uint32_t base = dasm_pc;
    uint32_t target = base + static_cast<int16_t>(read_word());
    emit("dbra", dasm_format("D%u, %x", ry(), target));
}

void m68k_dasm::dasm_scc()
{
    emit(dasm_format("s%s", cc_name()), ea(DASM_BYTE));
}

void m68k_dasm::trapcc(int operand_size)
{
    // The check is made before any operand read. The byte size stands for the form with no
    // operand, which prints only the padded mnemonic.
    if (lacks(DASM_MASK_020_UP)) return;
    if (operand_size == DASM_BYTE) {
        line("trap%-2s; (2+)", cc_name());
        return;
    }
    // Any size other than word reads a long operand.
    uint32_t operand = operand_size == DASM_WORD ? read_word() : read_long();
    emit(dasm_format("trap%s", cc_name()), dasm_format("#$%x", operand), "; (2+)");
}

// TRAPcc without an operand is the byte-sized case of the helper.
void m68k_dasm::dasm_trapcc_0()
{
    trapcc(DASM_BYTE);
}
void m68k_dasm::dasm_trapcc_16()
{
    trapcc(DASM_WORD);
}
void m68k_dasm::dasm_trapcc_32()
{
    trapcc(DASM_LONG);
}
void m68k_dasm::dasm_trap()
{
    // The vector is only the opcode's low four bits, so it ranges from 0 to 15. Opcode 0x4E4F
    // gives #$f.
    emit("trap", dasm_format("#$%x", dasm_opcode & 0xFu));
}
void m68k_dasm::dasm_trapv()
{
    line("trapv");
}

void m68k_dasm::dasm_jmp_ea()
{
    one_ea("jmp", DASM_LONG);
}
void m68k_dasm::dasm_jsr_ea()
{
    one_ea("jsr", DASM_LONG);
}
void m68k_dasm::dasm_rts()
{
    line("rts");
}
void m68k_dasm::dasm_rtr()
{
    line("rtr");
}
void m68k_dasm::dasm_rte()
{
    line("rte");
}

void m68k_dasm::dasm_rtd()
{
    if (lacks(DASM_MASK_010_UP)) return;
    // The displacement word is shown signed through dasm_signed_hex16.
    emit("rtd", dasm_format("#%s", dasm_signed_hex16(read_word()).c_str()), "; (1+)");
}

void m68k_dasm::dasm_callm()
{
    if (lacks(DASM_MASK_020)) return;
    // The argument-count immediate is read before ea is called, so it is taken from the stream
    // ahead of the module operand.
    std::string argument_count = dasm_immediate_text(DASM_BYTE);
    std::string module = ea(DASM_LONG);
    emit("callm", argument_count + ", " + module, "; (2)");
}

void m68k_dasm::dasm_rtm()
{
    if (lacks(DASM_MASK_020)) return;
    // Opcode bit 3 picks the register letter printed before ry(): A when set, D when clear.
    line("rtm     %c%u; (2+)", (dasm_opcode & 8) ? 'A' : 'D', ry());
}

void m68k_dasm::dasm_link_w()
{
    // The formatted prefix ends at '#', and the signed displacement text is appended after it.
    emit("link", dasm_format("A%u, #", ry()) + dasm_signed_hex16(read_word()));
}

void m68k_dasm::dasm_link_l()
{
    if (lacks(DASM_MASK_020_UP)) return;
    emit("link", dasm_format("A%u, #", ry()) + dasm_signed_hex32(read_long()), "; (2+)");
}

void m68k_dasm::dasm_unlk_an()
{
    emit("unlk", dasm_format("A%u", ry()));
}

void m68k_dasm::dasm_stop()
{
    emit("stop", dasm_format("#%s", dasm_signed_hex16(read_word()).c_str()));
}
void m68k_dasm::dasm_reset()
{
    line("reset");
}
void m68k_dasm::dasm_nop()
{
    line("nop");
}
void m68k_dasm::dasm_illegal()
{
    // The whole opcode is printed back as a four-digit data word with an ILLEGAL note.
    line("dc.w $%04x; ILLEGAL", dasm_opcode);
}

void m68k_dasm::dasm_bkpt()
{
    if (lacks(DASM_MASK_010_UP)) return;
    line("bkpt #%u; (1+)", ry());
}
