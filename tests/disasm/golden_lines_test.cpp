// The lines the disassembler must write for given instruction words, and how far it steps.
#include "dasm_words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One expected disassembly: the words placed in memory, the model to decode for, the opcode's
// address, the exact line and the byte step.
struct golden_line {
    // The first word is the opcode at address, and the rest follow at address+2, +4 and so on.
    // disassemble_words returns 0xFFFF everywhere else. A case like {0x0C40, 0xFFFF, 0x4E71}
    // expecting length 4 also shows that the trailing 0x4E71 is left for the next instruction.
    std::vector<uint16_t> words;
    // The words alone do not fix the line: {0x60FF, 0x0000, 0x0010} gives "dc.w $60ff; ILLEGAL"
    // for DASM_68000 but a 6-byte bra for DASM_68020.
    uint32_t model;
    // Branch targets in the text are counted from here: 0x6000 with displacement 0x0010 at 0x1000
    // gives 0x1000 + 2 + 0x10, written "bra 1012". The Families cases use 0 unless a target needs
    // a known base, as 0x2000 for dbra, where 0x2002 + (-2) gives 2000.
    uint32_t address;
    // Compared whole with EXPECT_EQ, so column padding counts: "add.w   D1, D0" pads the mnemonic,
    // ILLEGAL lines such as "dc.w $60ff; ILLEGAL" keep one space, and line-F lines "dc.w    $f100;
    // opcode 1111" are padded.
    const char* text;
    // For an ILLEGAL line this is 2 whatever follows: 0x60FF on the 68000 steps 2 even though two
    // more words were given.
    uint32_t length;  // bytes the disassembler steps over
};

// gtest prints a test parameter through this overload, so a failing case is named by its expected
// line rather than by a byte dump of the struct.
void PrintTo(const golden_line& line, std::ostream* out)
{
    *out << '"' << line.text << '"';
}

// Holds no state of its own; each TEST_P instance takes one golden_line from the
// INSTANTIATE_TEST_SUITE_P lists below.
class GoldenLines : public testing::TestWithParam<golden_line> {};

TEST_P(GoldenLines, TextAndLength)
{
    const golden_line& expected = GetParam();
    // Disassembles exactly one instruction from the given words; nothing here checks a second one.
    dasm_result result = disassemble_words(expected.words, expected.model, expected.address);
    // The suffix after ';' ties the line to models, as the pairs in the lists show. rtd tagged
    // (1+) decodes on the 68010 and is ILLEGAL on the 68000. callm tagged (2) decodes on the 68020
    // and is ILLEGAL on the 68030. move16 tagged (4) is ILLEGAL on the 68030.
    EXPECT_EQ(result.text, expected.text);
    // Checked apart from the text because a correct line with a wrong step would put every
    // following instruction out of step.
    EXPECT_EQ(result.length, expected.length);
}

// Short names exist only for the three models most cases use; DASM_68030 and DASM_68040 are
// spelled out.
constexpr uint32_t M000 = DASM_68000;
constexpr uint32_t M010 = DASM_68010;
constexpr uint32_t M020 = DASM_68020;

