/*
 * Runs the io test program on a machine with coin mechanism 0 and payout tube 0 set up. Each test
 * checks that switch states, coin pulses, coin bytes, lockout, hopper payouts and tube payouts
 * pass correctly between the devices and the program. The program copies switch bytes to
 * program::results and marks, in 256-entry tables at 0x400200 and 0x400300, the coin-line and port
 * B values it read; Seen looks up one value. Start is kept out of SetUp so each test can close
 * switches or change the mechanism first.
 */
#include "test_programs.h"

namespace {

constexpr unsigned switch_copy = program::results;
constexpr unsigned seen_coin_lines = 0x400200;
constexpr unsigned seen_port_b = 0x400300;

class IoProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        machine = NewMachine();
        // Coin 1 is enabled with code 2 and lockout bit 2, and each accepted coin holds its line
        // for 50,000 cycles.
        CoinMech& mech = machine->coin_mechs[0];
        mech.accept_cycles = 50000;
        mech.lockout_bit[1] = 2;
        mech.coin_code[1] = 2;
        mech.coin_enable[1] = 1;
        // Tube 0 starts at 5 of 10 coins, with its low sensor (switch 41) at level 3.
        PayoutTubes::Tube& tube = machine->tubes.tube[0];
        tube.enable = 1;
        tube.port_index = 0;
        tube.level = 5;
        tube.full_level = 10;
        tube.lo_enable = 1;
        tube.lo_level = 3;
        tube.lo_switch = 41;
    }
    void Start() { LoadProgram(*machine, "io"); }
    uint8_t Seen(unsigned table, uint8_t value) { return machine->Read8(table + value); }
    // RAM is addressed from 0x400000, so a table address minus that base indexes ram.
    void ClearSeen(unsigned table) { std::memset(machine->ram + (table - 0x400000), 0, 256); }
    std::unique_ptr<SYSTEM6> machine;
};

TEST_F(IoProgram, ReadsTheSwitchesActiveLow)
{
    // Switch 9 × n is bit n of byte n, so each of the first eight bytes reads with only that bit
    // low.
    for (uint8_t s : {0, 9, 18, 27, 36, 45, 54, 63}) machine->TurnSwitchOn(s);
    machine->TurnSwitchOn(255);
    Start();
    RunFrames(*machine, 1);
    for (unsigned byte = 0; byte < 8; ++byte)
        EXPECT_EQ(machine->Read8(switch_copy + byte), uint8_t(~(1u << byte))) << byte;
    EXPECT_EQ(machine->Read8(switch_copy + 10) & 0x20, 0);  // switch 255: input port bit 5 low
    machine->TurnSwitchOff(255);
    machine->SetStake(0x0F);
    RunFrames(*machine, 1);
    EXPECT_EQ(machine->Read8(switch_copy + 10) & 0x20, 0x20);
    EXPECT_EQ(machine->Read8(switch_copy + 2), 0x0F & 0xFB);  // switches 16..23: 18 and the stake 20..23
    EXPECT_EQ(RamLong(*machine, program::fault), 0u);
}

TEST_F(IoProgram, CoinIsSignalledWhileItsPulseRuns)
{
    Start();
    RunFrames(*machine, 1);
    EXPECT_EQ(machine->GetLampOnOff(0, 0), 1);  // the program opened the cash slot
    EXPECT_EQ(machine->GetLampOnOff(0, 1), 0);
    EXPECT_EQ(Seen(seen_coin_lines, 0xFD), 0);
    // CoinIn returns whether the mechanism accepted the coin.
    ASSERT_TRUE(machine->CoinIn(0, 1, 2));
    RunFrames(*machine, 1);
    EXPECT_EQ(Seen(seen_coin_lines, 0xFD), 1);  // switch 73 closed for 50,000 cycles
    EXPECT_EQ(Seen(seen_coin_lines, 0xFF), 1);
    // One coin with code 2 adds 10 to the cash total.
    EXPECT_EQ(machine->coin_mechs[0].totals.cash_total, 10u);
    EXPECT_FALSE(machine->CoinIn(0, 1, 2));  // dead time
    RunFrames(*machine, 16);                 // 2,000,000 cycles later the mechanism accepts again
    EXPECT_TRUE(machine->CoinIn(0, 1, 2));
}

