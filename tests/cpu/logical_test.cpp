// AND, OR, EOR, NOT and the immediate forms: the shared flag rule row by row, the exact flag
// words, the bus traffic of memory destinations, and the stack-pointer steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "single_instruction.h"

namespace {

// One instruction on D0 (destination) and D1 (source), from a given CCR.
struct logic_row {
    const char* what;
    std::vector<uint16_t> words;
    int bytes;
    uint32_t d0, d1, ccr_before;
    uint32_t want_d0, want_ccr;
    int cycles;
};

void PrintTo(const logic_row& r, std::ostream* os)
{
    *os << r.what;
}

constexpr uint32_t all_but_x = ccr_n | ccr_z | ccr_v | ccr_c;
constexpr uint32_t all = ccr_x | all_but_x;

}  // namespace

class LogicFlags : public testing::TestWithParam<logic_row> {};

// N and Z from the result at its size, V and C cleared, X kept word for word, and only the low
// byte or word of D0 replaced.
TEST_P(LogicFlags, ResultAndFlagWords)
{
    const logic_row& r = GetParam();
    single_instruction cpu;
    cpu.d(0) = r.d0;
    cpu.d(1) = r.d1;
    cpu.set_ccr(r.ccr_before);
    cpu.flag_x |= 0x2E00;  // bits beyond bit 8 that the flag rule must leave alone
    const uint32_t x_before = cpu.flag_x;
    EXPECT_EQ(cpu.run(r.words), r.cycles);
    EXPECT_EQ(cpu.d(0), r.want_d0);
    EXPECT_EQ(cpu.ccr(), r.want_ccr);

    const uint32_t size_mask = r.bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * r.bytes)) - 1;
    const uint32_t result = r.want_d0 & size_mask;
    EXPECT_EQ(cpu.flag_n, result >> (8 * r.bytes - 8));
    EXPECT_EQ(cpu.flag_not_z, result);
    EXPECT_EQ(cpu.flag_v, 0u);
    EXPECT_EQ(cpu.flag_c, 0u);
    EXPECT_EQ(cpu.flag_x, x_before);
}

