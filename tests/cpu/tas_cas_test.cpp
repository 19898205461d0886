// TAS, CAS and CAS2.
#include <gtest/gtest.h>

#include "single_instruction.h"

// N and Z from the byte, V and C cleared, X kept, and the byte written back with bit 7 set: a
// read and a separate write of the same address, even when bit 7 was set already.
TEST(TasCas, TasOfMemory)
{
    for (uint32_t byte : {0x00u, 0x80u, 0x7Fu}) {
        single_instruction c({0x4AD0});  // TAS (A0)
        c.a(0) = 0x3000;
        c.poke8(0x3000, byte);
        c.set_ccr(ccr_x | ccr_v | ccr_c);
        EXPECT_EQ(c.run(), 18);
        EXPECT_EQ(c.peek8(0x3000), byte | 0x80);
        EXPECT_EQ(c.ccr(), ccr_x | (byte & 0x80 ? ccr_n : 0) | (byte == 0 ? ccr_z : 0));
        const auto a = c.accesses();
        ASSERT_EQ(a.size(), 3u);
        EXPECT_EQ(a[1], (bus_event{bus_op::read8, 0x3000, 5, byte}));
        EXPECT_EQ(a[2], (bus_event{bus_op::write8, 0x3000, 5, byte | 0x80}));
    }
}

TEST(TasCas, TasOfARegisterTestsTheLowByte)
{
    single_instruction c({0x4AC0});  // TAS D0
    c.d(0) = 0x12345600;
    c.set_ccr(ccr_x);
    EXPECT_EQ(c.run(), 4);
    EXPECT_EQ(c.d(0), 0x12345680u);
    EXPECT_EQ(c.ccr(), ccr_x | ccr_z);
}

// A7 keeps even: TAS -(A7) and (A7)+ step it by 2, another address register by 1.
TEST(TasCas, TasSteps)
{
    single_instruction predec7({0x4AE7});
    predec7.poke8(stack_top - 2, 0x01);
    EXPECT_EQ(predec7.run(), 20);
    EXPECT_EQ(predec7.a(7), stack_top - 2);
    EXPECT_EQ(predec7.peek8(stack_top - 2), 0x81u);

    single_instruction postinc7({0x4ADF});
    EXPECT_EQ(postinc7.run(), 18);
    EXPECT_EQ(postinc7.a(7), stack_top + 2);
    EXPECT_EQ(postinc7.peek8(stack_top), 0x80u);

    single_instruction postinc({0x4AD9});  // TAS (A1)+
    postinc.a(1) = 0x3000;
    postinc.run();
    EXPECT_EQ(postinc.a(1), 0x3001u);
}

namespace {

// Operands of the compare tests: the edges of the three sizes and a few plain values.
constexpr uint32_t cas_values[] = {0,          1,          0x7F,       0x80,       0xFF,       0x7FFF,
                                   0x8000,     0xFFFF,     0x10000,    0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
                                   0x12345678, 0xFFFFFF80, 0x00A50080, 0x5A5A7FFF};

uint32_t size_mask_of(int bytes)
{
    return bytes == 4 ? 0xFFFFFFFF : (1u << 8 * bytes) - 1;
}

int64_t signed_at(int bytes, uint32_t v)
{
    return bytes == 1 ? int8_t(v) : bytes == 2 ? int16_t(v) : int32_t(v);
}

// N, Z, V and C of operand - compare at the size, from the host's arithmetic.
uint32_t compare_ccr(int bytes, uint32_t compare, uint32_t operand)
{
    const uint32_t mask = size_mask_of(bytes);
    const uint32_t s = compare & mask, d = operand & mask;
    const int64_t difference = signed_at(bytes, d) - signed_at(bytes, s);
    const bool overflow = difference != signed_at(bytes, uint32_t(difference));
    const uint32_t sign = 1u << (8 * bytes - 1);
    return ((d - s) & sign ? ccr_n : 0) | (d == s ? ccr_z : 0) | (overflow ? ccr_v : 0) | (d < s ? ccr_c : 0);
}

void poke_sized(test_bus& c, int bytes, uint32_t address, uint32_t value)
{
    bytes == 1 ? c.poke8(address, value) : bytes == 2 ? c.poke16(address, value) : c.poke32(address, value);
}

uint32_t peek_sized(const test_bus& c, int bytes, uint32_t address)
{
    return bytes == 1 ? c.peek8(address) : bytes == 2 ? c.peek16(address) : c.peek32(address);
}

}  // namespace

