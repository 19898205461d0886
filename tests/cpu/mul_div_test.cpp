// MULU.W, MULS.W, DIVU.W and DIVS.W against the host's 64-bit arithmetic, overflow, the
// zero-divide trap, and the records of the multiply and divide family.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "family_checks.h"
#include "opcode_table.h"
#include "single_instruction.h"

INSTANTIATE_TEST_SUITE_P(MulDiv, FamilyRecords,
                         testing::Values(family_classes{"mul_div", {{0xF1F8, 24}, {0xF1FF, 20}, {0xFFF8, 12}, {0xFFFF, 10}}}),
                         family_test_name<family_classes>);
INSTANTIATE_TEST_SUITE_P(MulDiv, FamilyChecksums, testing::Values(family_checksums{"mul_div", 0x44194e332009d25b, 0x43c318ab107aa88f}),
                         family_test_name<family_checksums>);

namespace {

constexpr uint16_t mulu_d1_d0 = 0xC0C1, muls_d1_d0 = 0xC1C1, divu_d1_d0 = 0x80C1, divs_d1_d0 = 0x81C1;

// Operands: the edges of both sizes and a fixed pseudo-random spread.
std::vector<uint32_t> operands()
{
    std::vector<uint32_t> v = {0,          1,          2,          7,          0x7FFF,     0x8000,     0x8001,
                               0xFFFF,     0x10000,    0x12345,    0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFF8000,
                               0xFFFF7FFF, 0xFFFFFFFF, 0xFFFFFFF9, 0x00010000, 0x0000FFFF, 0x7FFF8000};
    uint32_t x = 0x2545F491;
    for (int i = 0; i < 60; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        v.push_back(i % 3 == 0 ? x & 0xFFFF : x);  // small dividends too, so that most divisions fit
    }
    return v;
}

uint32_t nz_flags(uint32_t value, int sign_bit)
{
    return (value >> sign_bit & 1 ? ccr_n : 0) | (value == 0 ? ccr_z : 0);
}

}  // namespace

// The 32-bit product of the low words, whatever the high word of Dn; N and Z from it, V and C
// clear, X kept; always 54 cycles.
TEST(MulDiv, MultiplyAgreesWithTheHost)
{
    single_instruction mulu({mulu_d1_d0});
    single_instruction muls({muls_d1_d0});
    for (uint32_t dn : operands()) {
        for (uint32_t src : operands()) {
            const int64_t unsigned_product = int64_t(dn & 0xFFFF) * int64_t(src & 0xFFFF);
            const int64_t signed_product = int64_t(int16_t(dn)) * int64_t(int16_t(src));
            for (auto [cpu, product] : {std::pair{&mulu, unsigned_product}, std::pair{&muls, signed_product}}) {
                cpu->d(0) = dn;
                cpu->d(1) = src;
                cpu->set_ccr(ccr_x | ccr_v | ccr_c);
                ASSERT_EQ(cpu->run(), 54);
                const uint32_t expected = uint32_t(product);
                ASSERT_EQ(cpu->d(0), expected) << std::hex << dn << " " << src;
                ASSERT_EQ(cpu->ccr(), ccr_x | nz_flags(expected, 31)) << std::hex << dn << " " << src;
            }
        }
    }
}

// Dn = remainder << 16 | quotient with the quotient truncated toward zero; a quotient beyond 16
// bits sets V, clears C and leaves Dn, N, Z and X alone. The table cost stands in every case.
TEST(MulDiv, DivideAgreesWithTheHost)
{
    single_instruction divu({divu_d1_d0});
    single_instruction divs({divs_d1_d0});
    for (uint32_t dn : operands()) {
        for (uint32_t src : operands()) {
            if ((src & 0xFFFF) == 0)
                continue;
            for (bool is_signed : {false, true}) {
                single_instruction& cpu = is_signed ? divs : divu;
                const int64_t dividend = is_signed ? int64_t(int32_t(dn)) : int64_t(dn);
                const int64_t divisor = is_signed ? int64_t(int16_t(src)) : int64_t(src & 0xFFFF);
                const int64_t quotient = dividend / divisor, remainder = dividend % divisor;
                const bool overflow = is_signed ? quotient < -32768 || quotient > 32767 : quotient > 0xFFFF;
                for (uint32_t before : {ccr_x | ccr_n | ccr_c, ccr_z | ccr_v}) {
                    cpu.d(0) = dn;
                    cpu.d(1) = src;
                    cpu.set_ccr(before);
                    ASSERT_EQ(cpu.run(), is_signed ? 158 : 140);
                    if (overflow) {
                        ASSERT_EQ(cpu.d(0), dn) << std::hex << dn << " / " << src;
                        ASSERT_EQ(cpu.ccr(), (before & (ccr_x | ccr_n | ccr_z)) | ccr_v) << std::hex << dn << " " << src;
                        continue;
                    }
                    const uint32_t q = uint32_t(quotient) & 0xFFFF;
                    ASSERT_EQ(cpu.d(0), uint32_t(remainder) << 16 | q) << std::hex << dn << " / " << src;
                    ASSERT_EQ(cpu.ccr(), (before & ccr_x) | nz_flags(q, 15)) << std::hex << dn << " / " << src;
                }
            }
        }
    }
}

