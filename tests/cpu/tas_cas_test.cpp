// TAS, the model test of CAS and CAS2, and the records of their family.
#include <gtest/gtest.h>

#include "family_checks.h"
#include "single_instruction.h"

INSTANTIATE_TEST_SUITE_P(TasCas, FamilyRecords,
                         testing::Values(family_classes{"tas_cas", {{0xFFF8, 21}, {0xFFFF, 14}}}),
                         family_test_name<family_classes>);
INSTANTIATE_TEST_SUITE_P(TasCas, FamilyChecksums, testing::Values(family_checksums{"tas_cas", 0xf0665dfe0fa6a8a7, 0xab265a7b6e7dddd4}),
                         family_test_name<family_checksums>);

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

TEST(TasCas, CasAndCas2AreIllegalBeforeTheirWordsOnThe68000And68010)
{
    for (uint32_t model : {M68000, M68010})
        for (uint16_t opcode : {0x0AD0, 0x0ADF, 0x0AE7, 0x0CD8, 0x0CF9, 0x0EE0, 0x0EF8, 0x0CFC, 0x0EFC})
            expect_illegal_before_operands(opcode, model);
}