TEST_F(IoProgram, LockoutFromTheProgramRefusesCoins)
{
    machine->TurnSwitchOn(15);
    Start();
    RunFrames(*machine, 1);
    EXPECT_EQ(machine->coin_mechs[0].lockout, 0x02);  // the value of the set-output command
    EXPECT_EQ(machine->GetLampOnOff(0, 0), 0);
    EXPECT_FALSE(machine->CoinIn(0, 1, 2));
    machine->TurnSwitchOff(15);
    RunFrames(*machine, 1);
    EXPECT_EQ(machine->coin_mechs[0].lockout, 0x06);  // the value of the reset-output command
    EXPECT_EQ(machine->GetLampOnOff(0, 0), 1);
    EXPECT_TRUE(machine->CoinIn(0, 1, 2));
}

TEST_F(IoProgram, CoinByteStyleShowsTheCoin)
{
    machine->coin_mechs[0].comm_style = 1;
    machine->coin_mechs[0].coin_code[1] = 5;  // the 100 cash coin: coin byte 58
    Start();
    RunFrames(*machine, 1);
    EXPECT_EQ(Seen(seen_coin_lines, 0xDF), 1);  // idle: only switch 77
    EXPECT_EQ(Seen(seen_coin_lines, uint8_t(~58)), 0);
    ASSERT_TRUE(machine->CoinIn(0, 1, 5));
    RunFrames(*machine, 1);
    EXPECT_EQ(Seen(seen_coin_lines, uint8_t(~58)), 1);
    EXPECT_EQ(machine->coin_mechs[0].totals.cash_total, 100u);
}

TEST_F(IoProgram, HopperPaysWhileTheProgramRunsItsMotor)
{
    HopperBank::Hopper& hopper = machine->hoppers.hopper[0];
    hopper.enable = 1;
    hopper.level = 2;
    hopper.lo_enable = 1;
    hopper.lo_level = 0;
    hopper.lo_switch = 42;
    Start();
    RunFrames(*machine, 1);
    EXPECT_EQ(hopper.motor, 0);
    EXPECT_EQ(Seen(seen_port_b, 0xDE), 1);  // hopper 0 fitted: bits 0 and 5 low
    machine->TurnSwitchOn(23);
    RunFrames(*machine, 60);  // 8,000,000 cycles: two coins of 3,040,000 each
    EXPECT_EQ(hopper.motor, 1);
    EXPECT_EQ(hopper.coins_out, 2u);
    EXPECT_EQ(hopper.level, 0u);
    EXPECT_EQ(Seen(seen_port_b, 0xDF), 1);                 // the opto, while the motor is requested
    EXPECT_EQ(machine->Read8(switch_copy + 5) & 0x04, 0);  // empty: low sensor switch 42 closed
    machine->TurnSwitchOff(23);
    RunFrames(*machine, 1);
    EXPECT_EQ(hopper.motor, 0);
}

TEST_F(IoProgram, TubePaysOneCoinPerSolenoidPulse)
{
    Start();
    RunFrames(*machine, 1);
    const PayoutTubes::Tube& tube = machine->tubes.tube[0];
    // The program pulsed the solenoid three times, taking the level from 5 down to 2.
    EXPECT_EQ(tube.counter_out, 3u);
    EXPECT_EQ(tube.level, 2u);
    // Below its low level (3): the sensor switch 41 opens at the next 2,000-cycle service.
    EXPECT_EQ(machine->ReadSwitch(41), 0);
    EXPECT_EQ(machine->Read8(switch_copy + 5) & 0x02, 0x02);
    // Once the level is back above the low level, the next service closes switch 41, and the
    // program sees bit 1 of byte 5 low.
    machine->tubes.tube[0].level = 4;
    RunFrames(*machine, 1);
    EXPECT_EQ(machine->ReadSwitch(41), 1);
    EXPECT_EQ(machine->Read8(switch_copy + 5) & 0x02, 0);
}

}  // namespace