INSTANTIATE_TEST_SUITE_P(
    Logical, LogicFlags,
    testing::Values(
        // AND <ea>,Dn
        logic_row{"and_b", {0xC001}, 1, 0xAABBCC78, 0x0F, all, 0xAABBCC08, ccr_x, 4},
        logic_row{"and_b_zero_in_its_size",
                  {0xC001},
                  1,
                  0xFFFFFF0F,
                  0xFFFFFFF0,
                  ccr_n | ccr_v | ccr_c,
                  0xFFFFFF00,
                  ccr_z,
                  4},
        logic_row{"and_w_negative", {0xC041}, 2, 0x0000FFFF, 0x12348001, 0, 0x00008001, ccr_n, 4},
        logic_row{"and_l_costs_6", {0xC081}, 4, 0xF0F0F0F0, 0x8FFFFFFF, ccr_z, 0x80F0F0F0, ccr_n, 6},
        logic_row{"and_b_imm_costs_10", {0xC03C, 0x00F0}, 1, 0xFF, 0, 0, 0xF0, ccr_n, 10},
        logic_row{"and_l_imm_costs_16", {0xC0BC, 0x8000, 0x0000}, 4, 0xFFFFFFFF, 0, 0, 0x80000000, ccr_n, 16},
        // OR <ea>,Dn
        logic_row{"or_b", {0x8001}, 1, 0x12345600, 0x80, ccr_x | ccr_v, 0x12345680, ccr_x | ccr_n, 4},
        logic_row{"or_w_zero_in_its_size", {0x8041}, 2, 0xFFFF0000, 0xFFFF0000, ccr_c, 0xFFFF0000, ccr_z, 4},
        logic_row{"or_l_costs_6", {0x8081}, 4, 0, 0, all, 0, ccr_x | ccr_z, 6},
        logic_row{"or_w_imm_costs_10", {0x807C, 0x0001}, 2, 0xABCD0000, 0, ccr_z, 0xABCD0001, 0, 10},
        // EOR Dn,Dn (D1 into D0)
        logic_row{"eor_b", {0xB300}, 1, 0x123456FF, 0x0F, 0, 0x123456F0, ccr_n, 4},
        logic_row{"eor_w", {0xB340}, 2, 0x5555AAAA, 0x0000FFFF, all, 0x55555555, ccr_x, 4},
        logic_row{"eor_l_with_itself", {0xB180}, 4, 0x12345678, 0, ccr_n | ccr_v, 0, ccr_z, 8},
        // NOT Dn
        logic_row{"not_b_to_zero", {0x4600}, 1, 0x123456FF, 0, ccr_x | ccr_c, 0x12345600, ccr_x | ccr_z, 4},
        logic_row{"not_w_of_zero", {0x4640}, 2, 0x12340000, 0, ccr_z, 0x1234FFFF, ccr_n, 4},
        logic_row{"not_l", {0x4680}, 4, 0x7FFFFFFF, 0, ccr_v, 0x80000000, ccr_n, 6},
        // ANDI, ORI, EORI #<data>,Dn
        logic_row{"andi_b_high_byte_ignored", {0x0200, 0xAA0F}, 1, 0xFFFFFF3C, 0, all, 0xFFFFFF0C, ccr_x, 8},
        logic_row{"ori_b_high_byte_ignored", {0x0000, 0xFF01}, 1, 0x10, 0, 0, 0x11, 0, 8},
        logic_row{"eori_w", {0x0A40, 0x8000}, 2, 0, 0, ccr_z, 0x8000, ccr_n, 8},
        logic_row{"andi_l_costs_14", {0x0280, 0x0000, 0xFFFF}, 4, 0xFFFFFFFF, 0, ccr_n, 0x0000FFFF, 0, 14},
        logic_row{"ori_l_costs_16", {0x0080, 0x8000, 0x0000}, 4, 0, 0, ccr_x, 0x80000000, ccr_x | ccr_n, 16},
        logic_row{"eori_l_costs_16", {0x0A80, 0xFFFF, 0xFFFF}, 4, 0xFFFFFFFF, 0, all_but_x, 0, ccr_z, 16}),
    [](const testing::TestParamInfo<logic_row>& info) { return std::string(info.param.what); });

namespace {

bus_event fc(uint32_t code)
{
    return {bus_op::set_fc, 0, code, 0};
}

bus_event fetch(uint32_t address, uint32_t value)
{
    return {bus_op::read16, address, 6, value};
}

}  // namespace

// Immediate, then displacement, then one read and one write of the same word with the data code.
TEST(Logical, AndiToADisplacementReadsThenWritesOneAddress)
{
    single_instruction cpu;
    const uint32_t p = program_start;
    cpu.a(0) = 0x3000;
    cpu.poke16(0x3010, 0x1234);
    EXPECT_EQ(cpu.run({0x0268, 0x0FF0, 0x0010}), 20);  // ANDI.W #$0FF0,(16,A0)
    const std::vector<bus_event> expected = {
        fc(6),
        fc(6),
        fetch(p, 0x0268),
        fc(6),
        fc(6),
        fetch(p + 2, 0x0FF0),
        fc(6),
        fc(6),
        fetch(p + 4, 0x0010),
        fc(5),
        {bus_op::read16, 0x3010, 5, 0x1234},
        fc(5),
        {bus_op::write16, 0x3010, 5, 0x0230},
    };
    EXPECT_EQ(cpu.log, expected);
    EXPECT_EQ(cpu.reg_pc, p + 6);
}

