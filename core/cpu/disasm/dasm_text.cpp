// Numbers and effective-address texts, the instruction stream, and the entry point.
#include "m68k_dasm.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Measures the output with a first vsnprintf, then writes it into a string of exactly that many
// characters. A negative result (encoding error) or a zero length gives an empty string.
std::string vformat(const char* format, va_list args)
{
    va_list copy;
    // The measuring call consumes a va_list, and args is used again for the real write below, so
    // the measuring call gets its own copy.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length), '\0');
    // The size passed is one more than the text length because vsnprintf counts the terminating
    // null in its buffer size. Without the extra byte the last character would be cut off.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

}  // namespace

std::string dasm_format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return text;
}

namespace {

// "$x" for a non-negative value, "-$x" with the magnitude when the sign bit is set.
std::string signed_hex(uint32_t value, uint32_t sign_bit)
{
    // Sets every bit at and below the sign bit, so the value is cut to the operand's width. For
    // sign_bit 0x80 this gives 0xFF.
    uint32_t bits = sign_bit | (sign_bit - 1);
    value &= bits;
    // Negating within the width gives the magnitude. For example 0xFF becomes (0 - 0xFF) & 0xFF =
    // 1, giving "-$1", and 0x80 stays 0x80, giving "-$80".
    if (value & sign_bit) return dasm_format("-$%x", (0u - value) & bits);
    return dasm_format("$%x", value);
}

}  // namespace

std::string dasm_signed_hex8(uint32_t value)
{
    return signed_hex(value, 0x80);
}
std::string dasm_signed_hex16(uint32_t value)
{
    return signed_hex(value, 0x8000);
}
std::string dasm_signed_hex32(uint32_t value)
{
    return signed_hex(value, 0x80000000u);
}

// fetch is declared before dasm_opcode, so the reference is already bound when dasm_opcode's
// initializer calls it. dasm_pc starts on the first extension word.
m68k_dasm::m68k_dasm(const dasm_fetch& fetch, uint32_t address, uint32_t model)
    : fetch(fetch), dasm_pc(address + 2), dasm_opcode(fetch(address)), dasm_cpu_model(model)
{
}

// Formatters advance dasm_pc past every extension word they read, so the length falls out as
// dasm_pc minus the opcode's address. An opcode with one extension word gives 4, and an unmatched
// opcode gives 2.
dasm_result m68k_dasm::run()
{
    uint32_t address = dasm_pc - 2;
    int record = dasm_record_for(static_cast<uint16_t>(dasm_opcode));
    if (record < 0)
        line("dc.w $%04x; ILLEGAL", dasm_opcode);
    else
        (this->*dasm_table[record].formatter)();
    return {dasm_text, dasm_pc - address, dasm_comment};
}

// The object holds fetch by reference, so it lives only for this one expression and never outlives
// the caller's fetch.
dasm_result m68k_disassemble(const dasm_fetch& fetch, uint32_t address, uint32_t model)
{
    return m68k_dasm(fetch, address, model).run();
}

uint16_t m68k_dasm::read_word()
{
    uint16_t word = fetch(dasm_pc);
    dasm_pc += 2;
    return word;
}

uint32_t m68k_dasm::read_long()
{
    // The high word comes first in the stream (big-endian). Storing it in its own statement fixes
    // the order of the two reads.
    uint32_t high = read_word();
    return (high << 16) | read_word();
}

// Replaces dasm_text rather than appending, so a later line or emit call overwrites an earlier
// one.
void m68k_dasm::line(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    dasm_text = vformat(format, args);
    va_end(args);
}

// "%-8s" pads the mnemonic to 8 columns. For example "add.w" becomes "add.w   " before the
// operands.
void m68k_dasm::emit(const std::string& mnemonic, const std::string& operands, const char* tag)
{
    dasm_text = dasm_format("%-8s%s%s", mnemonic.c_str(), operands.c_str(), tag);
}

// Example: lacks(DASM_MASK_020_UP) with model DASM_68000 gives 1 & 0x1C = 0. It then writes the
// ILLEGAL line and returns true, so the caller stops formatting.
bool m68k_dasm::lacks(uint32_t model_mask)
{
    if (dasm_cpu_model & model_mask) return false;
    line("dc.w $%04x; ILLEGAL", dasm_opcode);
    return true;
}

std::string m68k_dasm::dasm_immediate_text(int size)
{
    // A byte immediate still occupies a whole extension word; only its low byte is shown.
    if (size == DASM_BYTE) return dasm_format("#$%x", read_word() & 0xFFu);
    if (size == DASM_WORD) return dasm_format("#$%x", read_word());
    return dasm_format("#$%x", read_long());
}

