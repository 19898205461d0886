// Exception frames, vectors and costs, interrupts and SR writes that take them.
#include <gtest/gtest.h>

#include "test_bus.h"

namespace {

// A core at `pc` running `program`, with every vector from 2 to 255 pointing at 0x100 * vector.
struct exception_fixture : testing::Test {
    test_bus cpu;
    void start(uint32_t pc, std::initializer_list<uint16_t> program, uint32_t ssp = 0x8000)
    {
        // Vector v sits at byte 4*v and points at 0x10000 + 0x100*v, so the PC after an exception
        // names its vector directly; for example, vector 35 gives 0x12300. Vectors 0 and 1 are not
        // written here.
        for (uint32_t v = 2; v < 256; ++v) cpu.poke32(4 * v, 0x10000 + 0x100 * v);
        cpu.start(pc, program, ssp);
    }
};

}  // namespace

using Exceptions = exception_fixture;

struct instruction_exception {
    const char* what;
    uint16_t opcode;
    uint32_t vector;
    uint32_t stacked_pc;  // relative to the opcode's address 0x2000
    // What execute(0) returns for the one instruction, its exception processing included.
    int cycles;
};

class InstructionExceptions : public exception_fixture,
                              public testing::WithParamInterface<instruction_exception> {};

TEST_P(InstructionExceptions, FrameVectorAndCost)
{
    const instruction_exception& e = GetParam();
    // The two zero words give any form that reads extension words something to fetch.
    start(0x2000, {e.opcode, 0x0000, 0x0000});
    cpu.set_sr_no_int(0x0702);  // user mode, mask 7, V set: privileged instructions violate, TRAPV traps
    // Read after set_sr_no_int, so this is the user-mode SR with V set that the frame must hold.
    const uint32_t sr = cpu.get_sr();
    EXPECT_EQ(cpu.execute(0), e.cycles);
    EXPECT_EQ(cpu.reg_pc, 0x10000 + 0x100 * e.vector);
    // The 68000 frame is 6 bytes: the SR word at SSP-6 and the PC long at SSP-4.
    EXPECT_EQ(cpu.reg_da[15], 0x8000u - 6);
    EXPECT_EQ(cpu.peek16(0x8000 - 6), sr);
    // stacked_pc is 2 for TRAP and TRAPV, which stack the address past the opcode (0x2002). The
    // illegal and privilege cases stack the opcode's own address (0x2000).
    EXPECT_EQ(cpu.peek32(0x8000 - 4), 0x2000 + e.stacked_pc);
    // S is set, the mask stays 7 and the low five bits are kept, so 0x0702 becomes 0x2702.
    EXPECT_EQ(cpu.get_sr(), 0x2700u | (sr & 0x1F));
}

INSTANTIATE_TEST_SUITE_P(
    On68000, InstructionExceptions,
    testing::Values(
        instruction_exception{"illegal", 0x4AFC, 4, 0, 34},
        instruction_exception{"unassigned", 0x4AFB, 4, 0, 34},
        instruction_exception{"bkpt", 0x4848, 4, 0, 34}, instruction_exception{"line1010", 0xA123, 10, 0, 4},
        instruction_exception{"line1111", 0xF100, 11, 0, 4}, instruction_exception{"cpgen", 0xF200, 11, 0, 4},
        instruction_exception{"trap15", 0x4E4F, 47, 2, 38}, instruction_exception{"trap3", 0x4E43, 35, 2, 38},
        instruction_exception{"trapv", 0x4E76, 7, 2, 38}, instruction_exception{"trapcc", 0x50FA, 4, 0, 34},
        instruction_exception{"beq_l", 0x67FF, 4, 0, 34},
        instruction_exception{"move_ccr_d0", 0x42C0, 4, 0, 34},
        instruction_exception{"movec", 0x4E7A, 4, 0, 34}, instruction_exception{"link_l", 0x480E, 4, 0, 34},
        instruction_exception{"extb", 0x49C0, 4, 0, 34}, instruction_exception{"rtd", 0x4E74, 4, 0, 34},
        instruction_exception{"move_to_sr", 0x46FC, 8, 0, 34},
        instruction_exception{"andi_sr", 0x027C, 8, 0, 34},
        instruction_exception{"move_usp", 0x4E60, 8, 0, 34}, instruction_exception{"rte", 0x4E73, 8, 0, 34},
        instruction_exception{"stop", 0x4E72, 8, 0, 34}, instruction_exception{"reset", 0x4E70, 8, 0, 34}),
    [](const testing::TestParamInfo<instruction_exception>& info) { return std::string(info.param.what); });