// Worked cases: 0x7080 writes its low byte 0x80 as the signed -$80. 0x5F48 and 0x5048 carry 7 and
// 0 in the quick field, and 0 is written as #8. The movec lines with $808 and $123 write an
// unnamed control register as a number tagged (?) instead of a model. 0xF100 stays "opcode 1111"
// on every model listed.
INSTANTIATE_TEST_SUITE_P(
    Documented, GoldenLines,
    testing::Values(golden_line{{0xD041}, M000, 0x1000, "add.w   D1, D0", 2},
                    golden_line{{0x7080}, M000, 0x1000, "moveq   #-$80, D0", 2},
                    golden_line{{0x5F48}, M000, 0x1000, "subq.w  #7, A0", 2},
                    golden_line{{0x5048}, M000, 0x1000, "addq.w  #8, A0", 2},
                    golden_line{{0x6000, 0x0010}, M000, 0x1000, "bra     1012", 4},
                    golden_line{{0x60FF, 0x0000, 0x0010}, M000, 0x1000, "dc.w $60ff; ILLEGAL", 2},
                    golden_line{{0x60FF, 0x0000, 0x0010}, M020, 0x1000, "bra     1012; (2+)", 6},
                    golden_line{{0x61FF, 0x0000, 0x0010}, M020, 0x1000, "bsr     1012; (2+)", 6},
                    golden_line{{0x48E7, 0xFFFE}, M000, 0x1000, "movem.l D0-D7/A0-A6, -(A7)", 4},
                    golden_line{{0x4CDF, 0x7C0D}, M000, 0x1000, "movem.l (A7)+, D0/D2-D3/A2-A6", 4},
                    golden_line{{0x4E7A, 0x0801}, M010, 0x1000, "movec VBR, D0; (1+)", 4},
                    golden_line{{0x4E7B, 0x8801}, M010, 0x1000, "movec A0, VBR; (1+)", 4},
                    golden_line{{0x4E7B, 0x0808}, M010, 0x1000, "movec D0, $808; (?)", 4},
                    golden_line{{0x0AD0, 0x0181}, M020, 0x1000, "cas.b   D1, D6, (A0); (2+)", 4},
                    golden_line{{0x4C00, 0x1C02}, M020, 0x1000, "muls.l D0, D2-D1; (2+)", 4},
                    golden_line{{0x4C00, 0x1001}, M020, 0x1000, "mulu.l  D0, D1; (2+)", 4},
                    golden_line{{0xE9C0, 0x1043}, M020, 0x1000, "bfextu  D1, D0 {1:3}; (2+)", 4},
                    golden_line{{0xF100}, M000, 0x1000, "dc.w    $f100; opcode 1111", 2},
                    golden_line{{0xF100}, M020, 0x1000, "dc.w    $f100; opcode 1111", 2},
                    golden_line{{0xF100}, DASM_68040, 0x1000, "dc.w    $f100; opcode 1111", 2},
                    golden_line{{0x6700, 0x0010}, M000, 0x1000, "beq     1012", 4},
                    golden_line{{0xE8C0, 0x0000}, M020, 0x1000, "bftst   D0 {0:32}; (2+)", 4},
                    golden_line{{0x4E7A, 0x0123}, M010, 0x1000, "movec $123, D0; (?)", 4}));