// CAS D0,D1,(A0) of each size: the flags of the operand minus D0 at the size (X kept); equal, D1's
// low bits are written over the operand for 3 more cycles; different, D0's low bits take the
// operand, its other bits stay and memory is left alone.
TEST(TasCas, CasComparesLikeTheHost)
{
    for (auto [bytes, opcode] : {std::pair{1, 0x0AD0}, std::pair{2, 0x0CD0}, std::pair{4, 0x0ED0}}) {
        single_instruction c({uint16_t(opcode), 0x0040}, M68020);  // Du = D1, Dc = D0
        c.a(0) = 0x3000;
        const uint32_t mask = size_mask_of(bytes);
        for (uint32_t compare : cas_values) {
            for (uint32_t value : cas_values) {
                const uint32_t operand = value & mask, update = ~value;
                const bool equal = (compare & mask) == operand;
                c.d(0) = compare;
                c.d(1) = update;
                poke_sized(c, bytes, 0x3000, operand);
                c.set_ccr(ccr_x);
                ASSERT_EQ(c.run(), own_cost(uint16_t(opcode)) + (equal ? 3 : 0));
                ASSERT_EQ(c.ccr(), ccr_x | compare_ccr(bytes, compare, operand))
                    << bytes << std::hex << " " << compare << " " << operand;
                ASSERT_EQ(peek_sized(c, bytes, 0x3000), equal ? update & mask : operand);
                ASSERT_EQ(c.d(0), equal ? compare : (compare & ~mask) | operand);
                ASSERT_EQ(c.count(bus_op::write8) + c.count(bus_op::write16) + c.count(bus_op::write32),
                          equal ? 1 : 0);
            }
        }
    }
}

TEST(TasCas, CasLongOfZeroAgainstOneBorrows)
{
    single_instruction c({0x0ED0, 0x0040}, M68020);
    c.a(0) = 0x3000;
    c.d(0) = 1;
    c.run();
    EXPECT_EQ(c.ccr(), ccr_n | ccr_c);
    EXPECT_EQ(c.d(0), 0u);
}

// The extension word comes before the address's own words; the read and the write of an equal
// operand are two bus accesses of the same address.
TEST(TasCas, CasWordsAndAccessesInOrder)
{
    single_instruction c({0x0CE8, 0x0040, 0x0010}, M68EC020);  // CAS.W D0,D1,(16,A0)
    c.a(0) = 0x3000;
    c.d(0) = 0x1234;
    c.d(1) = 0xFFFF5678;
    c.poke16(0x3010, 0x1234);
    EXPECT_EQ(c.run(), own_cost(0x0CE8) + 3);
    EXPECT_EQ(c.reg_pc, program_start + 6);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[1], (bus_event{bus_op::read16, program_start + 2, 6, 0x0040}));
    EXPECT_EQ(a[2], (bus_event{bus_op::read16, program_start + 4, 6, 0x0010}));
    EXPECT_EQ(a[3], (bus_event{bus_op::read16, 0x3010, 5, 0x1234}));
    EXPECT_EQ(a[4], (bus_event{bus_op::write16, 0x3010, 5, 0x5678}));
}

// CAS.B through A7 steps it by 2; CAS.L (An)+ by 4.
TEST(TasCas, CasSteps)
{
    single_instruction predec7({0x0AE7, 0x0040}, M68020);
    predec7.poke8(stack_top - 2, 0x11);
    predec7.d(0) = 0x11;
    predec7.d(1) = 0x22;
    predec7.run();
    EXPECT_EQ(predec7.a(7), stack_top - 2);
    EXPECT_EQ(predec7.peek8(stack_top - 2), 0x22u);

    single_instruction postinc7({0x0ADF, 0x0040}, M68020);
    postinc7.run();
    EXPECT_EQ(postinc7.a(7), stack_top + 2);

    single_instruction postinc({0x0ED8, 0x0040}, M68020);  // CAS.L D0,D1,(A0)+
    postinc.a(0) = 0x3000;
    postinc.run();
    EXPECT_EQ(postinc.a(0), 0x3004u);
}