std::string m68k_dasm::dasm_ea_text(uint32_t mode_reg, int size)
{
    // Mode is in bits 5-3 and register in bits 2-0. For example 0x3A is mode 7, register 2, which
    // is (d16,PC).
    mode_reg &= 0x3F;
    uint32_t reg = mode_reg & 7;
    switch (mode_reg >> 3) {
        case 0:
            return dasm_format("D%u", reg);
        case 1:
            return dasm_format("A%u", reg);
        case 2:
            return dasm_format("(A%u)", reg);
        case 3:
            return dasm_format("(A%u)+", reg);
        case 4:
            return dasm_format("-(A%u)", reg);
        case 5:
            return dasm_format("(%s,A%u)", dasm_signed_hex16(read_word()).c_str(), reg);
        case 6:
            return index_text(read_word(), dasm_format("A%u", reg));
        default:
            break;
    }
    // Mode 7 takes its addressing form from the register field instead of naming a register.
    switch (reg) {
        case 0:
            return dasm_format("$%x.w", read_word());
        case 1:
            return dasm_format("$%x.l", read_long());
        case 2: {
            // The PC-relative base is the address of the extension word itself, so it is captured
            // before read_word advances dasm_pc. For example an extension at $1002 holding 0xFFFE
            // gives "; ($1000)".
            uint32_t extension_address = dasm_pc;
            uint16_t displacement = read_word();
            dasm_comment = dasm_format("; ($%x)", extension_address + static_cast<int16_t>(displacement));
            return dasm_format("(%s,PC)", dasm_signed_hex16(displacement).c_str());
        }
        case 3:
            return index_text(read_word(), "PC");
        case 4:
            return dasm_immediate_text(size);
        default:
            // Register values 5-7 of mode 7 reach this case.
            return dasm_format("INVALID %x", mode_reg);
    }
}

namespace {

// "D3.w", "A0.l*4": the index register of an index extension word with its scale.
std::string index_register_text(uint32_t extension)
{
    // Bit 15 chooses A or D, bits 14-12 the register, and bit 11 the size. A scale field of 0 adds
    // no suffix, and 2 gives "*4".
    std::string text = dasm_format("%c%u.%c", (extension & 0x8000) ? 'A' : 'D', (extension >> 12) & 7,
                                   (extension & 0x800) ? 'l' : 'w');
    uint32_t scale = (extension >> 9) & 3;
    if (scale != 0) text += dasm_format("*%d", 1 << scale);
    return text;
}

}  // namespace

std::string m68k_dasm::index_text(uint32_t extension, const std::string& base)
{
    // Bit 8 selects the full extension format. Otherwise the low byte is an 8-bit displacement
    // that is left out when zero. For example 0x30FE with base A0 gives "(-$2,A0,D3.w)".
    if (extension & 0x100) return full_index_text(extension, base);
    std::string text = "(";
    if (extension & 0xFF) text += dasm_signed_hex8(extension) + ",";
    return text + base + "," + index_register_text(extension) + ")";
}

std::string m68k_dasm::full_index_text(uint32_t extension, const std::string& base)
{
    // For these bit combinations the text is "0" and no displacement words are read, so dasm_pc
    // stays on the next instruction word.
    if ((extension & 0xE4) == 0xC4 || (extension & 0xE2) == 0xC0) return "0";

    // A displacement by its size field (2 word, 3 long); an absent or zero one gives no text.
    auto displacement = [this](uint32_t size_field) -> std::string {
        if (size_field == 2) {
            uint16_t word = read_word();
            return word ? dasm_signed_hex16(word) : "";
        }
        if (size_field == 3) {
            uint32_t value = read_long();
            return value ? dasm_signed_hex32(value) : "";
        }
        return "";
    };
    // The base displacement (size in bits 5-4) precedes the outer one in the stream, so it must be
    // read first.
    std::string base_displacement = displacement((extension >> 4) & 3);
    // The outer displacement (size in bits 1-0) is read unless bits 6 and 2 are both set.
    std::string outer_displacement = (extension & 0x47) < 0x44 ? displacement(extension & 3) : "";

    // Bit 7 suppresses the base register and bit 6 suppresses the index.
    std::string base_text = (extension & 0x80) ? "" : base;
    std::string index = (extension & 0x40) ? "" : index_register_text(extension);
    uint32_t indirection = extension & 7;
    // Indirection values 1-3 put the index inside the brackets, and 5-7 put it after them. Values
    // 0 and 4 add no brackets.
    bool pre_indexed = indirection >= 1 && indirection <= 3;
    bool post_indexed = indirection >= 5;

    std::string text = "(";
    bool written = false;  // something other than "(" and "[" is in the text
    // Joins the non-empty parts with commas, and skips empty ones without a comma.
    auto add = [&](const std::string& part) {
        if (part.empty()) return;
        if (written) text += ",";
        text += part;
        written = true;
    };
    if (pre_indexed || post_indexed) text += "[";
    add(base_displacement);
    add(base_text);
    if (post_indexed) {
        // Marks the text as written so the next part gets a comma. Post-indexed with $10, A0, D1.w
        // and outer $4 traces to "([$10,A0],D1.w,$4)"; pre-indexed gives "([$10,A0,D1.w],$4)".
        text += "]";
        written = true;
    }
    add(index);
    if (pre_indexed) {
        text += "]";
        written = true;
    }
    add(outer_displacement);
    return text + ")";
}
