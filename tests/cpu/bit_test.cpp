// BTST, BCHG, BCLR and BSET: bit numbers modulo 32 or 8, Z as the only flag, the write-back of
// memory, the stack-pointer steps, PC-relative and immediate operands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "single_instruction.h"

namespace {

// D0 and D1 as registers, and the byte at 0x3000 that A0 points at.
struct bit_row {
    const char* what;
    std::vector<uint16_t> words;
    uint32_t d0, d1, memory, ccr_before;
    uint32_t want_d0, want_d1, want_memory, want_ccr;
    int cycles;
};

void PrintTo(const bit_row& r, std::ostream* os)
{
    *os << r.what;
}

constexpr uint32_t all_but_z = ccr_x | ccr_n | ccr_v | ccr_c;

}  // namespace

class BitRows : public testing::TestWithParam<bit_row> {};

TEST_P(BitRows, OperandZAndCycles)
{
    const bit_row& r = GetParam();
    single_instruction cpu;
    cpu.d(0) = r.d0;
    cpu.d(1) = r.d1;
    cpu.a(0) = 0x3000;
    cpu.poke8(0x3000, r.memory);
    cpu.set_ccr(r.ccr_before);
    EXPECT_EQ(cpu.run(r.words), r.cycles);
    EXPECT_EQ(cpu.d(0), r.want_d0);
    EXPECT_EQ(cpu.d(1), r.want_d1);
    EXPECT_EQ(cpu.peek8(0x3000), r.want_memory);
    EXPECT_EQ(cpu.ccr(), r.want_ccr);
}

INSTANTIATE_TEST_SUITE_P(
    Bit, BitRows,
    testing::Values(
        // Data registers: bit number modulo 32, the published longest time whatever the bit.
        bit_row{"btst_bit_33_is_bit_1", {0x0300}, 2, 33, 0, ccr_z | all_but_z, 2, 33, 0, all_but_z, 6},
        bit_row{"btst_clear_bit_sets_z", {0x0300}, 0xFFFFFFFD, 33, 0, 0, 0xFFFFFFFD, 33, 0, ccr_z, 6},
        bit_row{"bchg_bit_31_leaves_n", {0x0141}, 31, 0x80000000, 0, ccr_z, 31, 0, 0, 0, 8},
        bit_row{"bchg_bit_0", {0x0141}, 0, 0, 0, all_but_z, 0, 1, 0, ccr_z | all_but_z, 8},
        bit_row{"bclr_dn", {0x0181}, 5, 0xFF, 0, ccr_z, 5, 0xDF, 0, 0, 10},
        bit_row{
            "bset_imm_ff_is_bit_31", {0x08C0, 0x00FF}, 0, 0, 0, ccr_n, 0x80000000, 0, 0, ccr_n | ccr_z, 12},
        bit_row{"bclr_imm_dn", {0x0881, 0x0000}, 0, 1, 0, ccr_z, 0, 0, 0, 0, 14},
        bit_row{"btst_imm_dn", {0x0800, 0x0010}, 0x10000, 0, 0, ccr_z, 0x10000, 0, 0, 0, 10},
        // Memory: one byte, bit number modulo 8.
        bit_row{"bset_bit_9_is_bit_1", {0x03D0}, 0, 9, 0x00, 0, 0, 9, 0x02, ccr_z, 12},
        bit_row{"bclr_imm_ff_is_bit_7", {0x0890, 0x00FF}, 0, 0, 0xFF, ccr_z, 0, 0, 0x7F, 0, 16},
        bit_row{"bchg_memory", {0x0150}, 3, 0, 0x08, 0, 3, 0, 0x00, 0, 12},
        bit_row{"btst_memory", {0x0110}, 4, 0, 0xEF, 0, 4, 0, 0xEF, ccr_z, 8},
        // BTST Dn,#data: the low byte of the word after the opcode, bit number modulo 8.
        bit_row{"btst_dn_imm_bit_2", {0x033C, 0x1234}, 0, 10, 0, ccr_z, 0, 10, 0, 0, 8},
        bit_row{"btst_dn_imm_bit_3", {0x033C, 0x1234}, 0, 11, 0, 0, 0, 11, 0, ccr_z, 8}),
    [](const testing::TestParamInfo<bit_row>& info) { return std::string(info.param.what); });

// BSET of a set bit still writes the byte back, unchanged, to the address it read.
TEST(Bit, MemoryIsWrittenBackEvenWhenUnchanged)
{
    single_instruction cpu;
    cpu.a(0) = 0x3000;
    cpu.poke8(0x3000, 0x80);
    cpu.d(0) = 7;
    EXPECT_EQ(cpu.run({0x01D0}), 12);  // BSET D0,(A0)
    const auto bus = cpu.accesses();
    ASSERT_EQ(bus.size(), 3u);
    EXPECT_EQ(bus[1], (bus_event{bus_op::read8, 0x3000, 5, 0x80}));
    EXPECT_EQ(bus[2], (bus_event{bus_op::write8, 0x3000, 5, 0x80}));
    EXPECT_NE(cpu.flag_not_z, 0u);
}

TEST(Bit, ByteStepsOfA7AndOtherAddressRegisters)
{
    single_instruction cpu;
    cpu.poke8(0x8000, 0xFF);
    cpu.run({0x019F});  // BCLR D0,(A7)+
    EXPECT_EQ(cpu.a(7), 0x8002u);
    EXPECT_EQ(cpu.peek8(0x8000), 0xFEu);

    cpu.a(3) = 0x3001;
    cpu.run({0x01E3});  // BSET D0,-(A3)
    EXPECT_EQ(cpu.a(3), 0x3000u);
    EXPECT_EQ(cpu.peek8(0x3000), 0x01u);
}

// The immediate word comes first; the displacement is added to its own address (opcode + 4) and
// the byte is read with the program-space code.
TEST(Bit, StaticBtstPcRelative)
{
    single_instruction cpu;
    const uint32_t p = program_start;
    cpu.poke8(p + 4 + 0x10, 0x08);
    EXPECT_EQ(cpu.run({0x083A, 0x0003, 0x0010}), 16);  // BTST #3,(16,PC)
    const auto bus = cpu.accesses();
    ASSERT_EQ(bus.size(), 4u);
    EXPECT_EQ(bus[1], (bus_event{bus_op::read16, p + 2, 6, 0x0003}));
    EXPECT_EQ(bus[2], (bus_event{bus_op::read16, p + 4, 6, 0x0010}));
    EXPECT_EQ(bus[3], (bus_event{bus_op::read8, p + 4 + 0x10, 6, 0x08}));
    EXPECT_NE(cpu.flag_not_z, 0u);
    EXPECT_EQ(cpu.reg_pc, p + 6);
}

TEST(Bit, BtstOfAnImmediateMakesNoDataRead)
{
    single_instruction cpu;
    cpu.d(2) = 10;
    EXPECT_EQ(cpu.run({0x053C, 0x1234}), 8);  // BTST D2,#$34
    for (const bus_event& e : cpu.accesses()) EXPECT_EQ(e.op, bus_op::read16);
    EXPECT_EQ(cpu.accesses().size(), 2u);
}
