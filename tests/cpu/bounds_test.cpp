// CHK, CHK.L, CHK2 and CMP2: the traps, their frames and costs, the flags they write and keep.
#include <gtest/gtest.h>

#include "single_instruction.h"
#include "trap_frame_68020.h"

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

INSTANTIATE_TEST_SUITE_P(
    Rows, Chk,
    testing::Values(chk_row{"negative", 0xFFFF, 0x7FFF, true, true},
                    chk_row{"negative_whatever_the_bound", 0x8000, 0x8000, true, true},
                    chk_row{"at_the_bound", 5, 5, false, false},
                    chk_row{"above_the_bound", 5, 4, true, false}, chk_row{"zero", 0, 0, false, false},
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

class ChkLong : public testing::TestWithParam<chk_row> {};

// CHK.L on the 68020 models: all 32 bits of Dn and of the bound, signed. It costs the model's own
// cost of the opcode and a trap adds 40; the frame is of format 2.
TEST_P(ChkLong, TrapsOutsideZeroToTheBound)
{
    const chk_row& r = GetParam();
    for (uint32_t model : {M68EC020, M68020}) {
        single_instruction c({0x4101}, model);  // CHK.L D1,D0
        c.d(0) = r.value;
        c.d(1) = r.bound;
        c.set_ccr(ccr_x | ccr_z | ccr_v | ccr_c | (r.negative ? 0 : ccr_n));
        if (!r.traps) {
            EXPECT_EQ(c.run(), own_cost(0x4101));
            EXPECT_EQ(c.reg_pc, program_start + 2);
            EXPECT_EQ(c.ccr(), ccr_x | ccr_z | ccr_v | ccr_c | ccr_n);
            continue;
        }
        EXPECT_EQ(c.run(), own_cost(0x4101) + 40);
        const uint32_t after = ccr_x | ccr_z | ccr_v | ccr_c | (r.negative ? ccr_n : 0);
        expect_trap_frame_68020(c, 6, program_start + 2, 0x2700 | after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChkLong,
    testing::Values(chk_row{"negative", 0x80000000, 0x7FFFFFFF, true, true},
                    chk_row{"at_the_bound", 0x12345678, 0x12345678, false, false},
                    chk_row{"high_word_counts", 0x00010000, 0x0000FFFF, true, false},
                    chk_row{"low_word_negative_is_not", 0x0000FFFF, 0x00010000, false, false},
                    chk_row{"zero_above_a_negative_bound", 0, 0xFFFFFFFF, true, false}),
    [](const testing::TestParamInfo<chk_row>& info) { return std::string(info.param.what); });

struct chk2_row {
    const char* what;
    int bytes;
    int reg;  // 3 for D3, 11 for A3
    uint32_t value, lower, upper;
    bool c, z;
};

void PrintTo(const chk2_row& r, std::ostream* os)
{
    *os << r.what;
}

class Chk2Cmp2 : public testing::TestWithParam<chk2_row> {};

// CMP2 and CHK2 <bounds at 0x3000 (xxx).W>,Rn: C when Rn lies outside the pair, Z when it equals
// a bound, N, V and X kept; CHK2 alone traps when C is set, with the new flags in the stacked SR.
TEST_P(Chk2Cmp2, FlagsAndTrap)
{
    const chk2_row& r = GetParam();
    const uint16_t opcode = uint16_t(0x00F8 | (r.bytes == 1 ? 0 : r.bytes == 2 ? 0x200 : 0x400));
    for (bool chk2 : {false, true}) {
        for (uint32_t before : {0u, ccr_x | ccr_n | ccr_z | ccr_v | ccr_c}) {
            single_instruction c({opcode, uint16_t(r.reg << 12 | (chk2 ? 0x800 : 0)), 0x3000}, M68020);
            c.reg_da[r.reg] = r.value;
            if (r.bytes == 1) {
                c.poke8(0x3000, r.lower);
                c.poke8(0x3001, r.upper);
            } else if (r.bytes == 2) {
                c.poke16(0x3000, r.lower);
                c.poke16(0x3002, r.upper);
            } else {
                c.poke32(0x3000, r.lower);
                c.poke32(0x3004, r.upper);
            }
            c.set_ccr(before);
            const bool traps = chk2 && r.c;
            EXPECT_EQ(c.run(), own_cost(opcode) + (traps ? 40 : 0));
            const uint32_t after = (before & (ccr_x | ccr_n | ccr_v)) | (r.c ? ccr_c : 0) | (r.z ? ccr_z : 0);
            EXPECT_EQ(c.ccr(), after);
            if (traps)
                expect_trap_frame_68020(c, 6, program_start + 6, 0x2700 | after);
            else
                EXPECT_EQ(c.reg_pc, program_start + 6);
            EXPECT_EQ(c.reg_da[r.reg], r.value);
        }
    }
}

constexpr int d3 = 3, a3 = 11;

INSTANTIATE_TEST_SUITE_P(
    Rows, Chk2Cmp2,
    testing::Values(
        // Longs: an unsigned range check.
        chk2_row{"long_inside", 4, a3, 0x2000, 0x1000, 0x3000, false, false},
        chk2_row{"long_at_the_upper_bound", 4, a3, 0x3000, 0x1000, 0x3000, false, true},
        chk2_row{"long_at_the_lower_bound", 4, a3, 0x1000, 0x1000, 0x3000, false, true},
        chk2_row{"long_below", 4, a3, 0x0FFF, 0x1000, 0x3000, true, false},
        chk2_row{"long_above", 4, d3, 0x3001, 0x1000, 0x3000, true, false},
        chk2_row{"long_lower_above_upper_puts_all_out", 4, d3, 0, 0xFFFFFFF0, 0x10, true, false},
        chk2_row{"long_out_though_equal_to_a_bound", 4, d3, 0x10, 0xFFFFFFF0, 0x10, true, true},
        // A data register: its low byte or word alone, unsigned, against the bounds as they are.
        chk2_row{"byte_dn_low_byte_only", 1, d3, 0xFFFFFF80, 0x10, 0xF0, false, false},
        chk2_row{"byte_dn_at_the_upper_bound", 1, d3, 0x123456F0, 0x10, 0xF0, false, true},
        chk2_row{"byte_dn_above", 1, d3, 0x000000F1, 0x10, 0xF0, true, false},
        chk2_row{"word_dn_top_half_inside", 2, d3, 0x00009000, 0x8000, 0xFFFF, false, false},
        chk2_row{"word_dn_below", 2, d3, 0xFFFF7FFF, 0x8000, 0xFFFF, true, false},
        chk2_row{"word_dn_lower_above_upper_puts_all_out", 2, d3, 0, 0xFFF0, 0x0010, true, false},
        // An address register: all 32 bits, against the bounds sign-extended.
        chk2_row{"word_an_sign_extended_bounds", 2, a3, 0xFFFF9000, 0x8000, 0xFFFF, false, false},
        chk2_row{"word_an_at_the_extended_lower_bound", 2, a3, 0xFFFF8000, 0x8000, 0xFFFF, false, true},
        chk2_row{"word_an_whole_register", 2, a3, 0x00009000, 0x8000, 0xFFFF, true, false},
        chk2_row{"byte_an_inside", 1, a3, 0x50, 0x10, 0x7F, false, false},
        chk2_row{"byte_an_whole_register", 1, a3, 0x150, 0x10, 0x7F, true, false}),
    [](const testing::TestParamInfo<chk2_row>& info) { return std::string(info.param.what); });

// The extension word comes first, then the address's words; the lower bound is read at the
// address and the upper one operand further on, in program space after a PC-relative address.
TEST(Bounds, Chk2ReadsBothBoundsInOrder)
{
    single_instruction word({0x02FA, 0x8800, 0x0010}, M68020);  // CHK2.W (16,PC),A0
    word.a(0) = 0x5;
    word.poke16(program_start + 0x14, 0x0001);
    word.poke16(program_start + 0x16, 0x0009);
    EXPECT_EQ(word.run(), own_cost(0x02FA));
    auto a = word.accesses();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[1], (bus_event{bus_op::read16, program_start + 2, 6, 0x8800}));
    EXPECT_EQ(a[2], (bus_event{bus_op::read16, program_start + 4, 6, 0x0010}));
    EXPECT_EQ(a[3], (bus_event{bus_op::read16, program_start + 0x14, 6, 0x0001}));
    EXPECT_EQ(a[4], (bus_event{bus_op::read16, program_start + 0x16, 6, 0x0009}));

    single_instruction longs({0x04D0, 0x3000}, M68020);  // CMP2.L (A0),D3
    longs.a(0) = 0x3000;
    longs.run();
    a = longs.accesses();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[2].address, 0x3000u);
    EXPECT_EQ(a[3].address, 0x3004u);
    EXPECT_EQ(a[3].fc, 5u);
}

// A full-format index word follows the extension word and charges its own cycles.
TEST(Bounds, Chk2WithAFullFormatIndex)
{
    // CMP2.B (0x10000,A0,D0.W),D3
    single_instruction c({0x00F0, 0x3000, 0x0130, 0x0001, 0x0000}, M68020);
    c.a(0) = 0x2000;
    c.d(0) = 0xFFFF0010;
    c.d(3) = 0x15;
    c.poke8(0x12010, 0x10);
    c.poke8(0x12011, 0x20);
    EXPECT_EQ(c.run(), own_cost(0x00F0) + 6);
    EXPECT_EQ(c.reg_pc, program_start + 10);
    EXPECT_EQ(c.ccr(), 0u);
}
