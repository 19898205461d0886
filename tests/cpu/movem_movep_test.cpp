// MOVEM: register order, the registers' own addresses in the list, per-register cycles; MOVEP.
#include <gtest/gtest.h>

#include <bit>

#include "single_instruction.h"

namespace {

// D0-D7 and A0-A6 hold 0x11110000 + 0x101 * i; A7 is the stack top.
void number_registers(single_instruction& c)
{
    for (int i = 0; i < 15; ++i) c.reg_da[i] = 0x11110000 + 0x101 * uint32_t(i);
}

}  // namespace

// -(A7) stores A7 first and D0 last, so that D0 lands lowest; every register costs 8 cycles.
TEST(MovemMovep, StoresThroughPredecrementInRegisterOrder)
{
    single_instruction c({0x48E7, 0xFFFE});  // MOVEM.L D0-D7/A0-A6,-(A7)
    number_registers(c);
    EXPECT_EQ(c.run(), 8 + 15 * 8);
    EXPECT_EQ(c.a(7), stack_top - 60);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(c.peek32(stack_top - 60 + 4 * uint32_t(i)), 0x11110000 + 0x101 * uint32_t(i)) << i;
}

TEST(MovemMovep, StoresTheStackPointerAsItWasBefore)
{
    single_instruction c({0x48E7, 0x8001});  // MOVEM.L D0/A7,-(A7)
    c.d(0) = 0xD0D0D0D0;
    EXPECT_EQ(c.run(), 8 + 2 * 8);
    EXPECT_EQ(c.a(7), stack_top - 8);
    EXPECT_EQ(c.peek32(stack_top - 8), 0xD0D0D0D0u);
    EXPECT_EQ(c.peek32(stack_top - 4), stack_top);
}

// Other modes take the list from D0 upward and leave the address register alone; a word store
// writes the low words.
TEST(MovemMovep, StoresFromD0UpwardElsewhere)
{
    single_instruction c({0x48A8, 0x8101, 0x0010});  // MOVEM.W D0/A0/A7,(16,A0)
    number_registers(c);
    c.a(0) = 0x3000;
    EXPECT_EQ(c.run(), 16 + 3 * 4);
    EXPECT_EQ(c.a(0), 0x3000u);
    EXPECT_EQ(c.peek16(0x3010), 0x0000u);  // D0
    EXPECT_EQ(c.peek16(0x3012), 0x3000u);  // A0
    EXPECT_EQ(c.peek16(0x3014), 0x8000u);  // A7
    EXPECT_EQ(c.count(bus_op::write16), 3);
}

TEST(MovemMovep, LoadsWordsSignExtendedIntoEveryRegister)
{
    single_instruction c({0x4C98, 0x0201});  // MOVEM.W (A0)+,D0/A1
    c.a(0) = 0x3000;
    c.poke16(0x3000, 0x8000);
    c.poke16(0x3002, 0x7FFF);
    EXPECT_EQ(c.run(), 12 + 2 * 4);
    EXPECT_EQ(c.d(0), 0xFFFF8000u);
    EXPECT_EQ(c.a(1), 0x00007FFFu);
    EXPECT_EQ(c.a(0), 0x3004u);
}

TEST(MovemMovep, PostincrementWinsOverALoadedBaseRegister)
{
    single_instruction c({0x4C98, 0x0100});  // MOVEM.W (A0)+,A0
    c.a(0) = 0x3000;
    c.poke16(0x3000, 0x1234);
    c.run();
    EXPECT_EQ(c.a(0), 0x3002u);
}

TEST(MovemMovep, ALoadedBaseRegisterKeepsItsValueInOtherModes)
{
    single_instruction c({0x4CD0, 0x0300});  // MOVEM.L (A0),A0/A1
    c.a(0) = 0x3000;
    c.poke32(0x3000, 0xAAAA0000);
    c.poke32(0x3004, 0xBBBB0000);
    EXPECT_EQ(c.run(), 20 + 2 * 8);
    EXPECT_EQ(c.a(0), 0xAAAA0000u);
    EXPECT_EQ(c.a(1), 0xBBBB0000u);
}

