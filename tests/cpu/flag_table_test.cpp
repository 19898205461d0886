// The flag table of the arithmetic: ADD, SUB, ADDX, SUBX, NEG, NEGX, CMP and TST by size,
// operands, X and the old Z; and the exact flag words a few of them store.
#include "flag_table.h"

#include <cstring>
#include <string>

#include "test_bus.h"

namespace {

uint32_t operand_mask(int bytes)
{
    return bytes == 1 ? 0xFFu : bytes == 2 ? 0xFFFFu : 0xFFFFFFFFu;
}

uint16_t size_bits(int bytes)
{
    return uint16_t((bytes == 1 ? 0 : bytes == 2 ? 1 : 2) << 6);
}

constexpr const char ccr_letters[] = "XNZVC";

// "XNZVC" with '-' for a clear flag, as the low five bits of SR.
uint32_t ccr_from_text(const char* text)
{
    uint32_t ccr = 0;
    for (int i = 0; i < 5; ++i)
        if (text[i] == ccr_letters[i]) ccr |= 0x10u >> i;
    return ccr;
}

std::string ccr_text(uint32_t ccr)
{
    std::string text;
    for (int i = 0; i < 5; ++i) text += (ccr & (0x10u >> i)) ? ccr_letters[i] : '-';
    return text;
}

}  // namespace

TEST_P(FlagTable, ResultAndFlags)
{
    const flag_row& r = GetParam();
    ASSERT_EQ(std::strlen(r.flags), 5u);
    const uint32_t mask = operand_mask(r.bytes);
    const uint32_t expected_ccr = ccr_from_text(r.flags);
    // Bits above the operation's size must neither take part nor change.
    const uint32_t d0_above = 0xA5A5A5A5 & ~mask, d1 = (0x3C3C3C3C & ~mask) | r.source;

    test_bus cpu;
    cpu.start(0x1000, {uint16_t(r.instruction.opcode | size_bits(r.bytes))});
    cpu.reg_da[0] = d0_above | r.destination;
    cpu.reg_da[1] = d1;
    cpu.set_ccr(uint32_t(r.x) << 4 | uint32_t(r.z) << 2 | (~expected_ccr & 0x0B));
    cpu.execute(0);

    EXPECT_EQ(cpu.reg_da[0], d0_above | r.result) << std::hex << "D0 0x" << cpu.reg_da[0];
    EXPECT_EQ(cpu.reg_da[1], d1);
    EXPECT_EQ(ccr_text(cpu.get_sr() & 0x1F), r.flags);
    EXPECT_EQ(cpu.reg_pc, 0x1002u);
}

