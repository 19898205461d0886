#include "test_programs.h"

namespace {

TEST(TimerProgram, InterruptsAtTheTimerRate)
{
    TempWorkingDirectory folder;
    auto machine = NewMachine();
    LoadProgram(*machine, "timer");
    RunFrames(*machine, 10);
    EXPECT_EQ(RamLong(*machine, program::fault), 0u);
    // 10 frames of 133,333 cycles with an interrupt every 8,000 cycles.
    uint32_t interrupts = RamLong(*machine, program::irq_count);
    EXPECT_GE(interrupts, 165u);
    EXPECT_LE(interrupts, 167u);
    EXPECT_GT(RamLong(*machine, program::main_count), 10000u);
    EXPECT_EQ(folder.Read("UnknownReads.txt") + folder.Read("UnknownWrites.txt"), "");
}

TEST(TimerProgram, TimerEndsAStop)
{
    auto machine = NewMachine();
    machine->TurnSwitchOn(7);
    LoadProgram(*machine, "timer");
    RunFrames(*machine, 10);
    EXPECT_EQ(RamLong(*machine, program::fault), 0u);
    // The stop hands the rest of each run to the devices; the timer interrupt ends it, and the next
    // run executes the handler (once more when the timer fires again before it returns) and stops.
    uint32_t interrupts = RamLong(*machine, program::irq_count);
    EXPECT_GE(interrupts, 9u);
    EXPECT_LE(interrupts, 12u);
    EXPECT_EQ(machine->stopped, 0u);  // the tenth interrupt ended the last stop
    EXPECT_EQ(RamLong(*machine, program::main_count), 0u);
}

TEST(TimerProgram, PendingInterruptIsTakenWhenTheMaskDrops)
{
    auto machine = NewMachine();
    machine->TurnSwitchOn(15);
    LoadProgram(*machine, "timer");
    RunFrames(*machine, 1);
    EXPECT_EQ(RamLong(*machine, program::fault), 0u);
    EXPECT_EQ(RamLong(*machine, program::results + 0), 0u);  // held back while the mask was 7
    // Taken right after the mask dropped, and only once: the acknowledge withdraws the request.
    EXPECT_EQ(RamLong(*machine, program::results + 4), 1u);
}

TEST(TimerProgram, RunReturnsAtLeastTheBudget)
{
    auto machine = NewMachine();
    LoadProgram(*machine, "timer");
    for (int frame = 0; frame < 5; ++frame) {
        int executed = machine->Run(program::frame_cycles);
        EXPECT_GE(executed, program::frame_cycles);
        EXPECT_LT(executed, program::frame_cycles + 200);
    }
}

}  // namespace
