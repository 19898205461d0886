// Bus traffic of the add, subtract, compare and negate instructions beyond what the chip's
// vectors compare: the order and function codes of the accesses, address masking, and the steps of
// (An)+ and -(An) when both operands use them.
#include <gtest/gtest.h>

#include <utility>

#include "test_bus.h"

// Displacement fetch, one read, one write of the same masked address; flags before the write.
TEST(ArithmeticBus, AddWordToDisplacedMemory)
{
    test_bus cpu;
    const uint32_t p = 0x1000;
    cpu.start(p, {0xD168, 0x0010});  // ADD.W D0,(16,A0)
    // Only the low word, 1, is added, so the upper half must not change the result.
    cpu.reg_da[0] = 0xFFFF0001;
    // (16,A0) is 0xFF001010, and on the 24-bit bus that is 0x001010, where the word below is
    // poked.
    cpu.reg_da[8] = 0xFF001000;  // bits above the 24-bit bus
    // 0x7FFF + 1 = 0x8000 is a signed overflow to a negative with no carry, so only N and V are
    // set (0x08 | 0x02 = 0x0A).
    cpu.poke16(0x1010, 0x7FFF);
    // This clears the log so it holds only this instruction's events.
    cpu.clear_log();
    EXPECT_EQ(cpu.execute(0), 16);
    // Function code 6 is supervisor program space and 5 is supervisor data space.
    const bus_event program_fc{bus_op::set_fc, 0, 6, 0}, data_fc{bus_op::set_fc, 0, 5, 0};
    const std::vector<bus_event> expected = {
        program_fc,
        program_fc,
        {bus_op::read16, p, 6, 0xD168},
        program_fc,
        program_fc,
        {bus_op::read16, p + 2, 6, 0x0010},
        data_fc,
        {bus_op::read16, 0x1010, 5, 0x7FFF},
        data_fc,
        {bus_op::write16, 0x1010, 5, 0x8000},
    };
    // The full log, function-code settings included, must match in order.
    EXPECT_EQ(cpu.log, expected);
    EXPECT_EQ(cpu.get_sr() & 0x1F, 0x0Au);  // N and V
}

// The immediate comes before the destination's displacement; one 32-bit read for it.
TEST(ArithmeticBus, AddImmediateLongToDisplacedMemory)
{
    test_bus cpu;
    // The words are the opcode, the two immediate words, then the displacement word.
    cpu.start(0x1000, {0x06A8, 0x1122, 0x3344, 0x0008});  // ADDI.L #$11223344,(8,A0)
    cpu.reg_da[8] = 0x2000;
    cpu.poke32(0x2008, 0x01010101);
    cpu.clear_log();
    EXPECT_EQ(cpu.execute(0), 32);
    // The sum 0x01010101 + 0x11223344 = 0x12233445 is written back to the same address.
    const std::vector<bus_event> expected = {
        {bus_op::read16, 0x1000, 6, 0x06A8},      {bus_op::read32, 0x1002, 6, 0x11223344},
        {bus_op::read16, 0x1006, 6, 0x0008},      {bus_op::read32, 0x2008, 5, 0x01010101},
        {bus_op::write32, 0x2008, 5, 0x12233445},
    };
    // Only the reads and writes are listed here.
    EXPECT_EQ(cpu.accesses(), expected);
    // PC passes all four words: 0x1000 + 8.
    EXPECT_EQ(cpu.reg_pc, 0x1008u);
}

namespace {

// Describes one single-word instruction, its register and memory setup, and the operand accesses
// and register values it must produce.
struct step_case {
    const char* what;
    uint16_t opcode;
    std::vector<std::pair<int, uint32_t>> registers;   // reg_da index and value, before
    std::vector<std::pair<uint32_t, uint16_t>> words;  // memory before
    std::vector<std::pair<bus_op, uint32_t>> data;     // operand accesses, in order
    std::vector<std::pair<int, uint32_t>> after;       // registers after
};

void PrintTo(const step_case& c, std::ostream* os)
{
    *os << c.what;
}

class ArithmeticSteps : public testing::TestWithParam<step_case> {};

// In reg_da, indices 0 to 7 are D0 to D7 and 8 to 15 are A0 to A7.
constexpr int A0 = 8, A1 = 9, A2 = 10, A3 = 11, A7 = 15;

}  // namespace

