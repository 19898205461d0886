// Number and effective-address texts, and the reading of extension words.
#include "dasm_words.h"

#include <gtest/gtest.h>

namespace {

TEST(SignedHex, TakesTheLowBitsAsASignedNumber)
{
    EXPECT_EQ(dasm_signed_hex8(0x80), "-$80");
    EXPECT_EQ(dasm_signed_hex8(0xFF), "-$1");
    EXPECT_EQ(dasm_signed_hex8(0x7F), "$7f");
    EXPECT_EQ(dasm_signed_hex8(0x1234), "$34");
    EXPECT_EQ(dasm_signed_hex16(0x8000), "-$8000");
    EXPECT_EQ(dasm_signed_hex16(0x0000), "$0");
    EXPECT_EQ(dasm_signed_hex32(0xFFFFFFFE), "-$2");
    EXPECT_EQ(dasm_signed_hex32(0x80000000), "-$80000000");
}

struct operand_case {
    std::vector<uint16_t> words;  // a TST.B (68020) or MOVE opcode and its extension words
    const char* text;
    uint32_t length;
};

void PrintTo(const operand_case& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class OperandTexts : public testing::TestWithParam<operand_case> {};

TEST_P(OperandTexts, TextAndLength)
{
    const operand_case& expected = GetParam();
    dasm_result result = disassemble_words(expected.words, DASM_68020);
    EXPECT_EQ(result.text, expected.text);
    EXPECT_EQ(result.length, expected.length);
}

// TST.B with each addressing mode (opcode 0x4A00 + mode and register).
INSTANTIATE_TEST_SUITE_P(
    Modes, OperandTexts,
    testing::Values(
        operand_case{{0x4A03}, "tst.b   D3", 2}, operand_case{{0x4A13}, "tst.b   (A3)", 2},
        operand_case{{0x4A1B}, "tst.b   (A3)+", 2}, operand_case{{0x4A23}, "tst.b   -(A3)", 2},
        operand_case{{0x4A2E, 0x0000}, "tst.b   ($0,A6)", 4},
        operand_case{{0x4A2E, 0xFFFE}, "tst.b   (-$2,A6)", 4},
        operand_case{{0x4A38, 0xFFFE}, "tst.b   $fffe.w", 4},
        operand_case{{0x4A39, 0x00FF, 0x0000}, "tst.b   $ff0000.l", 6},
        operand_case{{0x4A3C, 0x12FF}, "tst.b   #$ff; (2+)", 4},
        // Brief index words: displacement, index register kind and size, scale.
        operand_case{{0x4A30, 0x10FE}, "tst.b   (-$2,A0,D1.w)", 4},
        operand_case{{0x4A33, 0xAC00}, "tst.b   (A3,A2.l*4)", 4},
        operand_case{{0x4A3B, 0x0010}, "tst.b   ($10,PC,D0.w); (2+)", 4},
        operand_case{{0x4A3B, 0x0200}, "tst.b   (PC,D0.w*2); (2+)", 4},
        // Full-format index words: memory indirection, suppressed parts, word and long displacements.
        operand_case{{0x4A30, 0x1526, 0x0010, 0x0008}, "tst.b   ([$10,A0],D1.w*4,$8)", 8},
        operand_case{{0x4A30, 0x1522, 0x0010, 0x0008}, "tst.b   ([$10,A0,D1.w*4],$8)", 8},
        operand_case{{0x4A30, 0x1990}, "tst.b   (D1.l)", 4}, operand_case{{0x4A30, 0x01C0}, "tst.b   0", 4},
        operand_case{{0x4A30, 0x0130, 0xFFFF, 0xFFF0}, "tst.b   (-$10,A0,D0.w)", 8},
        operand_case{{0x4A30, 0x0191}, "tst.b   ([D0.w])", 4},
        operand_case{{0x4A30, 0x0151}, "tst.b   ([A0])", 4},
        operand_case{{0x4A3B, 0x0163, 0x0002, 0x0000, 0x0004}, "tst.b   ([$2,PC],$4); (2+)", 10},
        // MOVE reads its source's extension words before its destination's.
        operand_case{{0x33E8, 0x0004, 0x0012, 0x3456}, "move.w  ($4,A0), $123456.l", 8},
        operand_case{{0x2D7C, 0x0001, 0x0002, 0x0010}, "move.l  #$10002, ($10,A6)", 8},
        // Modes that do not exist write INVALID in the operand field.
        operand_case{{0x1BC0}, "move.b  D0, INVALID 3d", 2},
        operand_case{{0x1FC0}, "move.b  D0, INVALID 3f", 2}));

TEST(OperandTexts, PcDisplacementWritesTheTargetComment)
{
    // The extension word sits at 0x1002; its displacement -2 points back at the opcode.
    dasm_result result = disassemble_words({0x4A7A, 0xFFFE}, DASM_68020, 0x1000);
    EXPECT_EQ(result.text, "tst.w   (-$2,PC); (2+)");
    EXPECT_EQ(result.comment, "; ($1000)");
}

TEST(OperandTexts, ScaleIsShownWhateverTheModel)
{
    dasm_result result = disassemble_words({0x1030, 0x1600}, DASM_68000);
    EXPECT_EQ(result.text, "move.b  (A0,D1.w*8), D0");
}

TEST(Fetch, ReadsOnlyTheInstructionsWordsInOrder)
{
    std::vector<uint32_t> reads;
    dasm_fetch fetch = [&reads](uint32_t address) -> uint16_t {
        reads.push_back(address);
        static const uint16_t words[] = {0x23E8, 0x0004, 0x0000, 0x2000};  // move.l ($4,A0), $2000.l
        return words[(address - 0x400) / 2];
    };
    dasm_result result = m68k_disassemble(fetch, 0x400, DASM_68000);
    EXPECT_EQ(result.text, "move.l  ($4,A0), $2000.l");
    EXPECT_EQ(reads, (std::vector<uint32_t>{0x400, 0x402, 0x404, 0x406}));
}

TEST(Fetch, AddressesWrapAtFourGigabytes)
{
    dasm_result result = disassemble_words({0x6000, 0x0010}, DASM_68000, 0xFFFFFFFC);
    EXPECT_EQ(result.text, "bra     e");
    EXPECT_EQ(result.length, 4u);
}

}  // namespace
