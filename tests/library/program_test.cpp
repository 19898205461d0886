// Machine programs run through the exports alone, as the front end runs them: the outputs it polls
// every frame, and the coins, tubes, hoppers and switches it drives.
#include <set>

#include "library_fixture.h"

// tests/roms/busy.s: a timer interrupt strobes lamps and segments, steps the reels, drives meters 0
// and 1, tube solenoid bit 0 and the status LED; the main loop writes "SYSTEM6. BENCH 42".
TEST_F(LibraryTest, BusyProgramDrivesEveryOutput)
{
    StartProgram("busy");
    core.SYSTEM6SetEnable(0, 1);
    core.SYSTEM6SetLevel(0, 50);
    std::set<uint16_t> reel0, reel4;
    std::set<int> led;
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_GE(core.SYSTEM6Run(frame_cycles), frame_cycles);
        reel0.insert(core.SYSTEM6GetPosOut(0));
        reel4.insert(core.SYSTEM6GetPosOut(4));
        led.insert(core.SYSTEM6GetStatusLED());
    }
    Bytes ram = Ram();
    ASSERT_EQ(ram.size(), 16384u);
    EXPECT_EQ(RamLong(ram, test_program::fault), 0u);
    EXPECT_GT(RamLong(ram, test_program::irq_count), 400u);  // 1 ms timer

    // Lamp c * 16 + c is lit in column c, lamp 1 never; segments likewise with bits c and c + 4.
    core.SYSTEM6UpdateLamps();
    core.SYSTEM6UpdateSegs();
    for (uint16_t lamp : {0, 8, 17, 255}) EXPECT_EQ(core.SYSTEM6GetLampOn(lamp), 1) << lamp;
    EXPECT_GT(core.SYSTEM6GetLampBright(17), 0);
    EXPECT_EQ(core.SYSTEM6GetLampOn(1), 0);
    EXPECT_EQ(core.SYSTEM6GetSegOn(0), 1);
    EXPECT_EQ(core.SYSTEM6GetSegOn(4), 1);
    EXPECT_EQ(core.SYSTEM6GetSegOn(1), 0);

    EXPECT_EQ(core.SYSTEM6GetAlphaBright(), 20);
    EXPECT_EQ(core.SYSTEM6GetAlphaSegments(0), core.SYSTEM6GetAlphaSegments(2));  // 'S'
    EXPECT_NE(core.SYSTEM6GetAlphaSegments(0), 0u);
    EXPECT_EQ(core.SYSTEM6GetAlphaSegments(7), 0u);  // blank
    EXPECT_EQ(core.SYSTEM6GetAlphaDotComma(6), 46);  // "6."
    EXPECT_EQ(core.SYSTEM6GetAlphaDotComma(5), 6);

    EXPECT_GT(reel0.size(), 5u);
    EXPECT_GT(reel4.size(), 5u);
    EXPECT_EQ(led, (std::set<int>{0, 1}));
    EXPECT_GT(core.SYSTEM6GetMeterCounter(0), 0u);  // 20 ms pulses count
    EXPECT_EQ(core.SYSTEM6GetMeterCounter(1), 0u);  // 5 ms pulses are too short
    EXPECT_GT(core.SYSTEM6GetCounterOut(0), 0u);
    EXPECT_EQ(core.SYSTEM6GetLevel(0) + core.SYSTEM6GetCounterOut(0), 50u);
}

// tests/roms/io.s: pays three coins from the tube on solenoid bit 0, opens the coin slots on lockout
// bit 2, copies the switch bytes to RAM, and runs hopper 0 while switch 23 is on.
class IoProgramTest : public LibraryTest {
protected:
    static constexpr uint8_t cash_20 = 3, token_20 = 9;