TEST(Logical, AndiLongTakesItsImmediateBeforeTheDisplacement)
{
    single_instruction cpu;
    const uint32_t p = program_start;
    cpu.a(0) = 0x3000;
    cpu.poke32(0x2FFC, 0xFFFFFFFF);
    EXPECT_EQ(cpu.run({0x02A8, 0x1234, 0x5678, 0xFFFC}), 32);  // ANDI.L #$12345678,(-4,A0)
    const auto bus = cpu.accesses();
    ASSERT_EQ(bus.size(), 5u);
    EXPECT_EQ(bus[1], (bus_event{bus_op::read32, p + 2, 6, 0x12345678}));
    EXPECT_EQ(bus[2], fetch(p + 6, 0xFFFC));
    EXPECT_EQ(bus[4], (bus_event{bus_op::write32, 0x2FFC, 5, 0x12345678}));
    EXPECT_EQ(cpu.reg_pc, p + 8);
}

// A memory destination above the 24-bit bus is read and written at the masked address.
TEST(Logical, MemoryDestinationIsMaskedTheSameBothTimes)
{
    single_instruction cpu;
    cpu.a(0) = 0xFF003000;
    cpu.poke16(0x3000, 0x8000);
    EXPECT_EQ(cpu.run({0x0050, 0x0001}), 16);  // ORI.W #1,(A0)
    const auto bus = cpu.accesses();
    ASSERT_EQ(bus.size(), 4u);
    EXPECT_EQ(bus[2], (bus_event{bus_op::read16, 0x3000, 5, 0x8000}));
    EXPECT_EQ(bus[3], (bus_event{bus_op::write16, 0x3000, 5, 0x8001}));
}

// The program-space code for the PC-relative source, in supervisor and in user mode.
TEST(Logical, PcRelativeSourceIsAProgramRead)
{
    for (const auto& [sr, code] : {std::pair{0x2700u, 6u}, std::pair{0x0000u, 2u}}) {
        single_instruction cpu;
        cpu.set_sr_no_int(sr);
        EXPECT_EQ(cpu.run({0xC07A, 0xFFFE}), 12);  // AND.W (-2,PC),D0: reads its own opcode word
        const auto bus = cpu.accesses();
        ASSERT_EQ(bus.size(), 3u);
        EXPECT_EQ(bus[2], (bus_event{bus_op::read16, program_start, code, 0xC07A}));
        EXPECT_EQ(cpu.address_space, 2u);
    }
}

namespace {

struct step_case {
    const char* what;
    std::vector<uint16_t> words;
    int reg;  // address register stepped
    int32_t step;
    uint32_t access;  // address of the operand, relative to the register's first value
};

void PrintTo(const step_case& s, std::ostream* os)
{
    *os << s.what;
}

}  // namespace

class LogicalSteps : public testing::TestWithParam<step_case> {};

// Byte operands step A7 by 2 and other address registers by 1; words and longs by their size.
// A read-modify-write reads and writes the one address.
TEST_P(LogicalSteps, AddressRegisterStepAndAccessAddress)
{
    const step_case& s = GetParam();
    single_instruction cpu;
    cpu.a(s.reg) = 0x8000;
    EXPECT_GT(cpu.run(s.words), 0);
    EXPECT_EQ(cpu.a(s.reg), 0x8000u + uint32_t(s.step));
    for (const bus_event& e : cpu.accesses()) {
        if (e.fc == 5) {
            EXPECT_EQ(e.address, 0x8000u + s.access);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Logical, LogicalSteps,
                         testing::Values(step_case{"and_b_postinc7_dn", {0xC01F}, 7, 2, 0},
                                         step_case{"and_w_postinc7_dn", {0xC05F}, 7, 2, 0},
                                         step_case{"and_l_postinc7_dn", {0xC09F}, 7, 4, 0},
                                         step_case{"and_b_postinc_a3_dn", {0xC01B}, 3, 1, 0},
                                         step_case{"ori_b_predec7", {0x0027, 0x00FF}, 7, -2, uint32_t(-2)},
                                         step_case{"eor_b_dn_predec7", {0xB127}, 7, -2, uint32_t(-2)},
                                         step_case{"not_b_postinc7", {0x461F}, 7, 2, 0},
                                         step_case{"not_b_predec_a2", {0x4622}, 2, -1, uint32_t(-1)}),
                         [](const testing::TestParamInfo<step_case>& info) {
                             return std::string(info.param.what);
                         });
