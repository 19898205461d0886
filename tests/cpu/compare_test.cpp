// CMP, CMPA, CMPI, CMPM and TST: the forms only the 68020 models accept.
#include <gtest/gtest.h>

#include <vector>

#include "test_bus.h"

namespace {

struct model_case {
    const char* what;
    std::vector<uint16_t> program;  // at 0x1000
};

void PrintTo(const model_case& c, std::ostream* os)
{
    *os << c.what;
}

class CompareModels : public testing::TestWithParam<model_case> {};

}  // namespace

// The 68000 and the 68010 refuse the 68020's forms before reading anything beyond the opcode.
TEST_P(CompareModels, OlderModelsRaiseIllegalInstruction)
{
    for (uint32_t model : {M68000, M68010}) {
        test_bus cpu;
        cpu.start(0x1000, {}, 0x8000);
        for (size_t i = 0; i < GetParam().program.size(); ++i)
            cpu.poke16(0x1000 + 2 * uint32_t(i), GetParam().program[i]);
        cpu.set_cpu_type(model);
        cpu.poke32(0x10, 0x4000);  // illegal-instruction vector
        cpu.set_ccr(0x15);
        cpu.clear_log();
        EXPECT_EQ(cpu.execute(0), 34);
        EXPECT_EQ(cpu.reg_pc, 0x4000u);
        EXPECT_EQ(cpu.get_sr() & 0x1F, 0x15u);
        const std::vector<bus_event> a = cpu.accesses();
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a.front().address, 0x1000u);
        for (size_t i = 1; i < a.size(); ++i)
            EXPECT_NE(a[i].address, 0x1002u) << "an extension word was read";
        EXPECT_EQ(cpu.reg_da[15], 0x8000u - (model == M68000 ? 6 : 8));
    }
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, CompareModels,
                         testing::Values(model_case{"tst_l_an", {0x4A88}}, model_case{"tst_w_an", {0x4A48}},
                                         model_case{"tst_b_imm", {0x4A3C, 0x0012}},
                                         model_case{"tst_w_pcdisp", {0x4A7A, 0xFFFE}},
                                         model_case{"tst_l_pcindex", {0x4ABB, 0x00FE}},
                                         model_case{"cmpi_w_pcdisp", {0x0C7A, 0x0C7A, 0xFFFC}},
                                         model_case{"cmpi_b_pcindex", {0x0C3B, 0x0012, 0x00FE}}));

TEST(Compare, TestOfAnAddressRegisterOn68020)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4A48, 0x4A88});  // TST.W A0; TST.L A0
    cpu.set_cpu_type(M68020);
    cpu.reg_da[8] = 0x80010000;
    cpu.execute(0);
    EXPECT_EQ(cpu.get_sr() & 0x0F, 0x04u);  // the low word is zero
    cpu.execute(0);
    EXPECT_EQ(cpu.get_sr() & 0x0F, 0x08u);
    EXPECT_EQ(cpu.reg_pc, 0x1004u);
}

// The immediate first, then the displacement, whose base is its own address; a program read.
TEST(Compare, ImmediateWithPcRelativeDestinationOn68020)
{
    test_bus cpu;
    cpu.start(0x1000, {0x0C7A, 0x0C7A, 0xFFFC});  // CMPI.W #$0C7A,(-4,PC)
    cpu.set_cpu_type(M68020);
    cpu.clear_log();
    cpu.execute(0);
    const std::vector<bus_event> a = cpu.accesses();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[3], (bus_event{bus_op::read16, 0x1000, 6, 0x0C7A}));
    EXPECT_EQ(cpu.get_sr() & 0x0F, 0x04u);  // equal
    EXPECT_EQ(cpu.reg_pc, 0x1006u);
}