TEST_P(ArithmeticSteps, OperandAccessesAndRegisters)
{
    const step_case& s = GetParam();
    test_bus cpu;
    // With no register set, the cases read A7 as 0x8000, the value given here.
    cpu.start(0x1000, {s.opcode}, 0x8000);
    for (auto [r, v] : s.registers) cpu.reg_da[r] = v;
    for (auto [a, w] : s.words) cpu.poke16(a, w);
    cpu.clear_log();
    cpu.execute(0);
    std::vector<std::pair<bus_op, uint32_t>> data;
    for (const bus_event& e : cpu.accesses())
        if (e.address != 0x1000) data.emplace_back(e.op, e.address);
    EXPECT_EQ(data, s.data);
    // Only the listed registers are checked.
    for (auto [r, v] : s.after) EXPECT_EQ(cpu.reg_da[r], v) << "register " << r;
}

// Byte steps of A7 are 2, which keeps the stack even (0x8000 to 0x7FFE), while other address
// registers step by 1 (0x3000 to 0x2FFF). In adda_l_postinc_same, A0 steps to 0x2004 before the
// long 0x100 read is added, giving 0x2104. In adda_w_sign_extends, 0x8000 becomes 0xFFFF8000, and
// 0x18000 + 0xFFFF8000 wraps to 0x10000. ADDQ to An works on the whole long, and quick data 0 in
// 0x5088 means 8.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ArithmeticSteps,
    testing::Values(
        // Source stepped and read first, then the destination; the result written last.
        step_case{"addx_w_predec_predec",
                  0xD348,
                  {{A0, 0x2004}, {A1, 0x3004}},
                  {},
                  {{bus_op::read16, 0x2002}, {bus_op::read16, 0x3002}, {bus_op::write16, 0x3002}},
                  {{A0, 0x2002}, {A1, 0x3002}}},
        step_case{"subx_b_a7_a7",
                  0x9F0F,
                  {},
                  {},
                  {{bus_op::read8, 0x7FFE}, {bus_op::read8, 0x7FFC}, {bus_op::write8, 0x7FFC}},
                  {{A7, 0x7FFC}}},
        step_case{"subx_b_same_register",
                  0x950A,
                  {{A2, 0x3000}},
                  {},
                  {{bus_op::read8, 0x2FFF}, {bus_op::read8, 0x2FFE}, {bus_op::write8, 0x2FFE}},
                  {{A2, 0x2FFE}}},
        step_case{"addx_b_a3_to_a7",
                  0xDF0B,
                  {{A3, 0x3000}},
                  {},
                  {{bus_op::read8, 0x2FFF}, {bus_op::read8, 0x7FFE}, {bus_op::write8, 0x7FFE}},
                  {{A3, 0x2FFF}, {A7, 0x7FFE}}},
        step_case{"addx_b_a7_to_a3",
                  0xD70F,
                  {{A3, 0x3000}},
                  {},
                  {{bus_op::read8, 0x7FFE}, {bus_op::read8, 0x2FFF}, {bus_op::write8, 0x2FFF}},
                  {{A3, 0x2FFF}, {A7, 0x7FFE}}},
        step_case{"cmpm_w_same_register",
                  0xB148,
                  {{A0, 0x2000}},
                  {},
                  {{bus_op::read16, 0x2000}, {bus_op::read16, 0x2002}},
                  {{A0, 0x2004}}},
        step_case{"cmpm_b_a7_a7",
                  0xBF0F,
                  {},
                  {},
                  {{bus_op::read8, 0x8000}, {bus_op::read8, 0x8002}},
                  {{A7, 0x8004}}},
        step_case{"add_w_to_postinc",
                  0xD158,
                  {{A0, 0x2000}},
                  {},
                  {{bus_op::read16, 0x2000}, {bus_op::write16, 0x2000}},
                  {{A0, 0x2002}}},
        step_case{"sub_b_to_predec7",
                  0x9127,
                  {},
                  {},
                  {{bus_op::read8, 0x7FFE}, {bus_op::write8, 0x7FFE}},
                  {{A7, 0x7FFE}}},
        step_case{"sub_b_to_predec_a3",
                  0x9123,
                  {{A3, 0x3000}},
                  {},
                  {{bus_op::read8, 0x2FFF}, {bus_op::write8, 0x2FFF}},
                  {{A3, 0x2FFF}}},
        step_case{"add_b_from_postinc7", 0xD01F, {}, {}, {{bus_op::read8, 0x8000}}, {{A7, 0x8002}}},
        step_case{"neg_w_predec",
                  0x4460,
                  {{A0, 0x2000}},
                  {},
                  {{bus_op::read16, 0x1FFE}, {bus_op::write16, 0x1FFE}},
                  {{A0, 0x1FFE}}},
        step_case{"subq_b_postinc7",
                  0x531F,
                  {},
                  {},
                  {{bus_op::read8, 0x8000}, {bus_op::write8, 0x8000}},
                  {{A7, 0x8002}}},
        // ADDA and SUBA read the source before An, so a source that steps An is seen by the sum.
        step_case{"adda_l_postinc_same",
                  0xD1D8,
                  {{A0, 0x2000}},
                  {{0x2000, 0x0000}, {0x2002, 0x0100}},
                  {{bus_op::read32, 0x2000}},
                  {{A0, 0x2104}}},
        step_case{"suba_w_predec_same",
                  0x92E1,
                  {{A1, 0x3000}},
                  {{0x2FFE, 0x0010}},
                  {{bus_op::read16, 0x2FFE}},
                  {{A1, 0x2FEE}}},
        step_case{
            "adda_w_sign_extends", 0xD0C0, {{0, 0x12348000}, {A0, 0x00018000}}, {}, {}, {{A0, 0x00010000}}},
        step_case{"addq_w_to_an_is_long", 0x5248, {{A0, 0x0000FFFF}}, {}, {}, {{A0, 0x00010000}}},
        step_case{"addq_8_to_an", 0x5088, {{A0, 0x10}}, {}, {}, {{A0, 0x18}}}));

