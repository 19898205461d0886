// CHK: the trap, its frame and cost, the flags it writes and keeps; and the records of the
// bounds family.
#include <gtest/gtest.h>

#include "family_checks.h"
#include "single_instruction.h"

INSTANTIATE_TEST_SUITE_P(Bounds, FamilyRecords,
                         testing::Values(family_classes{"bounds", {{0xF1F8, 12}, {0xF1FF, 10}, {0xFFF8, 9}, {0xFFFF, 12}}}),
                         family_test_name<family_classes>);
INSTANTIATE_TEST_SUITE_P(Bounds, FamilyChecksums, testing::Values(family_checksums{"bounds", 0xece50384429e9311, 0x4701ca4155832ae3}),
                         family_test_name<family_checksums>);

struct chk_row {
    const char* what;
    uint32_t value, bound;  // D0 and D1 of CHK D1,D0
    bool traps;
    bool negative;  // N as the trap leaves it
};

void PrintTo(const chk_row& r, std::ostream* os)
{
    *os << r.what;
}

class Chk : public testing::TestWithParam<chk_row> {};

// Every flag starts clear and then set: a CHK that does not trap changes none, one that traps
// writes N alone and stacks the SR that holds it.
TEST_P(Chk, TrapsOutsideZeroToTheBound)
{
    const chk_row& r = GetParam();
    for (uint32_t before : {0u, ccr_x | ccr_n | ccr_z | ccr_v | ccr_c}) {
        single_instruction c({0x4181});  // CHK D1,D0
        c.d(0) = r.value;
        c.d(1) = r.bound;
        c.set_ccr(before);
        if (!r.traps) {
            EXPECT_EQ(c.run(), 10);
            EXPECT_EQ(c.reg_pc, program_start + 2);
            EXPECT_EQ(c.ccr(), before);
            continue;
        }
        EXPECT_EQ(c.run(), 10 + 40);
        const uint32_t after = (before & ~ccr_n) | (r.negative ? ccr_n : 0);
        expect_trap_frame(c, 6, program_start + 2, 0x2700 | after);
        EXPECT_EQ(c.ccr(), after);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Chk,
                         testing::Values(chk_row{"negative", 0xFFFF, 0x7FFF, true, true},
                                         chk_row{"negative_whatever_the_bound", 0x8000, 0x8000, true, true},
                                         chk_row{"at_the_bound", 5, 5, false, false},
                                         chk_row{"above_the_bound", 5, 4, true, false},
                                         chk_row{"zero", 0, 0, false, false},
                                         chk_row{"zero_above_a_negative_bound", 0, 0xFFFE, true, false},
                                         chk_row{"high_word_ignored", 0xFFFF0003, 0x12340003, false, false},
                                         chk_row{"high_word_of_bound_ignored", 0x00010000, 0xFFFF0000, false, false}),
                         [](const testing::TestParamInfo<chk_row>& info) { return std::string(info.param.what); });

// The bound is read, and (An)+ stepped, whatever the register holds; the stacked PC follows the
// extension words.
TEST(Bounds, ChkReadsItsBoundBeforeTesting)
{
    single_instruction c({0x4198});  // CHK (A0)+,D0
    c.a(0) = 0x3000;
    c.d(0) = 0x8000;
    EXPECT_EQ(c.run(), 14 + 40);
    EXPECT_EQ(c.a(0), 0x3002u);
    EXPECT_EQ(c.count(bus_op::read16), 2);  // the opcode and the bound

    single_instruction imm({0x41BC, 0x0010});  // CHK #16,D0
    imm.d(0) = 17;
    EXPECT_EQ(imm.run(), 14 + 40);
    expect_trap_frame(imm, 6, program_start + 4, 0x2700);
}

TEST(Bounds, ChkLongChk2AndCmp2AreIllegalBeforeTheirWordsOnThe68000And68010)
{
    for (uint32_t model : {M68000, M68010})
        for (uint16_t opcode : {0x4101, 0x4110, 0x413C, 0x00D0, 0x00FB, 0x02E8, 0x02F9, 0x04F0, 0x04FA})
            expect_illegal_before_operands(opcode, model);
}
