// A table of flag cases: one instruction in its register form, its operands, X and Z before, and
// the result and the five flags after. The test itself is in flag_table_test.cpp; a family adds its
// rows from its own file, for example
//   constexpr flag_instruction AND{"AND", 0xC001};
//   INSTANTIATE_TEST_SUITE_P(Logical, FlagTable, testing::Values(flag_row{AND, 1, 0x0F, 0xF0, 1, 0, 0x00, "X-Z--"}));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

// The byte form of an instruction with its source in D1 and its destination (or its one operand)
// in D0; the size goes into bits 7-6 (0 byte, 1 word, 2 long).
struct flag_instruction {
    const char* mnemonic;
    uint16_t opcode;
};

struct flag_row {
    flag_instruction instruction;
    int bytes;             // 1, 2 or 4
    uint32_t source;       // D1
    uint32_t destination;  // D0
    int x, z;              // X and Z before (0 or 1)
    uint32_t result;       // D0 after, within the operation's size
    // X, N, Z, V, C after: the letter where the flag is set, '-' where it is clear. N, V and C
    // start as the opposite of what is expected, so that a flag the instruction fails to write shows.
    const char* flags;
};

inline void PrintTo(const flag_row& r, std::ostream* os)
{
    *os << r.instruction.mnemonic << "."
        << (r.bytes == 1   ? 'B'
            : r.bytes == 2 ? 'W'
                           : 'L')
        << std::hex << " src 0x" << r.source << " dst 0x" << r.destination << " X" << r.x << " Z" << r.z;
}

class FlagTable : public testing::TestWithParam<flag_row> {};