namespace {

// Describes an instruction whose source operand is its own opcode word.
struct pc_relative_case {
    const char* what;
    std::vector<uint16_t> program;  // reads the operand at its own opcode, 0x1000
};

void PrintTo(const pc_relative_case& c, std::ostream* os)
{
    *os << c.what;
}

class ArithmeticPcRelative : public testing::TestWithParam<pc_relative_case> {};

}  // namespace

// A PC-relative source is a program read (function code 2 or 6), and address_space stays 2.
TEST_P(ArithmeticPcRelative, ReadsProgramSpace)
{
    // Each case runs once in supervisor mode (SR 0x2700, program code 6) and once in user mode (SR
    // 0, code 2).
    for (const auto& [sr, program] : {std::pair{0x2700u, 6u}, std::pair{0x0000u, 2u}}) {
        test_bus cpu;
        std::vector<uint16_t> words = GetParam().program;
        cpu.start(0x1000, {});
        // Displacement 0xFFFE is -2 from the extension word at 0x1002, reaching the opcode at
        // 0x1000. The index form reaches the same address using 0xFE with D0.W = 0.
        for (size_t i = 0; i < words.size(); ++i) cpu.poke16(0x1000 + 2 * uint32_t(i), words[i]);
        cpu.set_sr_no_int(sr);
        cpu.clear_log();
        cpu.execute(0);
        const std::vector<bus_event> a = cpu.accesses();
        ASSERT_FALSE(a.empty());
        // The operand read is the last access, after both instruction words.
        EXPECT_EQ(a.back().address, 0x1000u);
        EXPECT_EQ(a.back().fc, program);
        EXPECT_EQ(cpu.address_space, 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, ArithmeticPcRelative,
                         testing::Values(pc_relative_case{"add_w_pcdisp", {0xD07A, 0xFFFE}},
                                         pc_relative_case{"sub_b_pcdisp", {0x943A, 0xFFFE}},
                                         pc_relative_case{"adda_w_pcdisp", {0xD2FA, 0xFFFE}},
                                         pc_relative_case{"cmp_l_pcindex", {0xB0BB, 0x00FE}},  // D0.W = 0
                                         pc_relative_case{"cmpa_w_pcdisp", {0xB0FA, 0xFFFE}}));
