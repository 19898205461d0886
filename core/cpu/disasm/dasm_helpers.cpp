// Name tables and the line patterns that many formatters share. Every helper reads the extension
// words in instruction-stream order before it builds the line.
#include "m68k_dasm.h"

// Sixteen names, one for each four-bit condition value.
const char* const dasm_cc_names[16] = {
    "t", "f", "hi", "ls", "cc", "cs", "ne", "eq", "vc", "vs", "pl", "mi", "ge", "lt", "gt", "le",
};

// Indexed by a six-bit coprocessor condition. Only entries 0 to 31 have names, and the rest print
// '?'.
const char* const dasm_cpcc_names[64] = {
    "f",   "eq",  "ogt", "oge", "olt", "ole", "ogl", "or", "un", "ueq", "ugt", "uge",  "ult",
    "ule", "ne",  "t",   "sf",  "seq", "gt",  "ge",  "lt", "le", "gl",  "gle", "ngle", "ngl",
    "nle", "nlt", "nge", "ngt", "sne", "st",  "?",   "?",  "?",  "?",   "?",   "?",    "?",
    "?",   "?",   "?",   "?",   "?",   "?",   "?",   "?",  "?",  "?",   "?",   "?",    "?",
    "?",   "?",   "?",   "?",   "?",   "?",   "?",   "?",  "?",  "?",   "?",   "?",
};

// Maps a three-bit quick field to its count: 0 encodes 8, and every other value stands for itself.
const uint32_t dasm_quick_data[8] = {8, 1, 2, 3, 4, 5, 6, 7};

// Maps a five-bit width field to its width: 0 encodes 32, and every other value stands for itself.
const uint32_t dasm_bitfield_width[32] = {
    32, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
};

std::string m68k_dasm::signed_immediate(int size)
{
    // A byte immediate still takes a full word in the stream, so read_word is used, and only
    // dasm_signed_hex8 narrows it.
    if (size == DASM_BYTE) return dasm_format("#%s", dasm_signed_hex8(read_word()).c_str());
    if (size == DASM_WORD) return dasm_format("#%s", dasm_signed_hex16(read_word()).c_str());
    return dasm_format("#%s", dasm_signed_hex32(read_long()).c_str());
}

void m68k_dasm::ea_to_dn(const char* mnemonic, int size, const char* tag)
{
    // tag is passed to emit unchanged, for callers that mark a model.
    std::string source = ea(size);
    emit(mnemonic, source + dasm_format(", D%u", rx()), tag);
}

void m68k_dasm::dn_to_ea(const char* mnemonic, int size)
{
    std::string destination = ea(size);
    emit(mnemonic, dasm_format("D%u, ", rx()) + destination);
}

void m68k_dasm::ea_to_an(const char* mnemonic, int size)
{
    std::string source = ea(size);
    emit(mnemonic, source + dasm_format(", A%u", rx()));
}

void m68k_dasm::one_ea(const char* mnemonic, int size)
{
    emit(mnemonic, ea(size));
}

void m68k_dasm::signed_imm_to_ea(const char* mnemonic, int size)
{
    // The immediate is read before ea is called, since its words precede the destination's in the
    // stream.
    std::string immediate = signed_immediate(size);
    std::string destination = ea(size);
    emit(mnemonic, immediate + ", " + destination);
}

void m68k_dasm::unsigned_imm_to_ea(const char* mnemonic, int size)
{
    std::string immediate = dasm_immediate_text(size);
    std::string destination = ea(size);
    emit(mnemonic, immediate + ", " + destination);
}

void m68k_dasm::quick_to_ea(const char* mnemonic, int size)
{
    std::string destination = ea(size);
    // The count is looked up in dasm_quick_data, so a field of 0 prints #8.
    emit(mnemonic, dasm_format("#%u, ", dasm_quick_data[rx()]) + destination);
}

void m68k_dasm::quick_to_dn(const char* mnemonic)
{
    emit(mnemonic, dasm_format("#%u, D%u", dasm_quick_data[rx()], ry()));
}

void m68k_dasm::ry_rx_dn(const char* mnemonic)
{
    // The operand order is the reverse of rx_ry_dn: ry() first, then rx().
    emit(mnemonic, dasm_format("D%u, D%u", ry(), rx()));
}

void m68k_dasm::rx_ry_dn(const char* mnemonic)
{
    emit(mnemonic, dasm_format("D%u, D%u", rx(), ry()));
}

void m68k_dasm::ry_rx_predec(const char* mnemonic)
{
    emit(mnemonic, dasm_format("-(A%u), -(A%u)", ry(), rx()));
}

void m68k_dasm::imm_to_ccr(const char* mnemonic)
{
    // CCR takes a byte immediate, while imm_to_sr below takes a word.
    emit(mnemonic, dasm_immediate_text(DASM_BYTE) + ", CCR");
}

void m68k_dasm::imm_to_sr(const char* mnemonic)
{
    emit(mnemonic, dasm_immediate_text(DASM_WORD) + ", SR");
}

void m68k_dasm::bit_imm_to_ea(const char* mnemonic)
{
    // The bit number is always read as a byte immediate.
    unsigned_imm_to_ea(mnemonic, DASM_BYTE);
}

void m68k_dasm::tst_020(const char* mnemonic, int size)
{
    // The model check precedes the call to ea.
    if (lacks(DASM_MASK_020_UP)) return;
    emit(mnemonic, ea(size), "; (2+)");
}

void m68k_dasm::cmpi_020(const char* mnemonic, int size)
{
    if (lacks(DASM_MASK_020_UP)) return;
    // As in signed_imm_to_ea, the immediate is read before the destination.
    std::string immediate = signed_immediate(size);
    std::string destination = ea(size);
    emit(mnemonic, immediate + ", " + destination, "; (2+)");
}
