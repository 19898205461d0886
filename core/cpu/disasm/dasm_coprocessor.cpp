// Formatters of the line-1010 and line-1111 opcodes: the coprocessor interface (the coprocessor
// number is opcode bits 11-9) and the 68040's cache and MOVE16 instructions.
#include "m68k_dasm.h"

void m68k_dasm::dasm_line1010()
{
    // Both line handlers print the whole opcode as a data word marked with its line, instead of
    // decoding it.
    line("dc.w    $%04x; opcode 1010", dasm_opcode);
}
void m68k_dasm::dasm_line1111()
{
    line("dc.w    $%04x; opcode 1111", dasm_opcode);
}

// Branch targets count from the word after the opcode, before the extension word.
void m68k_dasm::cpbcc(int displacement_size)
{
    if (lacks(DASM_MASK_020_UP)) return;
    uint32_t base = dasm_pc;
    // The extension word sits between the opcode and the displacement, so it must be consumed
    // first or the displacement would be read from the wrong word.
    uint16_t extension = read_word();
    uint32_t displacement = 0;
    std::string displacement_text;
    if (displacement_size == DASM_WORD) {
        // The word is sign-extended to 32 bits before the unsigned add, so base + displacement
        // wraps to an earlier address for negative values. Example: base 0x4002 and 0xFFFE give
        // 0x4000.
        displacement = static_cast<uint32_t>(static_cast<int16_t>(read_word()));
        displacement_text = dasm_signed_hex16(displacement);
    } else {
        displacement = read_long();
        displacement_text = dasm_signed_hex32(displacement);
    }
    // The condition comes from the opcode's low six bits. Table entries 32 to 63 print as '?'.
    line("%ub%-4s  #%s; %x (extension = %x) (2-3)", rx(), dasm_cpcc_names[dasm_opcode & 0x3F],
         displacement_text.c_str(), base + displacement, extension);
}

void m68k_dasm::dasm_cpbcc_16()
{
    cpbcc(DASM_WORD);
}
void m68k_dasm::dasm_cpbcc_32()
{
    cpbcc(DASM_LONG);
}

void m68k_dasm::dasm_cpdbcc()
{
    if (lacks(DASM_MASK_020_UP)) return;
    // Unlike cpbcc, the condition is held in its own word. Three words are read in stream order
    // (condition, extension, displacement), and the target still counts from the base taken before
    // all of them.
    uint32_t base = dasm_pc;
    uint16_t condition = read_word();
    uint16_t extension = read_word();
    uint16_t displacement = read_word();
    line("%udb%-4s D%u,#%s; %x (extension = %x) (2-3)", rx(), dasm_cpcc_names[condition & 0x3F], ry(),
         dasm_signed_hex16(displacement).c_str(), base + static_cast<int16_t>(displacement), extension);
}

void m68k_dasm::dasm_cpgen()
{
    if (lacks(DASM_MASK_020_UP)) return;
    // The operand is read as one long and printed raw, not decoded.
    line("%ugen    #$%x; (2-3)", rx(), read_long());
}

void m68k_dasm::dasm_cpsave()
{
    if (lacks(DASM_MASK_020_UP)) return;
    // cpsave and cprestore read no extension word of their own before ea.
    line("%usave   %s; (2-3)", rx(), ea(DASM_BYTE).c_str());
}

void m68k_dasm::dasm_cprestore()
{
    if (lacks(DASM_MASK_020_UP)) return;
    line("%urestore %s; (2-3)", rx(), ea(DASM_BYTE).c_str());
}

void m68k_dasm::dasm_cpscc()
{
    if (lacks(DASM_MASK_020_UP)) return;
    // The condition and extension words are read before ea, matching their place ahead of any
    // operand words.
    uint16_t condition = read_word();
    uint16_t extension = read_word();
    std::string operand = ea(DASM_BYTE);
    line("%us%-4s  %s; (extension = %x) (2-3)", rx(), dasm_cpcc_names[condition & 0x3F], operand.c_str(),
         extension);
}

void m68k_dasm::cptrapcc(int operand_size)
{
    if (lacks(DASM_MASK_020_UP)) return;
    uint16_t condition = read_word();
    uint16_t extension = read_word();
    const char* name = dasm_cpcc_names[condition & 0x3F];
    // The byte size stands for the form with no operand. Word reads one word, and any other size
    // reads a long.
    if (operand_size == DASM_BYTE) {
        line("%utrap%-4s; (extension = %x) (2-3)", rx(), name, extension);
        return;
    }
    uint32_t operand = operand_size == DASM_WORD ? read_word() : read_long();
    line("%utrap%-4s #$%x; (extension = %x) (2-3)", rx(), name, operand, extension);
}

// cpTRAPcc without an operand is the byte-sized case of the helper.
void m68k_dasm::dasm_cptrapcc_0()
{
    cptrapcc(DASM_BYTE);
}
void m68k_dasm::dasm_cptrapcc_16()
{
    cptrapcc(DASM_WORD);
}
void m68k_dasm::dasm_cptrapcc_32()
{
    cptrapcc(DASM_LONG);
}

// CINV and CPUSH: the scope in opcode bits 4-3 (1 line, 2 page, 3 all), the caches in bits 7-6.
void m68k_dasm::cache_op(const char* name, const char* illegal)
{
    if (lacks(DASM_MASK_040)) return;
    // The cache field is printed as a bare number. Example: opcode 0xF4D8 has 3 in bits 7-6 and 3
    // in bits 4-3, giving the name cinva with operand 3.
    uint32_t caches = (dasm_opcode >> 6) & 3;
    switch ((dasm_opcode >> 3) & 3) {
        case 1:
            emit(std::string(name) + "l", dasm_format("%u, (A%u)", caches, ry()), "; (4)");
            break;
        case 2:
            emit(std::string(name) + "p", dasm_format("%u, (A%u)", caches, ry()), "; (4)");
            break;
        case 3:
            emit(std::string(name) + "a", dasm_format("%u", caches), "; (4)");
            break;
        default:
            // Scope 0 has no form, so the caller's fixed illegal text is printed instead.
            line("%s", illegal);
            break;
    }
}

void m68k_dasm::dasm_cinv()
{
    cache_op("cinv", "cinv (illegal scope); (4)");
}
void m68k_dasm::dasm_cpush()
{
    cache_op("cpush", "cpush (illegal scope); (4)");
}
