// ABCD, SBCD and NBCD against decimal arithmetic, their fixed results for bytes that are not
// decimal, and their memory forms.
#include <gtest/gtest.h>

#include "single_instruction.h"

namespace {

uint32_t to_bcd(int n)
{
    return uint32_t(n / 10 << 4 | n % 10);
}

}  // namespace

// Every pair of decimal bytes, with X clear and set, and Z set or clear before: the result,
// X and C carry the decimal carry, N is bit 7, Z is only cleared, V and the rest of Dx stay.
TEST(Decimal, AbcdAndSbcdAgreeWithDecimalArithmetic)
{
    single_instruction abcd({0xC101});  // ABCD D1,D0
    single_instruction sbcd({0x8101});  // SBCD D1,D0
    for (int x = 0; x < 2; ++x) {
        for (int dst = 0; dst < 100; ++dst) {
            for (int src = 0; src < 100; ++src) {
                const bool z_before = (dst + src) % 2 == 0;
                const uint32_t before = (x ? ccr_x : 0) | (z_before ? ccr_z : 0) | ccr_v;
                const int sum = dst + src + x, difference = dst - src - x;
                const struct {
                    single_instruction& cpu;
                    int expected;
                    bool carry;
                } cases[] = {{abcd, sum % 100, sum > 99}, {sbcd, (difference + 100) % 100, difference < 0}};
                for (const auto& k : cases) {
                    k.cpu.d(0) = 0xABCDEF00 | to_bcd(dst);
                    k.cpu.d(1) = to_bcd(src);
                    k.cpu.set_ccr(before);
                    ASSERT_EQ(k.cpu.run(), 6);
                    const uint32_t result = to_bcd(k.expected);
                    ASSERT_EQ(k.cpu.d(0), 0xABCDEF00 | result) << dst << " " << src << " " << x;
                    const uint32_t flags = (k.carry ? ccr_x | ccr_c : 0) | (result & 0x80 ? ccr_n : 0) |
                                           (z_before && result == 0 ? ccr_z : 0) | ccr_v;
                    ASSERT_EQ(k.cpu.ccr(), flags) << dst << " " << src << " " << x;
                }
            }
        }
    }
}

TEST(Decimal, NbcdAgreesWithDecimalArithmetic)
{
    single_instruction nbcd({0x4800});  // NBCD D0
    for (int x = 0; x < 2; ++x) {
        for (int value = 0; value < 100; ++value) {
            nbcd.d(0) = 0x12345600 | to_bcd(value);
            nbcd.set_ccr((x ? ccr_x : 0) | ccr_z);
            ASSERT_EQ(nbcd.run(), 6);
            if (value == 0 && x == 0) {
                // No result: nothing stored, X and C cleared, N set, Z kept.
                EXPECT_EQ(nbcd.d(0), 0x12345600u);
                EXPECT_EQ(nbcd.ccr(), ccr_n | ccr_z);
                continue;
            }
            const uint32_t result = to_bcd((200 - value - x) % 100);
            ASSERT_EQ(nbcd.d(0), 0x12345600 | result) << value << " " << x;
            ASSERT_EQ(nbcd.ccr(), ccr_x | ccr_c | (result & 0x80 ? ccr_n : 0) | (result == 0 ? ccr_z : 0))
                << value << " " << x;
        }
    }
}

struct decimal_row {
    const char* what;
    uint16_t opcode;  // on D1 (source) and D0 (destination)
    uint32_t src, dst, ccr_before;
    uint32_t result, ccr_after;
};

void PrintTo(const decimal_row& r, std::ostream* os)
{
    *os << r.what;
}

class DecimalRows : public testing::TestWithParam<decimal_row> {};

TEST_P(DecimalRows, ResultAndFlags)
{
    const decimal_row& r = GetParam();
    single_instruction c({r.opcode});
    c.d(0) = r.dst;
    c.d(1) = r.src;
    c.set_ccr(r.ccr_before);
    c.run();
    EXPECT_EQ(c.d(0) & 0xFF, r.result);
    EXPECT_EQ(c.ccr(), r.ccr_after);
}

constexpr uint16_t abcd_d1_d0 = 0xC101, sbcd_d1_d0 = 0x8101, nbcd_d0 = 0x4800;

