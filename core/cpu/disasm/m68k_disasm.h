// The 68000-family disassembler: turns the instruction at one address into a line of assembler text
// and its length in bytes. It knows the 68000, 68010, 68020, 68030 and 68040 instruction sets and the
// coprocessor interface, and tags what the chosen model lacks. It reads instruction words through a
// fetch function only, so disassembling never touches a machine's bus or CPU state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Models, one bit each; pass exactly one.
enum : uint32_t {
    DASM_68000 = 1,
    DASM_68010 = 2,
    DASM_68020 = 4,
    DASM_68030 = 8,
    DASM_68040 = 16,
};

// Returns the big-endian word at an address. It must have no side effects: the disassembler may read
// any address the instruction stream names.
using dasm_fetch = std::function<uint16_t(uint32_t address)>;

struct dasm_result {
    std::string text;     // the line, e.g. "add.w   D1, D0"
    uint32_t length = 0;  // bytes from the instruction's address to the next instruction
    std::string comment;  // "; ($target)" after a (d16,PC) operand, otherwise empty
};

// Disassembles the instruction at address for one model. An opcode that no instruction of the family
// claims reads "dc.w $xxxx; ILLEGAL" with length 2.
dasm_result m68k_disassemble(const dasm_fetch& fetch, uint32_t address, uint32_t model);

// Signed hexadecimal texts of the low 8, 16 or 32 bits of a value: "$7f", "-$1", "-$80".
std::string dasm_signed_hex8(uint32_t value);
std::string dasm_signed_hex16(uint32_t value);
std::string dasm_signed_hex32(uint32_t value);