namespace {

constexpr uint16_t cas2_w = 0x0CFC, cas2_l = 0x0EFC;
// (A0) against D0 with update D1, (A1) against D2 with update D3.
constexpr uint16_t cas2_first = 0x8040, cas2_second = 0x90C2;

// CAS2 of one size on the 68020: Dc1:Dc2 = D0:D2 (or as the words say), the locations at 0x3000
// and 0x4000 holding first and second.
struct cas2_run : single_instruction {
    cas2_run(uint16_t opcode, uint16_t word1, uint16_t word2, uint32_t first, uint32_t second)
        : single_instruction({opcode, word1, word2}, M68020), bytes(opcode == cas2_w ? 2 : 4)
    {
        a(0) = 0x3000;
        a(1) = 0x4000;
        poke_sized(*this, bytes, 0x3000, first);
        poke_sized(*this, bytes, 0x4000, second);
        d(1) = 0x11111111;
        d(3) = 0x33333333;
    }
    int bytes;
};

}  // namespace

// Both equal: the first location is written before the second, the flags are those of the
// second comparison, 3 more cycles.
TEST(TasCas, Cas2BothEqualWritesFirstThenSecond)
{
    cas2_run c(cas2_w, cas2_first, cas2_second, 0x8000, 0x0001);
    c.d(0) = 0xFFFF8000;
    c.d(2) = 0x00000001;
    EXPECT_EQ(c.run(), own_cost(cas2_w) + 3);
    EXPECT_EQ(c.ccr(), ccr_z);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 6u);  // opcode, extension long, two reads, two writes
    EXPECT_EQ(a[1], (bus_event{bus_op::read32, program_start + 2, 6, 0x804090C2}));
    EXPECT_EQ(a[2], (bus_event{bus_op::read16, 0x3000, 5, 0x8000}));
    EXPECT_EQ(a[3], (bus_event{bus_op::read16, 0x4000, 5, 0x0001}));
    EXPECT_EQ(a[4], (bus_event{bus_op::write16, 0x3000, 5, 0x1111}));
    EXPECT_EQ(a[5], (bus_event{bus_op::write16, 0x4000, 5, 0x3333}));
}

// The first comparison fails: the second location has still been read and Dc2 takes it, the
// flags are those of the first comparison, nothing is written.
TEST(TasCas, Cas2FirstDifferentReadsBothAndWritesNothing)
{
    cas2_run c(cas2_l, cas2_first, cas2_second, 0, 0x22222222);
    c.d(0) = 1;
    c.d(2) = 0x22222222;
    EXPECT_EQ(c.run(), own_cost(cas2_l));
    EXPECT_EQ(c.ccr(), ccr_n | ccr_c);
    EXPECT_EQ(c.d(0), 0u);
    EXPECT_EQ(c.d(2), 0x22222222u);
    EXPECT_EQ(c.count(bus_op::read32), 3);  // the extension long and both locations
    EXPECT_EQ(c.count(bus_op::write32), 0);
}

// The second comparison fails: its flags replace the first's; the word form keeps the high words.
TEST(TasCas, Cas2SecondDifferentSetsItsFlags)
{
    cas2_run c(cas2_w, cas2_first, cas2_second, 0x1234, 0x7FFF);
    c.d(0) = 0xAAAA1234;
    c.d(2) = 0xBBBB8000;
    c.run();
    EXPECT_EQ(c.ccr(), ccr_n | ccr_v | ccr_c);  // 0x7FFF - 0x8000
    EXPECT_EQ(c.d(0), 0xAAAA1234u);
    EXPECT_EQ(c.d(2), 0xBBBB7FFFu);
    EXPECT_EQ(c.count(bus_op::write16), 0);
}

// Dc1 and Dc2 the same register: after a failed comparison it holds the second operand.
TEST(TasCas, Cas2WithOneCompareRegisterEndsWithTheSecond)
{
    cas2_run c(cas2_l, cas2_first, 0x90C0, 0x55555555, 0x66666666);  // Dc2 = D0 too
    c.d(0) = 0x55555555;
    c.run();
    EXPECT_EQ(c.d(0), 0x66666666u);
    EXPECT_EQ(c.ccr(), 0u);
}

// The address registers may be data registers: all 32 bits of D4 address the first location.
TEST(TasCas, Cas2AddressesThroughDataRegisters)
{
    cas2_run c(cas2_l, 0x4040, cas2_second, 0, 7);
    c.d(4) = 0x3000;
    c.a(0) = 0x5000;
    c.d(0) = 0;
    c.d(2) = 7;
    EXPECT_EQ(c.run(), own_cost(cas2_l) + 3);
    EXPECT_EQ(c.peek32(0x3000), 0x11111111u);
    EXPECT_EQ(c.peek32(0x4000), 0x33333333u);
}