INSTANTIATE_TEST_SUITE_P(
    Rows, DecimalRows,
    testing::Values(decimal_row{"abcd_45_38", abcd_d1_d0, 0x38, 0x45, 0, 0x83, ccr_n},
                    decimal_row{"abcd_99_01_keeps_z", abcd_d1_d0, 0x01, 0x99, ccr_z, 0x00,
                                ccr_x | ccr_z | ccr_c},
                    decimal_row{"abcd_99_01_z_clear", abcd_d1_d0, 0x01, 0x99, 0, 0x00, ccr_x | ccr_c},
                    decimal_row{"abcd_99_99_x", abcd_d1_d0, 0x99, 0x99, ccr_x, 0x99, ccr_x | ccr_n | ccr_c},
                    decimal_row{"sbcd_00_01", sbcd_d1_d0, 0x01, 0x00, 0, 0x99, ccr_x | ccr_n | ccr_c},
                    decimal_row{"sbcd_42_42_x", sbcd_d1_d0, 0x42, 0x42, ccr_x, 0x99, ccr_x | ccr_n | ccr_c},
                    decimal_row{"sbcd_42_42", sbcd_d1_d0, 0x42, 0x42, ccr_z | ccr_v, 0x00, ccr_z | ccr_v},
                    decimal_row{"nbcd_00_x", nbcd_d0, 0, 0x00, ccr_x, 0x99, ccr_x | ccr_n | ccr_c},
                    decimal_row{"nbcd_01", nbcd_d0, 0, 0x01, 0, 0x99, ccr_x | ccr_n | ccr_c},
                    decimal_row{"nbcd_50", nbcd_d0, 0, 0x50, 0, 0x50, ccr_x | ccr_c},
                    decimal_row{"nbcd_00_keeps_v", nbcd_d0, 0, 0x00, ccr_v, 0x00, ccr_n | ccr_v},
                    // Bytes that are not decimal take the fixed steps (the chip gives 0x9C with C clear,
                    // 0x6E, 0x8A and 0x90 with C set for the first four).
                    decimal_row{"abcd_69_2d", abcd_d1_d0, 0x2D, 0x69, 0, 0xFC, ccr_x | ccr_n | ccr_c},
                    decimal_row{"sbcd_ff_91", sbcd_d1_d0, 0x91, 0xFF, 0, 0x68, 0},
                    decimal_row{"nbcd_0f_x", nbcd_d0, 0, 0x0F, ccr_x, 0x90, ccr_x | ccr_n | ccr_c},
                    decimal_row{"sbcd_00_0a", sbcd_d1_d0, 0x0A, 0x00, 0, 0x90, ccr_x | ccr_n | ccr_c},
                    decimal_row{"abcd_9a_00", abcd_d1_d0, 0x00, 0x9A, ccr_z, 0x00, ccr_x | ccr_z | ccr_c},
                    decimal_row{"abcd_01_0f", abcd_d1_d0, 0x0F, 0x01, 0, 0x16, 0}),
    [](const testing::TestParamInfo<decimal_row>& info) { return std::string(info.param.what); });

// The flag words hold the values the saved state carries: X and C both 0x100, N the result.
TEST(Decimal, FlagWords)
{
    single_instruction c({abcd_d1_d0});
    c.d(0) = 0x69;
    c.d(1) = 0x2D;
    c.run();
    EXPECT_EQ(c.flag_x, 0x100u);
    EXPECT_EQ(c.flag_c, 0x100u);
    EXPECT_EQ(c.flag_n, 0xFFFFFFFCu);  // 0x9C - 0xA0
}

TEST(Decimal, AbcdThroughA7StepsTwoBytesEach)
{
    single_instruction c({0xCF0F});  // ABCD -(A7),-(A7)
    c.poke8(stack_top - 2, 0x27);
    c.poke8(stack_top - 4, 0x15);
    EXPECT_EQ(c.run(), 18);
    EXPECT_EQ(c.a(7), stack_top - 4);
    EXPECT_EQ(c.peek8(stack_top - 4), 0x42u);
    EXPECT_EQ(c.peek8(stack_top - 2), 0x27u);
}

