/*
 * Tests for the coin mechanism, payout tube and hopper models, each driven on its own through
 * public fields and methods, without a full machine. The CoinMech tests fill in slot settings,
 * call Accept and then Clock with a 256-entry switches array. They check how an accepted coin
 * becomes a timed switch pulse, a dead time and running totals. The PayoutTubes and HopperBank
 * tests route coins by code, drive solenoids or motors, and check levels, counters, indicators and
 * the sensor switches written. TypicalMech and RunningHopper build a known start that each test
 * copies and then adjusts.
 */
#include <gtest/gtest.h>

#include "coin_mech.h"
#include "hopper_bank.h"
#include "payout_tubes.h"

namespace {

// Mechanism set up as in the typical case: slot 1 opened by lockout bit 2, counting code 2 (the 10
// cash coin), 50,000-cycle pulses.
CoinMech TypicalMech(uint8_t style)
{
    CoinMech mech;
    mech.comm_style = style;
    mech.accept_cycles = 50000;
    // Slot 1 is gated by lockout bit 2, so the SetLockout(0x04) below opens exactly this slot (1
    // << 2 == 0x04).
    mech.lockout_bit[1] = 2;
    mech.coin_code[1] = 2;
    mech.coin_enable[1] = 1;
    // Called after the slot table is filled, so anything SetLockout derives from the slots, such
    // as the accept lamps, sees slot 1 enabled.
    mech.SetLockout(0x04);
    return mech;
}

TEST(CoinMech, AcceptTable)
{
    struct Row {
        const char* name;
        uint32_t accept_cycles;
        uint8_t lockout;
        uint32_t pulse_timer, dead_timer;
        uint8_t slot_code;
        bool accepted;
        uint32_t cash_total, token_total;
        uint8_t last_coin;
    };
    // Each row changes one condition of the typical mechanism, and a refused coin must leave every
    // total and last_coin at 0. Code 5 counts 100 cash but shows 58, code 12 counts 200 as a
    // token, and code 13 is accepted yet counted nowhere.
    const Row rows[] = {
        {"accepted", 50000, 0x04, 0, 0, 2, true, 10, 0, 10},
        {"no pulse length", 0, 0x04, 0, 0, 2, false, 0, 0, 0},
        {"slot locked out", 50000, 0xFB, 0, 0, 2, false, 0, 0, 0},
        {"pulse running", 50000, 0x04, 10, 0, 2, false, 0, 0, 0},
        {"dead time running", 50000, 0x04, 0, 10, 2, false, 0, 0, 0},
        {"100 cash coin shows 58", 50000, 0x04, 0, 0, 5, true, 100, 0, 58},
        {"200 token", 50000, 0x04, 0, 0, 12, true, 0, 200, 200},
        {"not a coin: accepted, counts nothing", 50000, 0x04, 0, 0, 13, true, 0, 0, 0},
    };
    for (const Row& row : rows) {
        CoinMech mech = TypicalMech(0);
        mech.accept_cycles = row.accept_cycles;
        mech.lockout = row.lockout;
        mech.pulse_timer = row.pulse_timer;
        mech.dead_timer = row.dead_timer;
        mech.coin_code[1] = row.slot_code;
        // Only slot 1 is used; the row's slot_code replaces its counting code, which decides which
        // total grows.
        EXPECT_EQ(mech.Accept(1), row.accepted) << row.name;
        EXPECT_EQ(mech.totals.cash_total, row.cash_total) << row.name;
        EXPECT_EQ(mech.totals.token_total, row.token_total) << row.name;
        // grand_total must be cash plus token in every row, including the uncounted code 13, where
        // both are 0.
        EXPECT_EQ(mech.totals.grand_total, row.cash_total + row.token_total) << row.name;
        EXPECT_EQ(mech.last_coin, row.last_coin) << row.name;
        if (row.accepted) {
            // An accepted coin starts a pulse exactly accept_cycles long, 50000 in every accepted
            // row.
            EXPECT_EQ(mech.pulse_timer, row.accept_cycles) << row.name;
        }
    }
    CoinMech mech = TypicalMech(0);
    mech.lockout_bit[1] = 200;  // no such bit: the slot never opens
    EXPECT_FALSE(mech.Accept(1));
}

TEST(CoinMech, StyleZeroPulseThenDeadTime)
{
    CoinMech mech = TypicalMech(0);
    // The array has 256 entries, so every switch number held in a uint8_t indexes inside it; style
    // 0 signals slot 1 on switch 73.
    uint8_t switches[256] = {};
    // The pulse is shown on the line of last_slot, so it is set by hand to the slot being
    // accepted, as CoinIn records it on an insertion.
    mech.last_slot = 1;
    ASSERT_TRUE(mech.Accept(1));
    uint32_t cycles = 0;
    // In 10-cycle steps the line must stay high for all 5000 calls of the 50000-cycle pulse,
    // including the call that brings pulse_timer to exactly 0.
    while (cycles < 50000) {
        mech.Clock(10, switches);
        cycles += 10;
        ASSERT_EQ(switches[73], 1) << cycles;
    }
    EXPECT_EQ(mech.pulse_timer, 0u);
    EXPECT_EQ(mech.dead_timer, CoinMech::dead_cycles - 10);  // a pulse ending exactly is followed by it too
    mech.Clock(10, switches);                                // the pulse was not running at entry
    EXPECT_EQ(switches[73], 0);
    EXPECT_FALSE(mech.Accept(1));

    CoinMech overshoot = TypicalMech(0);
    overshoot.last_slot = 1;
    ASSERT_TRUE(overshoot.Accept(1));
    // 49995 leaves 5 cycles of pulse, so the next 10-cycle call overshoots its end by 5.
    overshoot.Clock(49995, switches);
    overshoot.Clock(10, switches);  // passes the end: dead time starts, less this call's cycles
    EXPECT_EQ(switches[73], 1);
    EXPECT_EQ(overshoot.dead_timer, CoinMech::dead_cycles - 10);
    EXPECT_FALSE(overshoot.Accept(1));
    // dead_cycles - 11 more leaves exactly 1 cycle of dead time: the line is already low, but
    // Accept still refuses.
    overshoot.Clock(CoinMech::dead_cycles - 11, switches);
    EXPECT_EQ(switches[73], 0);
    EXPECT_FALSE(overshoot.Accept(1));
    // The last cycle ends the dead time, so the slot accepts again.
    overshoot.Clock(1, switches);
    EXPECT_TRUE(overshoot.Accept(1));
}

TEST(CoinMech, StyleOneShowsTheCoinByte)
{
    CoinMech mech = TypicalMech(1);
    mech.coin_code[1] = 5;  // the 100 cash coin: coin byte 58
    uint8_t switches[256] = {};
    mech.Clock(4, switches);  // idle: only switch 77
    // Style 1 writes a byte on switches 72..79, bit n on switch 72 + n; idle is bit 5 alone, the
    // value 0x20.
    for (unsigned s = 72; s < 80; ++s) EXPECT_EQ(switches[s], s == 77) << s;
    ASSERT_TRUE(mech.Accept(1));
    mech.Clock(4, switches);
    // 58 is 0b00111010, so switches 73, 75, 76 and 77 are set and the other four are clear.
    for (unsigned s = 72; s < 80; ++s) EXPECT_EQ(switches[s], (58 >> (s - 72)) & 1) << s;
    // The next event is the end of the pulse: 50000 less the 4 cycles just clocked.
    EXPECT_EQ(mech.CyclesToEvent(), 50000u - 4);
}

TEST(CoinMech, AcceptLampsFollowTheLockoutByte)
{
    CoinMech mech = TypicalMech(0);
    // Slot 3 is gated by bit 5 (0x20) and counts code 9, which the rows show lighting the token
    // lamp.
    mech.lockout_bit[3] = 5;
    mech.coin_code[3] = 9;
    mech.coin_enable[3] = 1;
    struct Row {
        uint8_t lockout, cash, token;
    };
    // Bit 2 alone lights only the cash lamp (slot 1, code 2), bit 5 alone only the token lamp,
    // 0x24 both and 0x00 neither.
    for (Row row : {Row{0x00, 0, 0}, Row{0x04, 1, 0}, Row{0x20, 0, 1}, Row{0x24, 1, 1}}) {
        mech.SetLockout(row.lockout);
        EXPECT_EQ(mech.cash_lamp, row.cash) << int(row.lockout);
        EXPECT_EQ(mech.token_lamp, row.token) << int(row.lockout);
    }
    mech.coin_enable[3] = 0;  // an unfitted slot does not count
    mech.SetLockout(0x20);
    EXPECT_EQ(mech.token_lamp, 0);
}

TEST(PayoutTubes, RoutingFillsToTheFullLevel)
{
    PayoutTubes tubes;
    // Tubes 2 and 5 both take coin code 4 and hold at most 10 coins.
    for (int t : {2, 5}) {
        tubes.tube[t].enable = 1;
        tubes.tube[t].coin = 4;
        tubes.tube[t].full_level = 10;
    }
    tubes.tube[2].level = 9;
    // Tube 2 is tried before tube 5; at level 9 it has room for one, going to 10 and counting one
    // coin in.
    EXPECT_EQ(tubes.RouteCoin(4), 2);
    EXPECT_EQ(tubes.tube[2].level, 10u);
    EXPECT_EQ(tubes.tube[2].counter_in, 1u);
    // Tube 2 is now at its full level, so the next code-4 coin passes on to tube 5.
    EXPECT_EQ(tubes.RouteCoin(4), 5);
    EXPECT_EQ(tubes.RouteCoin(3), PayoutTubes::none);
    EXPECT_EQ(tubes.RouteCoin(13), PayoutTubes::none);
}

TEST(PayoutTubes, HeldSolenoidPaysOnce)
{
    PayoutTubes tubes;
    // Tube 1 listens to bit 2 of the drive byte (port_index 2, value 0x4).
    PayoutTubes::Tube& t = tubes.tube[1];
    t.enable = 1;
    t.port_index = 2;
    t.level = 3;
    t.lo_enable = 1;
    t.lo_level = 3;
    // Level 3 is at the low level 3, so the low indicator is on before any payout.
    tubes.RecomputeIndicators();
    EXPECT_EQ(t.lo_indicator, 1);
    tubes.Drive(0x4);
    // Only the rising edge pays: two drives of 0x4 pay one coin, dropping the level to 2 and
    // clearing the low indicator.
    tubes.Drive(0x4);
    EXPECT_EQ(t.level, 2u);
    EXPECT_EQ(t.counter_out, 1u);
    EXPECT_EQ(t.lo_indicator, 0);
    tubes.Drive(0x0);
    // Releasing to 0 and driving again makes a new edge, which pays a second coin.
    tubes.Drive(0x4);
    EXPECT_EQ(t.level, 1u);
    EXPECT_EQ(t.counter_out, 2u);
    tubes.tube[4].port_index = 2;  // disabled tubes are untouched
    tubes.Drive(0x0);
    tubes.Drive(0x4);
    EXPECT_EQ(tubes.tube[4].counter_out, 0u);
}

TEST(PayoutTubes, SensorSwitchesOfTheFirstFourTubes)
{
    PayoutTubes tubes;
    uint8_t switches[256] = {};
    // All eight tubes are set alike, at their high level 5 and below their low level 6, with the
    // low sensor inverted.
    for (int t = 0; t < 8; ++t) {
        tubes.tube[t].hi_enable = 1;
        tubes.tube[t].hi_switch = uint8_t(100 + t);
        tubes.tube[t].hi_level = 5;
        tubes.tube[t].level = 5;
        tubes.tube[t].lo_enable = 1;
        tubes.tube[t].lo_switch = uint8_t(110 + t);
        tubes.tube[t].lo_invert = 1;
        tubes.tube[t].lo_level = 6;
    }
    tubes.RecomputeIndicators();
    tubes.DriveSensorSwitches(switches);
    for (int t = 0; t < 8; ++t) {
        // Switches 104..107 and 114..117 stay 0 although tubes 4..7 are set the same way.
        EXPECT_EQ(switches[100 + t], t < 4) << t;  // at the high level
        EXPECT_EQ(switches[110 + t], t < 4) << t;  // below the low level, inverted
    }
}

// Hopper 0 is fitted at the given level and started with port A value 0x13, which, per the
// selection table below, sets its motor and, through bit 1, its motor request.
HopperBank RunningHopper(uint32_t level)
{
    HopperBank hoppers;
    HopperBank::Hopper& h = hoppers.hopper[0];
    h.enable = 1;
    h.level = level;
    hoppers.SetMotors(0x13);  // start hopper 0, request its motor
    return hoppers;
}

TEST(HopperBank, PayCycleOfTheLastCoin)
{
    HopperBank hoppers = RunningHopper(1);
    const HopperBank::Hopper& h = hoppers.hopper[0];
    ASSERT_EQ(h.motor, 1);
    ASSERT_EQ(h.motor_request, 1);
    ASSERT_EQ(h.state, HopperBank::turning);
    // The hopper turns for 3,000,000 cycles before paying: 10 cycles short it is still turning,
    // with the opto clear.
    hoppers.Clock(0, 2999990);
    EXPECT_EQ(h.state, HopperBank::turning);
    EXPECT_EQ(h.opto, 0);
    hoppers.Clock(0, 10);
    EXPECT_EQ(h.state, HopperBank::paying);
    hoppers.Clock(0, 10);  // the coin reaches the opto
    // The coin leaves in the first 10 cycles of paying: level 1 drops to 0 and coins_out becomes
    // 1.
    EXPECT_EQ(h.level, 0u);
    EXPECT_EQ(h.coins_out, 1u);
    EXPECT_EQ(h.opto, 1);
    // The opto stays covered for 40000 cycles of paying in all (10 + 39980 + 10); then the state
    // returns to turning, and the next call clears the opto.
    hoppers.Clock(0, 39980);
    EXPECT_EQ(h.opto, 1);
    hoppers.Clock(0, 10);
    EXPECT_EQ(h.state, HopperBank::turning);
    hoppers.Clock(0, 10);
    EXPECT_EQ(h.opto, 0);
    hoppers.Clock(0, 3000000);  // empty: stops paying
    EXPECT_EQ(h.state, HopperBank::idle);
    hoppers.Clock(0, 10);
    EXPECT_EQ(h.state, HopperBank::idle);
    // The motor stays on after the hopper goes idle, but no further coin is paid.
    EXPECT_EQ(h.motor, 1);
    EXPECT_EQ(h.coins_out, 1u);
}

TEST(HopperBank, MotorSelectionByPortA)
{
    struct Row {
        uint8_t port_a;
        uint8_t motor0, motor1;
    };
    // From both stopped.
    const Row rows[] = {{0x13, 1, 0}, {0x33, 1, 0}, {0x12, 0, 1}, {0x32, 0, 1}, {0x00, 0, 0},
                        {0x22, 0, 0}, {0x01, 0, 0}, {0x03, 0, 0}, {0x10, 0, 0}, {0x11, 0, 0}};
    // Each row starts both fitted hoppers stopped. Hopper 0 starts on 0x13 and 0x33, hopper 1 on
    // 0x12 and 0x32, and the other values start neither. In every row motor_request follows bit 1
    // of port A.
    for (Row row : rows) {
        HopperBank hoppers;
        hoppers.hopper[0].enable = hoppers.hopper[1].enable = 1;
        hoppers.SetMotors(row.port_a);
        EXPECT_EQ(hoppers.hopper[0].motor, row.motor0) << int(row.port_a);
        EXPECT_EQ(hoppers.hopper[1].motor, row.motor1) << int(row.port_a);
        EXPECT_EQ(hoppers.hopper[0].motor_request, (row.port_a >> 1) & 1) << int(row.port_a);
    }
    HopperBank hoppers;  // a hopper that is not fitted is never started
    hoppers.SetMotors(0x13);
    EXPECT_EQ(hoppers.hopper[0].motor, 0);
    EXPECT_EQ(hoppers.hopper[0].motor_request, 0);
}

TEST(HopperBank, RoutingAndSensors)
{
    HopperBank hoppers;
    uint8_t switches[256] = {};
    HopperBank::Hopper& h = hoppers.hopper[1];
    h.enable = 1;
    h.coin = 7;
    h.full_level = 2;
    h.lo_enable = 1;
    h.lo_level = 0;
    h.lo_switch = 40;
    h.hi_enable = 1;
    h.hi_level = 2;
    h.hi_switch = 41;
    h.hi_invert = 1;
    // The sensor state comes from Clock, so it runs before each DriveSensorSwitches; level 0 is at
    // the low level 0.
    hoppers.Clock(1, 4);
    hoppers.DriveSensorSwitches(switches);
    EXPECT_EQ(switches[40], 1);  // empty: at or below the low level
    EXPECT_EQ(switches[41], 1);  // not full, inverted
    EXPECT_EQ(hoppers.RouteCoin(7), 1);
    EXPECT_EQ(hoppers.RouteCoin(7), 1);
    // Full level 2 takes two code-7 coins; the third finds no room and returns none.
    EXPECT_EQ(hoppers.RouteCoin(7), HopperBank::none);
    hoppers.Clock(1, 4);
    hoppers.DriveSensorSwitches(switches);
    // At level 2 the low switch clears, and the high sensor, now at its level, reads 0 through the
    // inversion.
    EXPECT_EQ(switches[40], 0);
    EXPECT_EQ(switches[41], 0);
    EXPECT_EQ(h.coins_in, 2u);
}

}  // namespace
