// Reset, the execute loop and its cycle accounting.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "opcode_table.h"
#include "single_instruction.h"

namespace {

// Raises the machine's level-5 interrupt from Clock after the given number of Clock calls.
void interrupt_after(test_bus& cpu, size_t calls)
{
    cpu.on_clock = [calls](test_bus& bus, int) {
        if (bus.clock_calls.size() == calls) {
            bus.int_level = 0x500;
            if (bus.int_mask < 0x500) bus.exception_interrupt(5);
        }
    };
}

int clocked(const test_bus& cpu)
{
    return std::accumulate(cpu.clock_calls.begin(), cpu.clock_calls.end(), 0);
}

}  // namespace

TEST(Reset, StartsInSupervisorModeFromTheFirstTwoVectors)
{
    test_bus cpu;
    cpu.poke32(0, 0x8000);
    cpu.poke32(4, 0x1000);
    cpu.pulse_reset();
    EXPECT_EQ(cpu.reg_da[15], 0x8000u);
    EXPECT_EQ(cpu.reg_pc, 0x1000u);
    EXPECT_EQ(cpu.get_sr(), 0x2704u);  // the first reset clears the flag words: Z reads set
    // The vectors are read as program words, with function code 6.
    const auto a = cpu.accesses();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], (bus_event{bus_op::read32, 0, 6, 0x8000}));
    EXPECT_EQ(a[1], (bus_event{bus_op::read32, 4, 6, 0x1000}));
}

TEST(Reset, ALaterResetKeepsRegistersAndFlagsAndBanksTheUserStack)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71}, 0x8000);
    cpu.reg_da[3] = 0x1234;
    cpu.reg_da[8] = 0x5678;
    cpu.set_sr_no_int(0x0015);  // user mode, X Z C
    cpu.reg_da[15] = 0x3000;
    cpu.stopped = 1;
    cpu.pulse_reset();
    EXPECT_EQ(cpu.reg_da[3], 0x1234u);
    EXPECT_EQ(cpu.reg_da[8], 0x5678u);
    EXPECT_EQ(cpu.get_sr(), 0x2715u);
    EXPECT_EQ(cpu.sp_bank[0], 0x3000u);
    EXPECT_EQ(cpu.stopped, 0u);
}

TEST(Reset, PpcFollowsThePcWhenTheFirstSliceEnds)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71, 0x4E71});
    cpu.reg_ppc = 0;
    cpu.execute(0);
    EXPECT_EQ(cpu.reg_ppc, 0x1002u);
}

TEST(Execute, ABudgetOfZeroRunsExactlyOneInstruction)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71, 0x4E71});
    EXPECT_EQ(cpu.execute(0), 4);
    EXPECT_EQ(cpu.reg_pc, 0x1002u);
    EXPECT_EQ(cpu.clock_calls, std::vector<int>{4});
}

TEST(Execute, ClockHearsEveryInstructionAndTheLastOneOverruns)
{
    test_bus cpu;
    cpu.start(0x1000, {0x66FE});  // BNE.S to itself, Z clear: 8 cycles each, no idle skip
    cpu.flag_not_z = 1;
    EXPECT_EQ(cpu.execute(100), 104);
    EXPECT_EQ(cpu.clock_calls, std::vector<int>(13, 8));
}

TEST(Execute, ABranchToItselfEndsTheSlice)
{
    test_bus cpu;
    cpu.start(0x1000, {0x60FE});  // BRA.S to itself
    EXPECT_EQ(cpu.execute(1000), 1010);
    EXPECT_EQ(cpu.clock_calls, std::vector<int>{1010});
}

TEST(Execute, AJumpToItselfEndsTheSlice)
{
    test_bus cpu;
    cpu.start(0x1000, {0x7001, 0x4ED0});  // MOVEQ #1,D0; JMP (A0)
    cpu.reg_da[8] = 0x1002;
    EXPECT_EQ(cpu.execute(500), 508);
    EXPECT_EQ(cpu.clock_calls, (std::vector<int>{4, 504}));
}