// Illegal and privileged opcodes read nothing beyond the opcode before the frame.
TEST_F(Exceptions, ModelAndPrivilegeTestsComeBeforeAnyOperandRead)
{
    for (uint16_t opcode : {uint16_t(0x46FC), uint16_t(0x4E7A), uint16_t(0x42F9), uint16_t(0x4E72)}) {
        // The extension words 0x1234 and 0x5678 must never be fetched.
        start(0x2000, {opcode, 0x1234, 0x5678});
        // User mode, so the privileged opcodes in the list violate.
        cpu.set_sr_no_int(0x0000);
        cpu.clear_log();
        cpu.execute(0);
        const auto a = cpu.accesses();
        ASSERT_EQ(a.size(), 4u) << std::hex << opcode;
        EXPECT_EQ(a[0].op, bus_op::read16);   // the opcode
        EXPECT_EQ(a[1].op, bus_op::write32);  // the frame's PC
        EXPECT_EQ(a[2].op, bus_op::write16);  // the frame's SR
        EXPECT_EQ(a[3].op, bus_op::read32);   // the vector
    }
}

TEST_F(Exceptions, AutovectoredInterruptFromUserMode)
{
    start(0x1000, {0x4E71});
    // sp_bank[4] supplies the supervisor A7 on entry from user mode, and sp_bank[0] receives the
    // user A7.
    cpu.sp_bank[4] = 0x8000;
    cpu.set_sr_no_int(0x0200);
    cpu.reg_da[15] = 0x1000;
    cpu.reg_pc = 0x1234;
    cpu.clear_log();
    // Level 5 autovectors through vector 24+5=29, whose address is 29*4=0x74.
    cpu.exception_interrupt(5);
    EXPECT_EQ(cpu.sp_bank[0], 0x1000u);
    EXPECT_EQ(cpu.reg_da[15], 0x7FFAu);
    EXPECT_EQ(cpu.peek16(0x7FFA), 0x0200u);
    EXPECT_EQ(cpu.peek32(0x7FFC), 0x1234u);
    EXPECT_EQ(cpu.reg_pc, cpu.peek32(0x74));
    // S is set and the mask rises to the interrupt's level, so the top byte is 0x25.
    EXPECT_EQ(cpu.get_sr() & 0xFF00, 0x2500u);
    // The autovector cost is left in int_cycles for execute to charge, not returned here.
    EXPECT_EQ(cpu.int_cycles, 44u);
    EXPECT_EQ(cpu.int_ack_levels, std::vector<int>{5});
    // The vector is read before the frame is written, all with the supervisor data code.
    const auto a = cpu.accesses();
    ASSERT_EQ(a.size(), 3u);
    // bus_event holds the operation, address, function code and value; 5 is the supervisor data
    // code.
    EXPECT_EQ(a[0], (bus_event{bus_op::read32, 0x74, 5, cpu.reg_pc}));
    EXPECT_EQ(a[1], (bus_event{bus_op::write32, 0x7FFC, 5, 0x1234}));
    EXPECT_EQ(a[2], (bus_event{bus_op::write16, 0x7FFA, 5, 0x0200}));
}

struct acknowledge_case {
    const char* what;
    // -1 autovectors, -2 is spurious (vector 24), 0 to 255 name a vector, and anything else drops
    // the interrupt.
    int answer;       // what IntAck returns
    uint32_t new_pc;  // 0: no interrupt taken
    uint32_t cycles;
};