TEST(MovemMovep, PcRelativeLoadsAreProgramReads)
{
    single_instruction c({0x4CBA, 0x0003, 0x0010});  // MOVEM.W (16,PC),D0/D1
    c.poke16(program_start + 4 + 0x10, 0x0102);
    c.poke16(program_start + 4 + 0x12, 0x0304);
    EXPECT_EQ(c.run(), 20 + 2 * 4);
    EXPECT_EQ(c.d(0), 0x0102u);
    EXPECT_EQ(c.d(1), 0x0304u);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[3], (bus_event{bus_op::read16, program_start + 0x14, 6, 0x0102}));
    EXPECT_EQ(a[4], (bus_event{bus_op::read16, program_start + 0x16, 6, 0x0304}));
}

struct movem_cost {
    const char* what;
    uint16_t opcode;
    int entry, per_register;
};

void PrintTo(const movem_cost& m, std::ostream* os)
{
    *os << m.what;
}

class MovemCycles : public testing::TestWithParam<movem_cost> {};

// The table entry, and 4 (word) or 8 (long) cycles for each register of the list. An empty list
// moves nothing and leaves the address register as it was.
TEST_P(MovemCycles, EntryPlusPerRegister)
{
    const movem_cost& m = GetParam();
    for (uint16_t list : {0x0000, 0x0001, 0x0F0F, 0x7FFF}) {
        single_instruction c({m.opcode, list});
        c.a(0) = 0x3000;
        EXPECT_EQ(c.run(), m.entry + std::popcount(list) * m.per_register) << std::hex << list;
        if (list == 0) {
            EXPECT_EQ(c.a(0), 0x3000u);
            EXPECT_EQ(c.accesses().size(), 2u);  // the opcode and the list
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MovemCycles,
    testing::Values(movem_cost{"w_list_ind", 0x4890, 12, 4}, movem_cost{"l_list_ind", 0x48D0, 16, 8},
                    movem_cost{"w_list_predec", 0x48A0, 8, 4}, movem_cost{"l_list_predec", 0x48E0, 8, 8},
                    movem_cost{"w_postinc_list", 0x4C98, 12, 4}, movem_cost{"l_postinc_list", 0x4CD8, 12, 8},
                    movem_cost{"w_ind_list", 0x4C90, 16, 4}, movem_cost{"l_ind_list", 0x4CD0, 20, 8}),
    [](const testing::TestParamInfo<movem_cost>& info) { return std::string(info.param.what); });

TEST(MovemMovep, MovepWritesEveryOtherByteFromTheTop)
{
    single_instruction c({0x01C8, 0x0000});  // MOVEP.L D0,(0,A0)
    c.d(0) = 0x12345678;
    c.a(0) = 0x3000;
    c.set_ccr(ccr_z);
    EXPECT_EQ(c.run(), 24);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 6u);
    const uint32_t bytes[] = {0x12, 0x34, 0x56, 0x78};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a[2 + i], (bus_event{bus_op::write8, 0x3000 + 2 * uint32_t(i), 5, bytes[i]}));
    EXPECT_EQ(c.ccr(), ccr_z);
}

TEST(MovemMovep, MovepWordReadKeepsTheHighWord)
{
    single_instruction c({0x0309, 0x0001});  // MOVEP.W (1,A1),D1
    c.d(1) = 0xAAAABBBB;
    c.a(1) = 0x3000;
    c.poke8(0x3001, 0x12);
    c.poke8(0x3002, 0xFF);
    c.poke8(0x3003, 0x34);
    EXPECT_EQ(c.run(), 16);
    EXPECT_EQ(c.d(1), 0xAAAA1234u);
    EXPECT_EQ(c.count(bus_op::read8), 2);
}
