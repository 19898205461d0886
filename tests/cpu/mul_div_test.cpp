// MULU, MULS, DIVU and DIVS, word and long forms, against the host's arithmetic; overflow, the
// and the zero-divide trap.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "opcode_table.h"
#include "single_instruction.h"
#include "trap_frame_68020.h"

namespace {

constexpr uint16_t mulu_d1_d0 = 0xC0C1, muls_d1_d0 = 0xC1C1, divu_d1_d0 = 0x80C1, divs_d1_d0 = 0x81C1;

// Operands: the edges of both sizes and a fixed pseudo-random spread.
std::vector<uint32_t> operands()
{
    std::vector<uint32_t> v = {0,          1,          2,          7,          0x7FFF,
                               0x8000,     0x8001,     0xFFFF,     0x10000,    0x12345,
                               0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFF8000, 0xFFFF7FFF,
                               0xFFFFFFFF, 0xFFFFFFF9, 0x00010000, 0x0000FFFF, 0x7FFF8000};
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
            for (auto [cpu, product] :
                 {std::pair{&mulu, unsigned_product}, std::pair{&muls, signed_product}}) {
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
            if ((src & 0xFFFF) == 0) continue;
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
                        ASSERT_EQ(cpu.ccr(), (before & (ccr_x | ccr_n | ccr_z)) | ccr_v)
                            << std::hex << dn << " " << src;
                        continue;
                    }
                    const uint32_t q = uint32_t(quotient) & 0xFFFF;
                    ASSERT_EQ(cpu.d(0), uint32_t(remainder) << 16 | q) << std::hex << dn << " / " << src;
                    ASSERT_EQ(cpu.ccr(), (before & ccr_x) | nz_flags(q, 15))
                        << std::hex << dn << " / " << src;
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
                    arithmetic_row{"muls_ignores_high_words", muls_d1_d0, 0x1234FFFF, 0x56780002, 0xFFFFFFFE,
                                   ccr_n},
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

// The three columns of the register forms, and a long form that the 68000 and 68010 lack.
TEST(MulDiv, CycleColumns)
{
    const opcode_tables& t = shared_opcode_tables();
    const struct {
        uint16_t opcode;
        uint8_t m68000, m68010, m68020;
    } rows[] = {{mulu_d1_d0, 54, 30, 27},
                {muls_d1_d0, 54, 32, 27},
                {divu_d1_d0, 140, 108, 44},
                {divs_d1_d0, 158, 122, 56},
                {0x4C01, 0, 0, 43}};
    for (const auto& r : rows) {
        EXPECT_EQ(t.cycles[0][r.opcode], r.m68000) << std::hex << r.opcode;
        EXPECT_EQ(t.cycles[1][r.opcode], r.m68010) << std::hex << r.opcode;
        EXPECT_EQ(t.cycles[2][r.opcode], r.m68020) << std::hex << r.opcode;
    }
}

namespace {

// The long forms with the source D1: MULx.L D1,D0 or D1,D2:D0; DIVx.L D1,D0, D1,D2:D0.
constexpr uint16_t mull_d1 = 0x4C01, divl_d1 = 0x4C41;
// Extension words: bit 11 signed, bit 10 the 64-bit form; Dl/Dq = D0 and Dh/Dr = D2.
constexpr uint16_t ext_signed = 0x0800, ext_wide = 0x0400, ext_d0_d2 = 0x0002;

}  // namespace

// MULS.L and MULU.L, 32-bit and 64-bit products, against the host: the 64-bit form writes D2:D0
// (N and Z from all 64 bits), the 32-bit form writes D0 alone and sets V when the product does
// not fit 32 bits; C is cleared and X kept.
TEST(MulDiv, LongMultiplyAgreesWithTheHost)
{
    for (bool is_signed : {false, true}) {
        for (bool wide : {false, true}) {
            const uint16_t ext = uint16_t((is_signed ? ext_signed : 0) | (wide ? ext_wide : 0) | ext_d0_d2);
            single_instruction c({mull_d1, ext}, M68020);
            for (uint32_t dl : operands()) {
                for (uint32_t src : operands()) {
                    const int64_t product =
                        is_signed ? int64_t(int32_t(dl)) * int32_t(src) : int64_t(uint64_t(dl) * src);
                    const uint32_t low = uint32_t(product), high = uint32_t(uint64_t(product) >> 32);
                    c.d(0) = dl;
                    c.d(1) = src;
                    c.d(2) = 0xDEADBEEF;
                    c.set_ccr(ccr_x | ccr_v | ccr_c);
                    ASSERT_EQ(c.run(), own_cost(mull_d1));
                    ASSERT_EQ(c.d(0), low) << std::hex << dl << " * " << src;
                    if (wide) {
                        ASSERT_EQ(c.d(2), high) << std::hex << dl << " * " << src;
                        ASSERT_EQ(c.ccr(), ccr_x | (high >> 31 ? ccr_n : 0) | (product == 0 ? ccr_z : 0));
                        continue;
                    }
                    const bool fits = is_signed ? product == int32_t(low) : high == 0;
                    ASSERT_EQ(c.d(2), 0xDEADBEEFu);
                    ASSERT_EQ(c.ccr(), ccr_x | nz_flags(low, 31) | (fits ? 0 : ccr_v))
                        << std::hex << dl << " * " << src;
                }
            }
        }
    }
}

// DIVS.L and DIVU.L against the host's 128-bit arithmetic: 32-bit dividends (D0, remainder to
// D2) and 64-bit ones (D2:D0). The quotient goes to D0 truncated toward zero, the remainder to
// D2 with the dividend's sign; a quotient that does not fit 32 bits sets V, clears C and leaves
// the registers, N, Z and X alone.
TEST(MulDiv, LongDivideAgreesWithTheHost)
{
    for (bool is_signed : {false, true}) {
        for (bool wide : {false, true}) {
            const uint16_t ext = uint16_t((is_signed ? ext_signed : 0) | (wide ? ext_wide : 0) | ext_d0_d2);
            single_instruction c({divl_d1, ext}, M68020);
            for (uint32_t src : operands()) {
                if (src == 0) continue;
                // High halves that leave most quotients in range, and some that do not.
                const uint32_t highs[] = {0,          1,          0x7FFF,   0xFFFFFFFF, 0xFFFFFFFE,
                                          0x7FFFFFFF, 0x80000000, src >> 1, src - 1,    ~(src >> 1)};
                for (uint32_t high : wide ? std::vector<uint32_t>(std::begin(highs), std::end(highs))
                                          : std::vector<uint32_t>{0x5555AAAA}) {
                    for (uint32_t low : operands()) {
                        __int128 dividend, divisor;
                        if (wide)
                            dividend = is_signed ? __int128(int64_t(uint64_t(high) << 32 | low))
                                                 : __int128(uint64_t(high) << 32 | low);
                        else
                            dividend = is_signed ? __int128(int32_t(low)) : __int128(low);
                        divisor = is_signed ? __int128(int32_t(src)) : __int128(src);
                        const __int128 quotient = dividend / divisor, remainder = dividend % divisor;
                        const bool overflow =
                            is_signed ? quotient < INT32_MIN || quotient > INT32_MAX : quotient > UINT32_MAX;
                        for (uint32_t before : {ccr_x | ccr_n | ccr_c, ccr_z | ccr_v}) {
                            c.d(0) = low;
                            c.d(1) = src;
                            c.d(2) = high;
                            c.set_ccr(before);
                            ASSERT_EQ(c.run(), own_cost(divl_d1));
                            if (overflow) {
                                ASSERT_EQ(c.d(0), low);
                                ASSERT_EQ(c.d(2), high);
                                ASSERT_EQ(c.ccr(), (before & (ccr_x | ccr_n | ccr_z)) | ccr_v)
                                    << std::hex << high << ":" << low << " / " << src;
                                continue;
                            }
                            const uint32_t q = uint32_t(quotient);
                            ASSERT_EQ(c.d(0), q) << std::hex << high << ":" << low << " / " << src;
                            ASSERT_EQ(c.d(2), uint32_t(remainder))
                                << std::hex << high << ":" << low << " / " << src;
                            ASSERT_EQ(c.ccr(), (before & ccr_x) | nz_flags(q, 31));
                        }
                    }
                }
            }
        }
    }
}

struct long_row {
    const char* what;
    uint16_t opcode, ext;
    uint32_t d0, d1, d2;               // before: D1 is the source
    uint32_t d0_after, d2_after, ccr;  // from a CCR of 0
};

void PrintTo(const long_row& r, std::ostream* os)
{
    *os << r.what;
}

class MulDivLongRows : public testing::TestWithParam<long_row> {};

TEST_P(MulDivLongRows, ResultAndFlags)
{
    const long_row& r = GetParam();
    for (uint32_t model : {M68EC020, M68020}) {
        single_instruction c({r.opcode, r.ext}, model);
        c.d(0) = r.d0;
        c.d(1) = r.d1;
        c.d(2) = r.d2;
        c.run();
        EXPECT_EQ(c.d(0), r.d0_after);
        EXPECT_EQ(c.d(2), r.d2_after);
        EXPECT_EQ(c.ccr(), r.ccr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MulDivLongRows,
    testing::Values(
        // Dh = Dl = D0: the low half stays; N and Z come from all 64 bits.
        long_row{"muls_l_64_into_one_register", mull_d1, 0x0C00, 0x10000, 0x10000, 7, 0, 7, 0},
        long_row{"muls_l_32_overflow", mull_d1, 0x0800, 0x10000, 0x8000, 7, 0x80000000, 7, ccr_n | ccr_v},
        long_row{"mulu_l_32_fits", mull_d1, 0x0000, 0x10000, 0x8000, 7, 0x80000000, 7, ccr_n},
        long_row{"muls_l_64_negative", mull_d1, 0x0C02, 0xFFFFFFFF, 2, 7, 0xFFFFFFFE, 0xFFFFFFFF, ccr_n},
        long_row{"divs_l_64_most_negative_quotient", divl_d1, 0x0C02, 0x80000000, 0xFFFFFFFF, 0, 0x80000000,
                 0, ccr_n},
        long_row{"divs_l_64_two_to_32_by_minus_2", divl_d1, 0x0C02, 0, 0xFFFFFFFE, 1, 0x80000000, 0, ccr_n},
        long_row{"divs_l_64_positive_overflow", divl_d1, 0x0C02, 0x80000000, 1, 0, 0x80000000, 0, ccr_v},
        long_row{"divs_l_32_min_by_minus_1", divl_d1, 0x0802, 0x80000000, 0xFFFFFFFF, 7, 0x80000000, 7,
                 ccr_v},
        long_row{"divu_l_64_high_half_equal_to_divisor", divl_d1, 0x0402, 0, 5, 5, 0, 5, ccr_v},
        long_row{"divs_l_remainder_has_the_dividends_sign", divl_d1, 0x0802, 0xFFFFFFF9, 2, 0, 0xFFFFFFFD,
                 0xFFFFFFFF, ccr_n},
        long_row{"divs_l_dr_equal_to_dq_keeps_the_quotient", divl_d1, 0x0800, 7, 2, 9, 3, 9, 0},
        long_row{"divu_l_zero_quotient", divl_d1, 0x0002, 3, 7, 9, 0, 3, ccr_z}),
    [](const testing::TestParamInfo<long_row>& info) { return std::string(info.param.what); });

// A zero divisor of a long divide: the source has been read (A0 stepped by 4), C cleared, the
// registers and the other flags kept; the trap stacks a format 2 frame and adds 38 cycles to the
// instruction's own.
TEST(MulDiv, LongZeroDivisorTrapsAfterReadingTheSource)
{
    single_instruction c({0x4C58, 0x0C02}, M68020);  // DIVS.L (A0)+,D2:D0
    c.a(0) = 0x3000;
    c.d(0) = 0x12345678;
    c.d(2) = 0x9ABCDEF0;
    c.set_ccr(ccr_x | ccr_n | ccr_z | ccr_v | ccr_c);
    EXPECT_EQ(c.run(), own_cost(0x4C58) + 38);
    EXPECT_EQ(c.a(0), 0x3004u);
    EXPECT_EQ(c.d(0), 0x12345678u);
    EXPECT_EQ(c.d(2), 0x9ABCDEF0u);
    expect_trap_frame_68020(c, 5, program_start + 4, 0x2700 | ccr_x | ccr_n | ccr_z | ccr_v);

    single_instruction imm({0x4C7C, 0x0000, 0x0000, 0x0000}, M68020);  // DIVU.L #0,D0
    EXPECT_EQ(imm.run(), own_cost(0x4C7C) + 38);
    expect_trap_frame_68020(imm, 5, program_start + 8, 0x2700);
}

// The extension word comes before the source's own words.
TEST(MulDiv, LongFormWordsInOrder)
{
    single_instruction c({0x4C28, 0x0000, 0x0010}, M68020);  // MULU.L (16,A0),D0
    c.a(0) = 0x3000;
    c.d(0) = 3;
    c.poke32(0x3010, 5);
    c.run();
    EXPECT_EQ(c.d(0), 15u);
    EXPECT_EQ(c.reg_pc, program_start + 6);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[1], (bus_event{bus_op::read16, program_start + 2, 6, 0x0000}));
    EXPECT_EQ(a[2], (bus_event{bus_op::read16, program_start + 4, 6, 0x0010}));
    EXPECT_EQ(a[3], (bus_event{bus_op::read32, 0x3010, 5, 5}));
}