struct arithmetic_row {
    const char* what;
    uint16_t opcode;  // source D1, destination D0
    uint32_t d0, d1;
    uint32_t result, ccr_after;  // from a CCR of 0
};

void PrintTo(const arithmetic_row& r, std::ostream* os)
{
    *os << r.what;
}

class MulDivRows : public testing::TestWithParam<arithmetic_row> {};

TEST_P(MulDivRows, ResultAndFlags)
{
    const arithmetic_row& r = GetParam();
    single_instruction c({r.opcode});
    c.d(0) = r.d0;
    c.d(1) = r.d1;
    c.run();
    EXPECT_EQ(c.d(0), r.result);
    EXPECT_EQ(c.ccr(), r.ccr_after);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MulDivRows,
    testing::Values(arithmetic_row{"mulu_ffff_ffff", mulu_d1_d0, 0xFFFF, 0xFFFF, 0xFFFE0001, ccr_n},
                    arithmetic_row{"muls_8000_8000", muls_d1_d0, 0x8000, 0x8000, 0x40000000, 0},
                    arithmetic_row{"muls_ignores_high_words", muls_d1_d0, 0x1234FFFF, 0x56780002, 0xFFFFFFFE, ccr_n},
                    arithmetic_row{"divu_overflow", divu_d1_d0, 0x00010000, 1, 0x00010000, ccr_v},
                    arithmetic_row{"divs_minus7_by_2", divs_d1_d0, 0xFFFFFFF9, 2, 0xFFFFFFFD, ccr_n},
                    arithmetic_row{"divs_min_by_minus1", divs_d1_d0, 0x80000000, 0xFFFF, 0x80000000, ccr_v},
                    arithmetic_row{"divs_minus32768_by_1", divs_d1_d0, 0xFFFF8000, 1, 0x00008000, ccr_n},
                    arithmetic_row{"divs_32768_by_1", divs_d1_d0, 0x00008000, 1, 0x00008000, ccr_v},
                    arithmetic_row{"divu_zero_quotient", divu_d1_d0, 5, 7, 0x00050000, ccr_z}),
    [](const testing::TestParamInfo<arithmetic_row>& info) { return std::string(info.param.what); });

// A zero divisor: the source has been read (A0 stepped), C cleared, Dn and the other flags kept,
// then the trap to vector 5 with the next instruction's address, for the table cost plus 38.
TEST(MulDiv, ZeroDivisorTrapsAfterReadingTheSource)
{
    single_instruction c({0x80D8});  // DIVU (A0)+,D0
    c.a(0) = 0x3000;
    c.d(0) = 0x12345678;
    c.set_ccr(ccr_x | ccr_n | ccr_z | ccr_v | ccr_c);
    EXPECT_EQ(c.run(), 144 + 38);
    EXPECT_EQ(c.a(0), 0x3002u);
    EXPECT_EQ(c.d(0), 0x12345678u);
    expect_trap_frame(c, 5, program_start + 2, 0x2700 | ccr_x | ccr_n | ccr_z | ccr_v);

    single_instruction s({0x81FC, 0x0000});  // DIVS #0,D0
    EXPECT_EQ(s.run(), 162 + 38);
    expect_trap_frame(s, 5, program_start + 4, 0x2700);
}

TEST(MulDiv, LongFormsAreIllegalBeforeTheirWordsOnThe68000And68010)
{
    for (uint32_t model : {M68000, M68010})
        for (uint16_t opcode : {0x4C01, 0x4C10, 0x4C3C, 0x4C3B, 0x4C41, 0x4C58, 0x4C7C, 0x4C79})
            expect_illegal_before_operands(opcode, model);
}

// The three columns of the register forms, and a long form that the 68000 and 68010 lack.
TEST(MulDiv, CycleColumns)
{
    const opcode_tables& t = shared_opcode_tables();
    const struct {
        uint16_t opcode;
        uint8_t m68000, m68010, m68020;
    } rows[] = {{mulu_d1_d0, 54, 30, 27}, {muls_d1_d0, 54, 32, 27}, {divu_d1_d0, 140, 108, 44},
                {divs_d1_d0, 158, 122, 56}, {0x4C01, 0, 0, 43}};
    for (const auto& r : rows) {
        EXPECT_EQ(t.cycles[0][r.opcode], r.m68000) << std::hex << r.opcode;
        EXPECT_EQ(t.cycles[1][r.opcode], r.m68010) << std::hex << r.opcode;
        EXPECT_EQ(t.cycles[2][r.opcode], r.m68020) << std::hex << r.opcode;
    }
}
