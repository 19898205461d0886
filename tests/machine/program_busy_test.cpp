#include "test_programs.h"

namespace {

// Values the busy program's 64-step cycle gives after n timer interrupts: a pulse that starts at
// step `first` and ends at step `end` (exclusive) of every cycle has completed this many times.
uint32_t CompletedPulses(uint32_t interrupts, uint32_t end)
{
    return interrupts > end ? (interrupts - end - 1) / 64 + 1 : 0;
}

class BusyProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        machine = NewMachine();
        machine->reels.SetOptoStart(0, 0);
        machine->reels.SetOptoEnd(0, 10);
        PayoutTubes::Tube& tube = machine->tubes.tube[0];
        tube.enable = 1;
        tube.port_index = 0;
        tube.level = 50;
        tube.full_level = 100;
        LoadProgram(*machine, "busy");
        RunFrames(*machine, 30);  // half a second
        machine->UpdateLamps();
        machine->UpdateSegs();
        interrupts = RamLong(*machine, program::irq_count);
        ASSERT_EQ(RamLong(*machine, program::fault), 0u);
        ASSERT_GT(interrupts, 490u);
        ASSERT_LT(interrupts, 510u);
    }
    // The run may end inside the interrupt handler, after its device writes and before its count.
    template <class F>
    void ExpectOneOf(F value_after, uint32_t actual, const char* what)
    {
        EXPECT_TRUE(actual == value_after(interrupts) || actual == value_after(interrupts + 1))
            << what << ": " << actual << " after " << interrupts << " interrupts";
    }
    TempWorkingDirectory folder;
    std::unique_ptr<SYSTEM6> machine;
    uint32_t interrupts = 0;
};

TEST_F(BusyProgram, LampsFollowTheStrobedPattern)
{
    for (int lamp = 0; lamp < 256; ++lamp) {
        int column = lamp / 16, bit = lamp % 16;
        bool lit = bit == column || bit == ((column + 8) & 15);
        EXPECT_EQ(machine->GetLampOn(uint16_t(lamp)), lit) << lamp;
        EXPECT_EQ(machine->GetLampBright(uint16_t(lamp)) > 0, lit) << lamp;
    }
    // Driven for one sixteenth of the strobe cycle: voltage 35.355 * 0.25.
    EXPECT_NEAR(machine->lamps.voltage[0], 8.84, 0.1);
    EXPECT_NEAR(machine->lamps.factor[0], 0.737, 0.01);
}

TEST_F(BusyProgram, SegmentsFollowTheStrobedPattern)
{
    for (int segment = 0; segment < 256; ++segment) {
        int column = segment / 16, bit = segment % 16;
        bool lit = bit == (column & 7) || bit == ((column + 4) & 7);
        EXPECT_EQ(machine->GetSegOn(uint16_t(segment)), lit) << segment;
        EXPECT_EQ(machine->GetSegBright(uint16_t(segment)) > 0, lit) << segment;
    }
}

TEST_F(BusyProgram, DisplayShowsTheMessage)
{
    const uint8_t codes[16] = {19, 25, 19, 20, 5, 13, 54, 32,
                               2,  5,  14, 3,  8, 32, 52, 50};  // SYSTEM6 BENCH 42
    for (uint8_t position = 0; position < 16; ++position) {
        EXPECT_EQ(machine->alpha.chars[position], codes[position]) << int(position);
        EXPECT_EQ(machine->GetAlphaDotComma(position), position == 6 ? 46 : 6) << int(position);
    }
    EXPECT_EQ(machine->GetAlphaSegments(0), 0x44BBu);  // S
    EXPECT_EQ(machine->GetAlphaSegments(6), 0x44FBu);  // 6
    EXPECT_EQ(machine->GetAlphaBright(), 20);
}

TEST_F(BusyProgram, ReelsStepOncePerInterrupt)
{
    ExpectOneOf([](uint32_t n) { return n % 96; }, machine->GetPosOut(0), "reel 0");
    ExpectOneOf([](uint32_t n) { return n % 96; }, machine->GetPosOut(3), "reel 3");
    ExpectOneOf([](uint32_t n) { return (96 - n % 96) % 96; }, machine->GetPosOut(4), "reel 4");
    ExpectOneOf([](uint32_t n) { return (96 - n % 96) % 96; }, machine->GetPosOut(5), "reel 5");
    EXPECT_EQ(machine->GetPosOut(6), 0);
    EXPECT_EQ(machine->reels.opto[0], machine->GetPosOut(0) < 10);
}

TEST_F(BusyProgram, MetersCountLongPulsesOnly)
{
    ExpectOneOf([](uint32_t n) { return CompletedPulses(n, 20); }, machine->GetMeterCounter(0), "meter 0");
    EXPECT_EQ(machine->GetMeterCounter(1), 0u);
    ExpectOneOf([](uint32_t n) { return 50 - CompletedPulses(n + 1, 31); }, machine->tubes.tube[0].level,
                "tube 0 level");
}

TEST_F(BusyProgram, StatusLedAndInputsReachTheProgram)
{
    ExpectOneOf([](uint32_t n) { return n % 64 != 0 && n % 64 <= 32; }, machine->GetStatusLED(),
                "status LED");
    // The trace holds what the program read: no coin pulse (switches 72..79 read 0xFF), the input
    // port with the test switch open, and hopper presence absent.
    const unsigned trace = 0x401000;
    EXPECT_EQ(machine->Read8(trace + 0), 0xFF);
    EXPECT_EQ(machine->Read8(trace + 1) & 0x20, 0x20);
    EXPECT_EQ(machine->Read8(trace + 2), 0xFF);
    EXPECT_EQ(folder.Read("UnknownReads.txt") + folder.Read("UnknownWrites.txt"), "");
    EXPECT_EQ(machine->duart1.tx_log_a[0], 0x41);  // the character sent on channel A
}

}  // namespace