TEST(Decimal, SbcdWithOneRegisterWritesBelowTheSource)
{
    single_instruction c({0x8108});  // SBCD -(A0),-(A0)
    c.a(0) = 0x3002;
    c.poke8(0x3001, 0x19);
    c.poke8(0x3000, 0x50);
    EXPECT_EQ(c.run(), 18);
    EXPECT_EQ(c.a(0), 0x3000u);
    EXPECT_EQ(c.peek8(0x3000), 0x31u);
    EXPECT_EQ(c.peek8(0x3001), 0x19u);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 4u);  // opcode, source, destination, result
    EXPECT_EQ(a[1], (bus_event{bus_op::read8, 0x3001, 5, 0x19}));
    EXPECT_EQ(a[2], (bus_event{bus_op::read8, 0x3000, 5, 0x50}));
    EXPECT_EQ(a[3], (bus_event{bus_op::write8, 0x3000, 5, 0x31}));
}

// NBCD of memory reads once and writes the same address; a zero with X clear writes nothing.
TEST(Decimal, NbcdInMemory)
{
    single_instruction c({0x481F});  // NBCD (A7)+
    c.poke8(stack_top, 0x25);
    EXPECT_EQ(c.run(), 12);
    EXPECT_EQ(c.a(7), stack_top + 2);
    EXPECT_EQ(c.peek8(stack_top), 0x75u);
    EXPECT_EQ(c.count(bus_op::write8), 1);

    single_instruction zero({0x4839, 0x0000, 0x3000});  // NBCD (xxx).L
    EXPECT_EQ(zero.run(), 20);
    EXPECT_EQ(zero.count(bus_op::read8), 1);
    EXPECT_EQ(zero.count(bus_op::write8), 0);
    EXPECT_EQ(zero.ccr(), ccr_n);
}

struct pack_row {
    const char* what;
    uint16_t opcode;  // source D0, destination D1
    uint16_t adjustment;
    uint32_t d0, d1_before, d1_after;
};

void PrintTo(const pack_row& r, std::ostream* os)
{
    *os << r.what;
}

class PackUnpkRows : public testing::TestWithParam<pack_row> {};

// The register forms on both 68020 models: the result replaces the low byte (PACK) or word
// (UNPK) of D1, and no flag changes.
TEST_P(PackUnpkRows, RegisterForm)
{
    const pack_row& r = GetParam();
    for (uint32_t model : {M68EC020, M68020}) {
        for (uint32_t ccr : {0u, ccr_x | ccr_n | ccr_z | ccr_v | ccr_c}) {
            single_instruction c({r.opcode, r.adjustment}, model);
            c.d(0) = r.d0;
            c.d(1) = r.d1_before;
            c.set_ccr(ccr);
            c.run();
            EXPECT_EQ(c.d(1), r.d1_after);
            EXPECT_EQ(c.d(0), r.d0);
            EXPECT_EQ(c.ccr(), ccr);
            EXPECT_EQ(c.reg_pc, program_start + 4);
        }
    }
}

constexpr uint16_t pack_d0_d1 = 0x8340, unpk_d0_d1 = 0x8380;

INSTANTIATE_TEST_SUITE_P(
    Rows, PackUnpkRows,
    testing::Values(pack_row{"pack_ascii_digits", pack_d0_d1, 0, 0x3132, 0xAABBCCDD, 0xAABBCC12},
                    pack_row{"pack_ignores_the_zone_digits", pack_d0_d1, 0, 0xFFFF5A3B, 0, 0xAB},
                    pack_row{"pack_adjustment_removes_the_zones", pack_d0_d1, 0xCFD0, 0x3739, 0,
                             0x79},  // '7' '9' - 0x3030
                    pack_row{"pack_adjustment_carries_through_the_zone", pack_d0_d1, 0x0007, 0x01F9, 0, 0x20},
                    pack_row{"unpk_to_ascii", unpk_d0_d1, 0x3030, 0x12, 0xAABBCCDD, 0xAABB3132},
                    pack_row{"unpk_reads_the_low_byte_only", unpk_d0_d1, 0, 0x1234A7, 0xFFFFFFFF, 0xFFFF0A07},
                    pack_row{"unpk_adjustment_wraps_in_16_bits", unpk_d0_d1, 0xF7F7, 0x99, 0x12345678,
                             0x12340100}),
    [](const testing::TestParamInfo<pack_row>& info) { return std::string(info.param.what); });