class InterruptAcknowledge : public exception_fixture,
                             public testing::WithParamInterface<acknowledge_case> {};

TEST_P(InterruptAcknowledge, VectorAndCost)
{
    const acknowledge_case& c = GetParam();
    start(0x1000, {0x4E71});
    // The core is stopped, so taking or dropping the interrupt must still clear it.
    cpu.stopped = 1;
    cpu.int_ack_answers = {c.answer};
    cpu.exception_interrupt(3);
    EXPECT_EQ(cpu.stopped, 0u);  // the STOP ends whatever happens
    // A new_pc of 0 means the PC stays at the start address 0x1000.
    EXPECT_EQ(cpu.reg_pc, c.new_pc ? c.new_pc : 0x1000);
    EXPECT_EQ(cpu.int_cycles, c.cycles);
}

// Level 3 autovectors to 24+3=27 and spurious goes to 24, both costing 44. A vector the device
// names costs 4. Values 256 and -3 are dropped and charge nothing.
INSTANTIATE_TEST_SUITE_P(Answers, InterruptAcknowledge,
                         testing::Values(acknowledge_case{"autovector", -1, 0x10000 + 0x100 * 27, 44},
                                         acknowledge_case{"spurious", -2, 0x10000 + 0x100 * 24, 44},
                                         acknowledge_case{"user_vector", 0x40, 0x10000 + 0x100 * 64, 4},
                                         acknowledge_case{"vector_255", 255, 0x10000 + 0x100 * 255, 4},
                                         acknowledge_case{"dropped_256", 256, 0, 0},
                                         acknowledge_case{"dropped_negative", -3, 0, 0}),
                         [](const testing::TestParamInfo<acknowledge_case>& info) {
                             return std::string(info.param.what);
                         });

TEST_F(Exceptions, AnUnsetInterruptVectorFallsBackToVector15)
{
    start(0x1000, {0x4E71});
    // Vector 0x40 lives at 0x40*4=0x100; zeroing it makes the taken vector 15, read from
    // 15*4=0x3C.
    cpu.poke32(0x100, 0);
    cpu.int_ack_answers = {0x40};
    cpu.exception_interrupt(5);
    EXPECT_EQ(cpu.reg_pc, cpu.peek32(0x3C));
    EXPECT_EQ(cpu.int_cycles, 4u);  // the cost of the vector that was named
}

// A level outside 1..7 would index past the vector and cycle tables.
TEST_F(Exceptions, InterruptLevelIsClampedToOneToSeven)
{
    // Level 0 is taken as 1; 9 and 0xFFFFFFFF are taken as 7.
    for (const auto& [level, taken] : {std::pair{0u, 1}, std::pair{9u, 7}, std::pair{0xFFFFFFFFu, 7}}) {
        start(0x1000, {0x4E71});
        cpu.int_ack_levels.clear();
        cpu.exception_interrupt(level);
        EXPECT_EQ(cpu.int_ack_levels, std::vector<int>{taken});
        // int_mask holds the level in bits 8-10, the same place as the SR mask.
        EXPECT_EQ(cpu.int_mask, uint32_t(taken) << 8);
        // Autovector of the clamped level, 24 plus the level.
        EXPECT_EQ(cpu.reg_pc, 0x10000 + 0x100 * uint32_t(24 + taken));
    }
}

TEST_F(Exceptions, AnSrWriteTakesAPendingInterruptAboveTheNewMask)
{
    start(0x1000, {0x4E71});
    // int_level uses the SR mask's bit position: 0x500 is a pending level 5.
    cpu.int_level = 0x500;
    // Lowering the mask to 0 takes the interrupt at once, and the stacked SR is the value just
    // written.
    cpu.set_sr(0x2000);
    EXPECT_EQ(cpu.reg_pc, 0x10000 + 0x100 * 29u);
    EXPECT_EQ(cpu.peek16(cpu.reg_da[15]), 0x2000u);

    start(0x1000, {0x4E71});
    cpu.int_ack_levels.clear();
    cpu.int_level = 0x700;
    cpu.set_sr(0x2700);  // level 7 waits like any other
    EXPECT_EQ(cpu.reg_pc, 0x1000u);
    EXPECT_TRUE(cpu.int_ack_levels.empty());
}

