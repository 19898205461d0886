// The exact bus traffic of a few instructions: order, addresses, function codes and values.
#include <gtest/gtest.h>

#include "test_bus.h"

namespace {

// Builds the log entry the bus records when it switches function code; address and value stay
// zero.
bus_event fc(uint32_t code)
{
    return {bus_op::set_fc, 0, code, 0};
}

bus_event read16(uint32_t address, uint32_t code, uint32_t value)
{
    return {bus_op::read16, address, code, value};
}

}  // namespace

TEST(BusOrder, MoveWordFromDisplacementToIndex)
{
    test_bus cpu;
    const uint32_t p = 0x1000;
    // The source (16,A1) reads 0x2010; the destination is A2 + 4 + D3.W = 0x3000 + 4 + 0x0100 =
    // 0x3104, since the .W index ignores D3's high word.
    cpu.start(p, {0x35A9, 0x0010, 0x3004});  // MOVE.W (16,A1),(4,A2,D3.W)
    cpu.reg_da[9] = 0x2000;                  // A1
    cpu.reg_da[10] = 0x3000;                 // A2
    cpu.reg_da[3] = 0xFFFF0100;              // D3.W = 0x100
    cpu.poke16(0x2010, 0xBEEF);
    cpu.clear_log();
    cpu.execute(0);
    // Each word fetch follows two code-6 switches, and each data access one code-5 switch. The
    // destination's index word is fetched only after the source word has been read.
    const std::vector<bus_event> expected = {
        fc(6),
        fc(6),
        read16(p, 6, 0x35A9),
        fc(6),
        fc(6),
        read16(p + 2, 6, 0x0010),
        fc(5),
        read16(0x2010, 5, 0xBEEF),
        fc(6),
        fc(6),
        read16(p + 4, 6, 0x3004),
        fc(5),
        {bus_op::write16, 0x3104, 5, 0xBEEF},
    };
    EXPECT_EQ(cpu.log, expected);
    EXPECT_EQ(cpu.reg_pc, p + 6);
    // N is kept as the result's high byte (0xBE) and Z as the whole word (0xBEEF), which is
    // nonzero.
    EXPECT_EQ(cpu.flag_n, 0xBEu);
    EXPECT_EQ(cpu.flag_not_z, 0xBEEFu);
}

TEST(BusOrder, PcRelativeReadsAreProgramReadsForThatInstructionOnly)
{
    // Each tuple gives an SR and the data and program codes expected with it: 5 and 6 with S set
    // (0x2700), 1 and 2 with it clear.
    for (const auto& [sr, data, program] : {std::tuple{0x2700u, 5u, 6u}, std::tuple{0x0000u, 1u, 2u}}) {
        test_bus cpu;
        cpu.start(0x1000, {0x303A, 0xFFFE, 0x3210});  // MOVE.W (-2,PC),D0; MOVE.W (A0),D1
        cpu.set_sr_no_int(sr);
        cpu.reg_da[8] = 0x4000;
        cpu.clear_log();
        cpu.execute(0);
        cpu.execute(0);
        const auto a = cpu.accesses();
        ASSERT_EQ(a.size(), 5u);
        // The next access, a[4], is the read of (A0) and must use the data code again.
        EXPECT_EQ(a[2], read16(0x1000, program, 0x303A));  // the extension word's address - 2: the opcode
        EXPECT_EQ(a[4].fc, data);
        EXPECT_EQ(cpu.reg_da[0] & 0xFFFF, 0x303Au);
    }
}

struct write_only_case {
    const char* what;
    std::vector<uint16_t> program;
    bus_event write;
};

void PrintTo(const write_only_case& c, std::ostream* os)
{
    *os << c.what;
}

class WriteOnly : public testing::TestWithParam<write_only_case> {};

// Destinations that are only written see one write and no read.
TEST_P(WriteOnly, OneWriteAfterTheInstructionWords)
{
    test_bus cpu;
    // The program is poked word by word after start, since start is given an empty list.
    cpu.start(0x1000, {});
    uint32_t a = 0x1000;
    for (uint16_t w : GetParam().program) {
        cpu.poke16(a, w);
        a += 2;
    }
    cpu.reg_da[0] = 0x12345678;
    cpu.reg_da[8] = 0x3001;  // odd: no alignment check
    // With C set, HI is false, so the SHI row writes 0.
    cpu.flag_c = 0x100;
    cpu.flag_not_z = 1;
    cpu.clear_log();
    cpu.execute(0);
    std::vector<bus_event> data;
    // Only data accesses use code 5; fetches use 6.
    for (const bus_event& e : cpu.accesses())
        if (e.fc == 5) data.push_back(e);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0], GetParam().write);
}

// MOVE SR writes 0x2701 because C is set. Absolute short 0x8000 sign-extends and is logged as
// 0xFF8000. The stack rows push below A7 = 0x10000: BSR pushes 0x1002, JSR 0x1004, and PEA (A7)
// pushes A7 itself.
INSTANTIATE_TEST_SUITE_P(
    Instructions, WriteOnly,
    testing::Values(write_only_case{"clr_w", {0x4250}, {bus_op::write16, 0x3001, 5, 0}},
                    write_only_case{"shi", {0x52D0}, {bus_op::write8, 0x3001, 5, 0}},
                    write_only_case{"move_l", {0x2080}, {bus_op::write32, 0x3001, 5, 0x12345678}},
                    write_only_case{"move_sr", {0x40D0}, {bus_op::write16, 0x3001, 5, 0x2701}},
                    write_only_case{"move_w_absw", {0x31C0, 0x8000}, {bus_op::write16, 0xFF8000, 5, 0x5678}},
                    write_only_case{"bsr_s", {0x6110}, {bus_op::write32, 0xFFFC, 5, 0x1002}},
                    write_only_case{"jsr_disp", {0x4EA8, 0x0010}, {bus_op::write32, 0xFFFC, 5, 0x1004}},
                    write_only_case{"pea_a7", {0x4857}, {bus_op::write32, 0xFFFC, 5, 0x10000}}),
    [](const testing::TestParamInfo<write_only_case>& info) { return std::string(info.param.what); });

// RTE reads the SR word at A7 = 0x10000, then the long PC at 0x10002, both with code 5.
TEST(BusOrder, RtePullsSrThenPcWithTheDataCode)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E73});
    cpu.poke16(0x10000, 0x2015);
    cpu.poke32(0x10002, 0x4000);
    cpu.clear_log();
    cpu.execute(0);
    const auto a = cpu.accesses();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[1], read16(0x10000, 5, 0x2015));
    EXPECT_EQ(a[2], (bus_event{bus_op::read32, 0x10002, 5, 0x4000}));
    EXPECT_EQ(cpu.reg_pc, 0x4000u);
    EXPECT_EQ(cpu.get_sr(), 0x2015u);
}