namespace {

constexpr flag_instruction ADD{"ADD", 0xD001};  // ADD D1,D0
constexpr flag_instruction SUB{"SUB", 0x9001};
constexpr flag_instruction ADDX{"ADDX", 0xD101};  // ADDX D1,D0
constexpr flag_instruction SUBX{"SUBX", 0x9101};
constexpr flag_instruction CMP{"CMP", 0xB001};  // CMP D1,D0
constexpr flag_instruction NEG{"NEG", 0x4400};  // NEG D0
constexpr flag_instruction NEGX{"NEGX", 0x4000};
constexpr flag_instruction TST{"TST", 0x4A00};  // TST D0

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, FlagTable,
    testing::Values(
        // ADD: d + s. X equals C afterwards, whatever it held.
        flag_row{ADD, 1, 0x80, 0x80, 0, 0, 0x00, "X-ZVC"}, flag_row{ADD, 1, 0x01, 0x7F, 1, 0, 0x80, "-N-V-"},
        flag_row{ADD, 1, 0xFF, 0xFF, 0, 1, 0xFE, "XN--C"},
        flag_row{ADD, 2, 0x8000, 0x7FFF, 1, 1, 0xFFFF, "-N---"},
        flag_row{ADD, 2, 0x0001, 0xFFFF, 0, 0, 0x0000, "X-Z-C"},
        flag_row{ADD, 2, 0x1111, 0x1234, 0, 1, 0x2345, "-----"},
        flag_row{ADD, 4, 1, 0x7FFFFFFF, 1, 0, 0x80000000, "-N-V-"},
        flag_row{ADD, 4, 1, 0xFFFFFFFF, 0, 0, 0, "X-Z-C"},
        flag_row{ADD, 4, 0x80000000, 0x80000000, 0, 0, 0, "X-ZVC"},
        flag_row{ADD, 4, 0x0000FFFF, 0x0000FFFF, 1, 1, 0x0001FFFE, "-----"},
        // SUB: d - s.
        flag_row{SUB, 1, 0x01, 0x00, 0, 0, 0xFF, "XN--C"}, flag_row{SUB, 1, 0xFF, 0x7F, 0, 0, 0x80, "XN-VC"},
        flag_row{SUB, 2, 0x0001, 0x8000, 1, 0, 0x7FFF, "---V-"},
        flag_row{SUB, 2, 0x0005, 0x0005, 1, 0, 0, "--Z--"}, flag_row{SUB, 4, 1, 0, 0, 0, 0xFFFFFFFF, "XN--C"},
        flag_row{SUB, 4, 1, 0x80000000, 0, 0, 0x7FFFFFFF, "---V-"},
        flag_row{SUB, 4, 0x80000000, 0x7FFFFFFF, 0, 0, 0xFFFFFFFF, "XN-VC"},
        // ADDX: d + s + X; a zero result leaves Z as it was, any other clears it.
        flag_row{ADDX, 4, 0, 0xFFFFFFFF, 1, 1, 0, "X-Z-C"},
        flag_row{ADDX, 4, 0, 0xFFFFFFFF, 1, 0, 0, "X---C"},
        flag_row{ADDX, 1, 0x01, 0x01, 0, 1, 0x02, "-----"},
        flag_row{ADDX, 1, 0xFF, 0xFF, 1, 1, 0xFF, "XN--C"},
        flag_row{ADDX, 2, 0x0000, 0x7FFF, 1, 0, 0x8000, "-N-V-"}, flag_row{ADDX, 2, 0, 0, 0, 1, 0, "--Z--"},
        flag_row{ADDX, 4, 0x80000000, 0x7FFFFFFF, 1, 1, 0, "X-Z-C"},
        // SUBX: d - s - X, Z as ADDX.
        flag_row{SUBX, 2, 0, 0, 1, 1, 0xFFFF, "XN--C"}, flag_row{SUBX, 4, 5, 5, 0, 0, 0, "-----"},
        flag_row{SUBX, 4, 5, 5, 0, 1, 0, "--Z--"}, flag_row{SUBX, 1, 0x00, 0x80, 1, 0, 0x7F, "---V-"},
        flag_row{SUBX, 4, 0xFFFFFFFF, 0, 1, 1, 0, "X-Z-C"},
        flag_row{SUBX, 1, 0x7F, 0x80, 0, 1, 0x01, "---V-"},
        // NEG: 0 - D0 (D1 plays no part).
        flag_row{NEG, 1, 0, 0x80, 0, 0, 0x80, "XN-VC"}, flag_row{NEG, 2, 0, 0, 1, 0, 0, "--Z--"},
        flag_row{NEG, 4, 0, 1, 0, 0, 0xFFFFFFFF, "XN--C"},
        flag_row{NEG, 4, 0, 0x80000000, 0, 0, 0x80000000, "XN-VC"},
        flag_row{NEG, 1, 0, 0x01, 0, 1, 0xFF, "XN--C"}, flag_row{NEG, 2, 0, 0x8001, 0, 1, 0x7FFF, "X---C"},
        // NEGX: 0 - D0 - X, Z as ADDX.
        flag_row{NEGX, 1, 0, 0, 1, 1, 0xFF, "XN--C"}, flag_row{NEGX, 1, 0, 0, 0, 1, 0, "--Z--"},
        flag_row{NEGX, 1, 0, 0, 0, 0, 0, "-----"}, flag_row{NEGX, 2, 0, 0xFFFF, 1, 1, 0, "X-Z-C"},
        flag_row{NEGX, 2, 0, 0xFFFF, 1, 0, 0, "X---C"},
        flag_row{NEGX, 4, 0, 0x80000000, 0, 0, 0x80000000, "XN-VC"},
        flag_row{NEGX, 4, 0, 0x7FFFFFFF, 1, 0, 0x80000000, "XN--C"},
        // CMP: flags of d - s, X kept, D0 unchanged.
        flag_row{CMP, 1, 0x01, 0x80, 0, 0, 0x80, "---V-"}, flag_row{CMP, 1, 0x01, 0x80, 1, 1, 0x80, "X--V-"},
        flag_row{CMP, 2, 0x1234, 0x1234, 1, 0, 0x1234, "X-Z--"},
        flag_row{CMP, 2, 0x1234, 0x1234, 0, 0, 0x1234, "--Z--"},
        flag_row{CMP, 4, 1, 0x80000000, 0, 1, 0x80000000, "---V-"}, flag_row{CMP, 4, 2, 1, 0, 0, 1, "-N--C"},
        flag_row{CMP, 1, 0xFF, 0x00, 1, 1, 0x00, "X---C"},
        // TST: N and Z of D0, V and C cleared, X kept.
        flag_row{TST, 4, 0, 0, 1, 0, 0, "X-Z--"}, flag_row{TST, 4, 0, 0, 0, 0, 0, "--Z--"},
        flag_row{TST, 1, 0, 0x80, 0, 1, 0x80, "-N---"}, flag_row{TST, 2, 0, 0x8000, 1, 1, 0x8000, "XN---"},
        flag_row{TST, 2, 0, 0x00FF, 0, 1, 0x00FF, "-----"}, flag_row{TST, 1, 0, 0x00, 0, 0, 0x00, "--Z--"}));