// UNPK then PACK with the opposite adjustment gives back every byte, whatever the adjustment.
TEST(Decimal, UnpkThenPackRoundTrips)
{
    single_instruction unpk({unpk_d0_d1, 0}, M68020);
    single_instruction pack({pack_d0_d1, 0}, M68020);
    for (uint32_t adjustment : {0x0000u, 0x3030u, 0xF0F0u, 0x1234u, 0xFFFFu}) {
        unpk.poke16(program_start + 2, adjustment);
        pack.poke16(program_start + 2, 0x10000 - adjustment);
        for (uint32_t byte = 0; byte < 256; ++byte) {
            unpk.d(0) = byte;
            unpk.run();
            pack.d(0) = unpk.d(1);
            pack.run();
            ASSERT_EQ(pack.d(1) & 0xFF, byte) << std::hex << adjustment;
        }
    }
}

// PACK -(A0),-(A1),#0: the low byte of the unpacked word at A0 - 1, its high byte at A0 - 2,
// both read before the adjustment word is fetched; the packed byte goes to A1 - 1.
TEST(Decimal, PackInMemory)
{
    single_instruction c({0x8348, 0x0000}, M68020);
    c.a(0) = 0x3002;
    c.a(1) = 0x4001;
    c.poke8(0x3000, 0x01);
    c.poke8(0x3001, 0x02);
    c.run();
    EXPECT_EQ(c.a(0), 0x3000u);
    EXPECT_EQ(c.a(1), 0x4000u);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[1], (bus_event{bus_op::read8, 0x3001, 5, 0x02}));
    EXPECT_EQ(a[2], (bus_event{bus_op::read8, 0x3000, 5, 0x01}));
    EXPECT_EQ(a[3], (bus_event{bus_op::read16, program_start + 2, 6, 0x0000}));
    EXPECT_EQ(a[4], (bus_event{bus_op::write8, 0x4000, 5, 0x12}));
}

// UNPK -(A0),-(A1),#0: the byte at A0 - 1 is read before the adjustment word; the low byte of the
// result goes to A1 - 1, then its high byte to A1 - 2.
TEST(Decimal, UnpkInMemory)
{
    single_instruction c({0x8388, 0x0000}, M68020);
    c.a(0) = 0x3001;
    c.a(1) = 0x4002;
    c.poke8(0x3000, 0x12);
    c.run();
    EXPECT_EQ(c.a(0), 0x3000u);
    EXPECT_EQ(c.a(1), 0x4000u);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[1], (bus_event{bus_op::read8, 0x3000, 5, 0x12}));
    EXPECT_EQ(a[2], (bus_event{bus_op::read16, program_start + 2, 6, 0x0000}));
    EXPECT_EQ(a[3], (bus_event{bus_op::write8, 0x4001, 5, 0x02}));
    EXPECT_EQ(a[4], (bus_event{bus_op::write8, 0x4000, 5, 0x01}));
}

// Through A7 each byte access steps it by 2: PACK -(A7),-(A7) reads at A7 - 2 and A7 - 4 and
// writes at A7 - 6; UNPK -(A7),-(A7) reads at A7 - 2 and writes at A7 - 4 and A7 - 6.
TEST(Decimal, PackAndUnpkThroughA7StepTwoBytesEach)
{
    single_instruction pack({0x8F4F, 0x0000}, M68020);
    pack.poke8(stack_top - 2, 0x04);
    pack.poke8(stack_top - 4, 0x03);
    pack.run();
    EXPECT_EQ(pack.a(7), stack_top - 6);
    EXPECT_EQ(pack.peek8(stack_top - 6), 0x34u);

    single_instruction unpk({0x8F8F, 0x0000}, M68020);
    unpk.poke8(stack_top - 2, 0x56);
    unpk.run();
    EXPECT_EQ(unpk.a(7), stack_top - 6);
    EXPECT_EQ(unpk.peek8(stack_top - 4), 0x06u);
    EXPECT_EQ(unpk.peek8(stack_top - 6), 0x05u);
}
