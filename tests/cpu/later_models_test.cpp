// What the 68020 models change in families that behave alike on every model: the 68020's
// memory-indirect index modes inside their operands, and the cycle columns of the other models.
#include <gtest/gtest.h>

#include "opcode_table.h"
#include "single_instruction.h"

namespace {

// A full-format index word: no index, a word base displacement, memory indirect without an
// outer displacement: ([d16,base]). It adds index_ea_cycle_table[0x21], 7 cycles.
constexpr uint16_t memory_indirect_word_disp = 0x0161;

}  // namespace

// A read-modify-write operand through ([d16,A0]): the pointer is read once, then the operand is
// read and written at the address it gives.
TEST(LaterModelPaths, ReadModifyWriteFormsItsMemoryIndirectAddressOnce)
{
    single_instruction c({0x52B0, memory_indirect_word_disp, 0x0010}, M68020);  // ADDQ.L #1,([16,A0])
    c.a(0) = 0x3000;
    c.poke32(0x3010, 0x5000);
    c.poke32(0x5000, 0x7FFFFFFF);
    EXPECT_EQ(c.run(), shared_opcode_tables().cycles[0][0x52B0] + 7);
    EXPECT_EQ(c.peek32(0x5000), 0x80000000u);
    EXPECT_EQ(c.ccr(), ccr_n | ccr_v);
    EXPECT_EQ(c.reg_pc, program_start + 6);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[3], (bus_event{bus_op::read32, 0x3010, 5, 0x5000}));
    EXPECT_EQ(a[4], (bus_event{bus_op::read32, 0x5000, 5, 0x7FFFFFFF}));
    EXPECT_EQ(a[5], (bus_event{bus_op::write32, 0x5000, 5, 0x80000000}));
}

// Through ([d16,PC]) both the pointer and the operand are program-space reads.
TEST(LaterModelPaths, PcMemoryIndirectReadsInProgramSpace)
{
    single_instruction c({0xB07B, memory_indirect_word_disp, 0x0020}, M68020);  // CMP.W ([32,PC]),D0
    c.poke32(program_start + 0x22, 0x5000);
    c.poke16(0x5000, 0x1234);
    c.d(0) = 0x1234;
    c.run();
    EXPECT_EQ(c.ccr(), ccr_z);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[3], (bus_event{bus_op::read32, program_start + 0x22, 6, 0x5000}));
    EXPECT_EQ(a[4], (bus_event{bus_op::read16, 0x5000, 6, 0x1234}));
}

// The rows given for all three models of the families whose handlers ignore the model.
TEST(LaterModelPaths, CycleColumnsOfTheOtherModels)
{
    const opcode_tables& t = shared_opcode_tables();
    for (uint16_t opcode : {0xD081, 0x9081}) {  // ADD.L D1,D0 and SUB.L D1,D0
        EXPECT_EQ(t.cycles[0][opcode], 6) << std::hex << opcode;
        EXPECT_EQ(t.cycles[1][opcode], 6) << std::hex << opcode;
        EXPECT_EQ(t.cycles[2][opcode], 2) << std::hex << opcode;
    }
}