// Each line pattern, its operand order and where the model tags fall.
INSTANTIATE_TEST_SUITE_P(
    Families, GoldenLines,
    testing::Values(
        golden_line{{0x4E71}, M000, 0, "nop", 2}, golden_line{{0x4E75}, M000, 0, "rts", 2},
        golden_line{{0x4E76}, M000, 0, "trapv", 2}, golden_line{{0x4AFC}, M000, 0, "dc.w $4afc; ILLEGAL", 2},
        golden_line{{0x1009}, M000, 0, "dc.w $1009; ILLEGAL", 2},
        golden_line{{0xA123}, M000, 0, "dc.w    $a123; opcode 1010", 2},
        golden_line{{0x4E4F}, M000, 0, "trap    #$f", 2},
        golden_line{{0x4E72, 0x2700}, M000, 0, "stop    #$2700", 4},
        golden_line{{0x4E74, 0xFFFC}, M010, 0, "rtd     #-$4; (1+)", 4},
        golden_line{{0x4E74, 0xFFFC}, M000, 0, "dc.w $4e74; ILLEGAL", 2},
        golden_line{{0x4E56, 0xFFF0}, M000, 0, "link    A6, #-$10", 4},
        golden_line{{0x480E, 0xFFFF, 0xFFF0}, M020, 0, "link    A6, #-$10; (2+)", 6},
        golden_line{{0x4E5E}, M000, 0, "unlk    A6", 2}, golden_line{{0x4848}, M010, 0, "bkpt #0; (1+)", 2},
        golden_line{{0xC342}, M000, 0, "exg     D1, D2", 2},
        golden_line{{0xC34A}, M000, 0, "exg     A1, A2", 2},
        golden_line{{0xC38A}, M000, 0, "exg     D1, A2", 2}, golden_line{{0x4843}, M000, 0, "swap    D3", 2},
        golden_line{{0x4883}, M000, 0, "ext.w   D3", 2},
        golden_line{{0x49C3}, M020, 0, "extb.l  D3; (2+)", 2},
        golden_line{{0xC302}, M000, 0, "abcd    D2, D1", 2},
        golden_line{{0x830A}, M000, 0, "sbcd    -(A2), -(A1)", 2},
        golden_line{{0xD38A}, M000, 0, "addx.l  -(A2), -(A1)", 2},
        golden_line{{0xB38A}, M000, 0, "cmpm.l  (A2)+, (A1)+", 2},
        golden_line{{0xE26A}, M000, 0, "lsr.w   D1, D2", 2},
        golden_line{{0xE18A}, M000, 0, "lsl.l   #8, D2", 2},
        golden_line{{0xE5D0}, M000, 0, "roxl.w  (A0)", 2},
        golden_line{{0x0C40, 0xFFFF, 0x4E71}, M000, 0, "cmpi.w  #-$1, D0", 4},
        golden_line{{0x0040, 0xFFFF}, M000, 0, "ori.w   #$ffff, D0", 4},
        golden_line{{0x0601, 0x00FF}, M000, 0, "addi.b  #-$1, D1", 4},
        golden_line{{0x0281, 0x0000, 0xFFFF}, M000, 0, "andi.l  #$ffff, D1", 6},
        golden_line{{0x023C, 0x00FE}, M000, 0, "andi    #$fe, CCR", 4},
        golden_line{{0x007C, 0x0700}, M000, 0, "ori     #$700, SR", 4},
        golden_line{{0x44C1}, M000, 0, "move    D1, CCR", 2},
        golden_line{{0x40C1}, M000, 0, "move    SR, D1", 2},
        golden_line{{0x42C1}, M010, 0, "move    CCR, D1; (1+)", 2},
        golden_line{{0x4E61}, M000, 0, "move    A1, USP", 2},
        golden_line{{0x0850, 0x0007}, M000, 0, "bchg    #$7, (A0)", 4},
        golden_line{{0x0310}, M000, 0, "btst    D1, (A0)", 2},
        golden_line{{0x0D08, 0x0010}, M000, 0, "movep.w ($10,A0), D6", 4},
        golden_line{{0x0DC8, 0x0010}, M000, 0, "movep.l D6, ($10,A0)", 4},
        golden_line{{0x0E50, 0x9800}, M010, 0, "moves.w A1, (A0); (1+)", 4},
        golden_line{{0x0E50, 0x1000}, M010, 0, "moves.w (A0), D1; (1+)", 4},
        golden_line{{0x3210}, M000, 0, "move.w  (A0), D1", 2},
        golden_line{{0x2240}, M000, 0, "movea.l D0, A1", 2},
        golden_line{{0x41F9, 0x0012, 0x3456}, M000, 0, "lea     $123456.l, A0", 6},
        golden_line{{0x4878, 0x1000}, M000, 0, "pea     $1000.w", 4},
        golden_line{{0x4ED0}, M000, 0, "jmp     (A0)", 2},
        golden_line{{0x4890, 0x0000}, M000, 0, "movem.w , (A0)", 4},
        golden_line{{0x51C9, 0xFFFE}, M000, 0x2000, "dbra    D1, 2000", 4},
        golden_line{{0x56C9, 0xFFFE}, M000, 0x2000, "dbne    D1, 2000", 4},
        golden_line{{0x50C0}, M000, 0, "st      D0", 2}, golden_line{{0x57C0}, M000, 0, "seq     D0", 2},
        golden_line{{0x66FE}, M000, 0x2000, "bne     2000", 2},
        golden_line{{0x61FE}, M000, 0x2000, "bsr     2000", 2},
        golden_line{{0x50FC}, M020, 0, "trapt ; (2+)", 2},
        golden_line{{0x51FA, 0x1234}, M020, 0, "trapf   #$1234; (2+)", 4},
        golden_line{{0x57FB, 0x0001, 0x0002}, M020, 0, "trapeq  #$10002; (2+)", 6},
        golden_line{{0x4181}, M000, 0, "chk.w   D1, D0", 2},
        golden_line{{0x4101}, M020, 0, "chk.l   D1, D0; (2+)", 2},
        golden_line{{0x00D0, 0x9800}, M020, 0, "chk2.b  (A0), A1; (2+)", 4},
        golden_line{{0x04D0, 0x1000}, M020, 0, "cmp2.l  (A0), D1; (2+)", 4},
        golden_line{{0x0CFC, 0x8042, 0x1083}, M020, 0, "cas2.w  D2:D3:D1:D2, (A0):(D1); (2+)", 6},
        golden_line{{0x4C41, 0x2403}, M020, 0, "divu.l  D1, D3:D2; (2+)", 4},
        golden_line{{0x4C41, 0x2802}, M020, 0, "divs.l  D1, D2; (2+)", 4},
        golden_line{{0x4C41, 0x2803}, M020, 0, "divsl.l D1, D3:D2; (2+)", 4},
        golden_line{{0x8141, 0x0030}, M020, 0, "pack    D1, D0, #$30; (2+)", 4},
        golden_line{{0x8189, 0x0030}, M020, 0, "unpk    -(A1), -(A0), #$30; (2+)", 4},
        golden_line{{0xEAD0, 0x08A2}, M020, 0, "bfchg   (A0) {D2:D2}; (2+)", 4},
        golden_line{{0xEFC0, 0x7005}, M020, 0, "bfins   D7, D0 {0:5}; (2+)", 4},
        golden_line{{0x4A7C, 0x1234}, M020, 0, "tst.w   #$1234; (2+)", 4},
        golden_line{{0x4A48}, M020, 0, "tst.w   A0; (2+)", 2},
        golden_line{{0x4A48}, M010, 0, "dc.w $4a48; ILLEGAL", 2},
        golden_line{{0x0C3A, 0x0001, 0x0010}, M020, 0, "cmpi.b  #$1, ($10,PC); (2+)", 6},
        golden_line{{0x06D0, 0x0003}, M020, 0, "callm   #$3, (A0); (2)", 4},
        golden_line{{0x06D0, 0x0003}, DASM_68030, 0, "dc.w $06d0; ILLEGAL", 2},
        golden_line{{0x06C9}, M020, 0, "rtm     A1; (2+)", 2},
        golden_line{{0xF620, 0x3000}, DASM_68040, 0, "move16  (A0)+, (A3)+; (4)", 4},
        golden_line{{0xF608, 0x0001, 0x0000}, DASM_68040, 0, "move16  #$10000, (A0)+; (4)", 6},
        golden_line{{0xF608, 0x0001, 0x0000}, DASM_68030, 0, "dc.w $f608; ILLEGAL", 2},
        golden_line{{0xF4D8}, DASM_68040, 0, "cinva   3; (4)", 2},
        golden_line{{0xF468}, DASM_68040, 0, "cpushl  1, (A0); (4)", 2},
        golden_line{{0xF420}, DASM_68040, 0, "cpush (illegal scope); (4)", 2},
        golden_line{{0xF800, 0x1234, 0x5678}, M020, 0, "4gen    #$12345678; (2-3)", 6},
        golden_line{{0xF28E, 0x0077, 0x0010}, M020, 0x2000, "1bne    #$10; 2012 (extension = 77) (2-3)", 6},
        golden_line{{0xF248, 0x000E, 0x0077, 0xFFFA},
                    M020,
                    0x2000,
                    "1dbne   D0,#-$6; 1ffc (extension = 77) (2-3)",
                    8},
        golden_line{{0xF240, 0x0001, 0x0077}, M020, 0, "1seq    D0; (extension = 77) (2-3)", 6},
        golden_line{{0xF27C, 0x000F, 0x0077}, M020, 0, "1trapt   ; (extension = 77) (2-3)", 6},
        golden_line{{0xF27A, 0x000F, 0x0077, 0x1234}, M020, 0, "1trapt    #$1234; (extension = 77) (2-3)", 8},
        golden_line{{0xF310}, M020, 0, "1save   (A0); (2-3)", 2},
        golden_line{{0xF35F}, M020, 0, "1restore (A7)+; (2-3)", 2}));

}  // namespace