    void SetUp() override
    {
        LibraryTest::SetUp();
        ASSERT_EQ(core.SYSTEM6Initialise(), 1);
        core.SYSTEM6SetEnable(0, 1);  // tube 0 takes 20 cash coins, paid by solenoid bit 0
        core.SYSTEM6SetCoin(0, cash_20);
        core.SYSTEM6SetFullLevel(0, 100);
        core.SYSTEM6SetLevel(0, 5);
        core.SYSTEM6SetLoEnable(0, 1);  // its sensor on switch 60: level 3 or more
        core.SYSTEM6SetLoSwitch(0, 60);
        core.SYSTEM6SetLoLevel(0, 3);
        core.SetHopperEnable(0, 1);  // hopper 0 takes 20 tokens
        core.SetHopperCoin(0, token_20);
        core.SetHopperFullLevel(0, 50);
        core.SetHopperLevel(0, 10);
        core.SYSTEM6SetCycles(0, 40000);
        for (uint8_t slot : {0, 1, 2}) core.SYSTEM6SetCoinEnable(0, slot, 1);
        core.SYSTEM6SetLockoutVal(0, 0, 2);  // open
        core.SYSTEM6SetCoinValue(0, 0, cash_20);
        core.SYSTEM6SetLockoutVal(0, 1, 3);  // closed
        core.SYSTEM6SetCoinValue(0, 1, token_20);
        core.SYSTEM6SetLockoutVal(0, 2, 2);  // open
        core.SYSTEM6SetCoinValue(0, 2, token_20);
        StartProgram("io");
        RunFrames(2);
    }
};

TEST_F(IoProgramTest, CoinsGoToTheirTubeAndHopperAndPulseTheirSwitch)
{
    EXPECT_EQ(core.SYSTEM6GetCounterOut(0), 3u);
    EXPECT_EQ(core.SYSTEM6GetLevel(0), 2u);
    EXPECT_EQ(core.SYSTEM6ReadSwitch(60), 0);
    EXPECT_EQ(core.SYSTEM6GetLampOnOff(0, 0), 1);  // an open, enabled cash slot
    EXPECT_EQ(core.SYSTEM6GetLampOnOff(0, 1), 1);  // slot 2's tokens

    EXPECT_EQ(core.SYSTEM6CoinIn(0, 1, token_20), 0);  // slot 1 is locked out
    EXPECT_EQ(core.SYSTEM6CoinIn(0, 0, cash_20), 1);
    EXPECT_EQ(core.SYSTEM6GetCounterIn(0), 1u);
    EXPECT_EQ(core.SYSTEM6GetLevel(0), 3u);
    core.SYSTEM6Run(4000);
    EXPECT_EQ(core.SYSTEM6ReadSwitch(72), 1);         // the accept pulse on slot 0's line
    EXPECT_EQ(core.SYSTEM6ReadSwitch(60), 1);         // the tube's sensor
    EXPECT_EQ(core.SYSTEM6CoinIn(0, 0, cash_20), 0);  // still busy with the first coin
    RunFrames(1);
    EXPECT_EQ(core.SYSTEM6ReadSwitch(72), 0);
    RunFrames(15);  // past the dead time
    EXPECT_EQ(core.SYSTEM6CoinIn(0, 2, token_20), 1);
    EXPECT_EQ(core.GetHopperCoinsIn(0), 1u);
    EXPECT_EQ(core.GetHopperLevel(0), 11u);
}

TEST_F(IoProgramTest, ProgramReadsSwitchesAndRunsTheHopper)
{
    core.SYSTEM6TurnSwitchOn(3);
    core.SYSTEM6TurnSwitchOn(23);
    RunFrames(30);
    Bytes ram = Ram();
    EXPECT_EQ(RamLong(ram, test_program::fault), 0u);
    EXPECT_EQ(ram.at(0x100), 0xF7);  // switch byte 0 with only switch 3 on
    EXPECT_GE(core.GetHopperCoinsOut(0), 1u);
    EXPECT_EQ(core.GetHopperLevel(0) + core.GetHopperCoinsOut(0), 10u);
}