TEST_F(Exceptions, AndiToSrTakesTheInterruptInsideTheInstruction)
{
    // 0xF8FF clears the mask bits 8-10, which uncovers the pending level 5.
    start(0x1000, {0x027C, 0xF8FF, 0x4E71});  // ANDI #0xF8FF,SR
    cpu.int_level = 0x500;
    cpu.execute(0);
    EXPECT_EQ(cpu.reg_pc, 0x10000 + 0x100 * 29u);
    // A7+2 holds the frame's PC; 0x1004 lies past the two-word ANDI, not at its start.
    EXPECT_EQ(cpu.peek32(cpu.reg_da[15] + 2), 0x1004u);  // the next instruction's address
}

TEST_F(Exceptions, The68010PushesAFormatWord)
{
    start(0x2000, {0x4E43});  // TRAP #3
    cpu.set_cpu_type(M68010);
    cpu.execute(0);
    // The 68010 frame is 8 bytes: SR, PC, and a format/vector word.
    EXPECT_EQ(cpu.reg_da[15], 0x8000u - 8);
    EXPECT_EQ(cpu.peek32(0x8000 - 6), 0x2002u);
    // Format 0 with vector offset 35*4 in the low 12 bits.
    EXPECT_EQ(cpu.peek16(0x8000 - 2), 35u * 4);
}

TEST_F(Exceptions, The68020StacksTheInstructionAddressOfATrap)
{
    start(0x2000, {0x57FA, 0x1234});  // TRAPEQ.W
    cpu.set_cpu_type(M68020);
    // flag_not_z of 0 means Z is set, so EQ holds and the trap is taken through vector 7.
    cpu.flag_not_z = 0;
    cpu.execute(0);
    EXPECT_EQ(cpu.reg_pc, 0x10000 + 0x100 * 7u);
    // A format 2 frame is 12 bytes: SR, PC, the format word and the instruction address.
    EXPECT_EQ(cpu.reg_da[15], 0x8000u - 12);
    EXPECT_EQ(cpu.peek32(0x8000 - 10), 0x2004u);         // PC of the next instruction
    EXPECT_EQ(cpu.peek16(0x8000 - 6), 0x2000u | 7 * 4);  // format 2
    EXPECT_EQ(cpu.peek32(0x8000 - 4), 0x2000u);          // the TRAPcc's own address
}

TEST_F(Exceptions, The68020LeavesTheMasterStackForAnInterrupt)
{
    start(0x2000, {0x4E71});
    cpu.set_cpu_type(M68020);
    // sp_bank[6] is the master stack and sp_bank[4] the interrupt stack, as the checks below show.
    cpu.sp_bank[6] = 0x6000;
    cpu.set_sr_no_int(0x3000);  // S and M: A7 is the master stack
    EXPECT_EQ(cpu.reg_da[15], 0x6000u);
    cpu.sp_bank[4] = 0x8000;
    // Level 4 autovectors to 28, so 28*4 is the vector offset in both frames.
    cpu.exception_interrupt(4);
    // Taking the interrupt clears M, which moves A7 to the interrupt stack.
    EXPECT_EQ(cpu.flag_m, 0u);
    EXPECT_EQ(cpu.sp_bank[6], 0x6000u - 8);  // format 0 frame on the master stack
    EXPECT_EQ(cpu.peek16(0x6000 - 2), 28u * 4);
    EXPECT_EQ(cpu.reg_da[15], 0x8000u - 8);  // throwaway frame on the interrupt stack
    EXPECT_EQ(cpu.peek16(0x8000 - 8), cpu.peek16(0x6000 - 8) | 0x2000);  // its SR word has S set
    // The throwaway frame is format 1 with the same vector offset.
    EXPECT_EQ(cpu.peek16(0x8000 - 2), 0x1000u | 28 * 4);
}