TEST(Execute, AStoppedCoreOnlyPassesTheBudgetToClock)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71});
    cpu.stopped = 1;
    EXPECT_EQ(cpu.execute(300), 300);
    EXPECT_EQ(cpu.clock_calls, std::vector<int>{300});
    EXPECT_EQ(cpu.reg_pc, 0x1000u);
    cpu.stopped = 2;  // halted: an interrupt does not wake it
    cpu.exception_interrupt(7);
    EXPECT_EQ(cpu.execute(300), 300);
    EXPECT_EQ(cpu.reg_pc, 0x1000u);
}

TEST(Execute, AnInterruptTakenWhileStoppedRunsItsHandlerNext)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E72, 0x2000});  // STOP #0x2000
    cpu.poke32(0x74, 0x4000);             // level 5 autovector
    cpu.load_words(0x4000, {0x4E71});
    EXPECT_EQ(cpu.execute(10), 14);  // STOP ends the slice: the budget and its own 4
    EXPECT_EQ(cpu.stopped, 1u);
    interrupt_after(cpu, 2);
    EXPECT_EQ(cpu.execute(100), 100);  // stopped: the interrupt comes from Clock
    EXPECT_EQ(cpu.stopped, 0u);
    EXPECT_EQ(cpu.reg_pc, 0x4000u);
    EXPECT_EQ(cpu.execute(0), 4 + 44);  // the handler's NOP, and the interrupt charged now
    EXPECT_EQ(cpu.clock_calls.back(), 4 + 44);
}

TEST(Execute, InterruptCyclesAreReturnedButNeverClocked)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71, 0x4E71, 0x4E71, 0x4E71});
    cpu.set_sr_no_int(0x2000);
    cpu.poke32(0x74, 0x4000);
    cpu.load_words(0x4000, {0x4E71, 0x4E71, 0x4E71});
    interrupt_after(cpu, 1);
    EXPECT_EQ(cpu.execute(12), 12 + 44);
    EXPECT_EQ(clocked(cpu), 12);
    EXPECT_EQ(cpu.reg_pc, 0x4004u);
    EXPECT_EQ(cpu.int_cycles, 0u);
}

TEST(Execute, StopWithAPendingInterruptTakesItAndStillEndsTheSlice)
{
    for (const auto& [stop_sr, stays_stopped] : {std::pair{0x2700u, true}, std::pair{0x2000u, false}}) {
        test_bus cpu;
        cpu.start(0x1000, {0x4E72, uint16_t(stop_sr), 0x4E71});
        cpu.poke32(0x74, 0x4000);
        cpu.int_level = 0x500;
        const int used = cpu.execute(1000);
        EXPECT_EQ(cpu.stopped, stays_stopped ? 1u : 0u);
        EXPECT_EQ(cpu.reg_pc, stays_stopped ? 0x1004u : 0x4000u);
        EXPECT_EQ(used, stays_stopped ? 1004 : 1004 + 44);
    }
}

// Every instruction uses up part of the budget, on every model: an opcode that cost nothing would
// let a stream of it keep execute from ever returning. Each opcode runs once from the same start,
// its extension words 0.
TEST(Execute, EveryOpcodeCostsAtLeastOneCycleOnEveryModel)
{
    for (uint32_t model : {M68000, M68010, M68EC020, M68020}) {
        single_instruction c({}, model);
        c.logging = false;
        int free_opcodes = 0;
        std::ostringstream first;
        for (uint32_t opcode = 0; opcode < 0x10000; ++opcode) {
            std::fill(std::begin(c.reg_da), std::end(c.reg_da), 0);
            c.set_sr_no_int(0x2700);
            c.a(7) = stack_top;
            c.reg_vbr = 0;
            c.stopped = 0;
            if (c.run({uint16_t(opcode), 0, 0, 0, 0, 0}) >= 1) continue;
            if (++free_opcodes == 1) {
                const op_handler_entry* r = shared_opcode_tables().record[opcode];
                first << std::hex << opcode << " " << (r ? r->name : "op_illegal");
            }
        }
        EXPECT_EQ(free_opcodes, 0) << "model " << model << ", first " << first.str();
    }
}