namespace {

// The flag words an instruction stores, exactly: a saved machine state carries them as they are.
struct flag_words_case {
    const char* what;
    uint16_t opcode;  // D1 source, D0 destination
    uint32_t d0, d1;
    uint32_t x_before, not_z_before;
    uint32_t x, n, not_z, v, c;
};

void PrintTo(const flag_words_case& c, std::ostream* os)
{
    *os << c.what;
}

class FlagWords : public testing::TestWithParam<flag_words_case> {};

}  // namespace

TEST_P(FlagWords, AreTheRuleFormulas)
{
    const flag_words_case& f = GetParam();
    test_bus cpu;
    cpu.start(0x1000, {f.opcode});
    cpu.reg_da[0] = f.d0;
    cpu.reg_da[1] = f.d1;
    cpu.flag_x = f.x_before;
    cpu.flag_not_z = f.not_z_before;
    cpu.execute(0);
    EXPECT_EQ(cpu.flag_x, f.x);
    EXPECT_EQ(cpu.flag_n, f.n);
    EXPECT_EQ(cpu.flag_not_z, f.not_z);
    EXPECT_EQ(cpu.flag_v, f.v);
    EXPECT_EQ(cpu.flag_c, f.c);
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, FlagWords,
    testing::Values(
        // Byte and word words keep the whole uncut result; longs take the carry formula.
        flag_words_case{"add_b", 0xD001, 0x80, 0x80, 0, 1, 0x100, 0x100, 0, 0x180, 0x100},
        flag_words_case{"sub_w", 0x9041, 0x8000, 1, 0, 1, 0x7F, 0x7F, 0x7FFF, 0x80, 0x7F},
        flag_words_case{"add_l", 0xD081, 0xFFFFFFFF, 1, 0, 1, 0x1FF, 0, 0, 0, 0x1FF},
        flag_words_case{"neg_l", 0x4480, 1, 0, 0, 1, 0x1FF, 0xFF, 0xFFFFFFFF, 0, 0x1FF},
        flag_words_case{"cmp_b_keeps_x", 0xB001, 0, 1, 0x1234, 1, 0x1234, 0xFFFFFFFF, 0xFF, 1, 0xFFFFFFFF},
        flag_words_case{"subx_w_ors_z", 0x9141, 0, 0, 0x100, 0x40000, 0xFFFFFF, 0xFFFFFF, 0x4FFFF, 0,
                        0xFFFFFF},
        flag_words_case{"tst_w", 0x4A40, 0xFFFF8000, 0, 0x1234, 0, 0x1234, 0x80, 0x8000, 0, 0}));
