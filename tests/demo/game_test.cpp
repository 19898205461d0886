// Games: the stake, the reels, the pay table, the lamps, the meters, the hopper and the sounds.
#include <algorithm>
#include <cmath>

#include "demo_machine.h"

namespace {

using DemoGame = DemoMachine;

TEST_F(DemoGame, GamesTakeTheStakeAndStopOnTheReportedSymbols)
{
    // 200 credits cover all ten games at a stake of 10.
    WriteKeptBlock(200);
    PowerOnReady();
    Run(10);
    EXPECT_EQ(DisplayText(), "CREDIT       200");
    EXPECT_GT(LampBright(demo::lamp_start), 0);
    EXPECT_EQ(LampBright(demo::lamp_insert_coin), 0);
    const int games = 10;
    uint32_t wins = 0, coins_paid = 0;
    for (int game = 1; game <= games; ++game) {
        const uint32_t credits = Credits();
        PressStart();
        // The stake and the state change both show within the single frame that PressStart runs.
        EXPECT_EQ(State(), demo::spinning);
        EXPECT_EQ(Credits(), credits - demo::stake);
        EXPECT_TRUE(Playing(demo::sound_reel_spin));
        Run(10);
        EXPECT_EQ(LampBright(demo::lamp_start), 0);
        EXPECT_EQ(DisplayText(), demo::WithValue("CREDIT", credits - demo::stake));
        ASSERT_TRUE(RunUntil([&] { return State() != demo::spinning; }, 5 * 60)) << game;
        const auto stops = Stops();
        for (uint8_t reel = 0; reel < demo::reel_count; ++reel) {
            ASSERT_LT(stops[reel], 12);
            // Each stop is 8 steps, so stop s puts the reel 8s steps from opto_start. For example,
            // stop 11 gives 88, and the modulo keeps the result inside the reel's 96 steps.
            EXPECT_EQ(machine->GetPosOut(reel), (demo::opto_start + demo::steps_per_stop * stops[reel]) % 96)
                << "game " << game << " reel " << int(reel);
        }
        const demo::Prize prize = demo::PrizeFor(stops);
        EXPECT_EQ(Win(), prize.value) << game;
        EXPECT_EQ(Ram8(demo::report_line), prize.line) << game;
        EXPECT_EQ(State(), prize.value ? demo::paying : demo::ready);
        ASSERT_TRUE(FinishGame());
        wins += prize.value != 0;
        // Wins are paid in coins of hopper_coin_value, so a win of 30 is 3 coins.
        coins_paid += prize.value / demo::hopper_coin_value;
        EXPECT_EQ(Credits(), credits - demo::stake) << "wins are paid from the hopper";
    }
    // Ten more frames let the meter pulses of the last game be counted.
    Run(10);  // the last meter counts
    EXPECT_GT(wins, 0u);
    EXPECT_EQ(Games(), uint32_t(games));
    EXPECT_EQ(machine->GetMeterCounter(demo::meter_games), uint32_t(games));
    EXPECT_EQ(machine->GetMeterCounter(demo::meter_wins), wins);
    EXPECT_EQ(machine->GetMeterCounter(demo::meter_coins_out), coins_paid);
    EXPECT_EQ(machine->hoppers.hopper[0].coins_out, coins_paid);
    EXPECT_EQ(Ram8(demo::report_exception), 0);
    EXPECT_EQ(working_directory.Read("UnknownReads.txt"), "");
    EXPECT_EQ(working_directory.Read("UnknownWrites.txt"), "");
}

TEST_F(DemoGame, WinLightsItsLampsPlaysTheJingleAndPaysThroughTheHopper)
{
    WriteKeptBlock(300);
    PowerOnReady();
    // 30 games at a stake of 10 use at most the 300 credits written above.
    ASSERT_TRUE(PlayUntilWinShows(30));
    const uint32_t credits = Credits();
    const uint16_t win = Win();
    const uint8_t line = Ram8(demo::report_line);
    ASSERT_LT(line, demo::pay_line_count);
    EXPECT_TRUE(Playing(demo::sound_win_jingle));
    // The hopper level is taken before the payout so the test can check that it drops by exactly
    // the coins paid.
    const uint32_t level = machine->hoppers.hopper[0].level;
    Run(2);
    EXPECT_EQ(DisplayText(), demo::WithValue("WINNER", win));

    // The win lamp and the line's lamp flash; the reels that make the win are lit, the others not.
    int win_lamp_lit = 0, line_lamp_lit = 0;
    const int frames = 60;
    for (int frame = 0; frame < frames; ++frame) {
        Run(1);
        win_lamp_lit += LampBright(demo::lamp_win) > 0;
        line_lamp_lit += LampBright(uint16_t(demo::lamp_pay_line_first + line)) > 0;
        for (int reel = 0; reel < demo::reel_count && frame >= 10; ++reel) {
            const bool in_win = demo::pay_lines[line].reel[reel] != demo::any;
            EXPECT_EQ(LampBright(uint16_t(demo::lamp_reel_win_first + reel)) > 0, in_win)
                << frame << " " << reel;
        }
    }
    // A flashing lamp is lit for between a quarter and three quarters of the 60 frames, so it is
    // neither steady on nor off.
    EXPECT_GT(win_lamp_lit, frames / 4);
    EXPECT_LT(win_lamp_lit, frames * 3 / 4);
    EXPECT_GT(line_lamp_lit, frames / 4);
    EXPECT_LT(line_lamp_lit, frames * 3 / 4);

    ASSERT_TRUE(FinishGame());
    Run(10);
    // For example, a win of 50 pays 5 coins, the hopper level drops by 5, and the coins-out meter
    // shows 5.
    const uint32_t coins = win / demo::hopper_coin_value;
    EXPECT_EQ(machine->hoppers.hopper[0].coins_out, coins);
    EXPECT_EQ(machine->hoppers.hopper[0].level, level - coins);
    EXPECT_EQ(machine->GetMeterCounter(demo::meter_coins_out), coins);
    EXPECT_EQ(machine->GetMeterCounter(demo::meter_wins), 1u);
    EXPECT_EQ(Credits(), credits);
    EXPECT_EQ(Ram32(demo::nv_payout), 0u);
    for (int reel = 0; reel < demo::reel_count; ++reel)
        EXPECT_EQ(LampBright(uint16_t(demo::lamp_reel_win_first + reel)), 0);
}

// A win that the hopper cannot pay goes to the credits: the hopper runs empty, or none is fitted.
struct UnpaidHopper {
    // name is used by PrintTo and by the generated test names.
    const char* name;
    // Copied into the hopper's enable field before power on; the NotFitted case sets it to 0.
    uint8_t enable;
    // The hopper's coin level before power on; the Empty case sets it to 0.
    uint32_t level;
};

// Lets googletest print the parameter by its name instead of its raw bytes.
void PrintTo(const UnpaidHopper& hopper, std::ostream* out)
{
    *out << hopper.name;
}

class DemoUnpaidWin : public DemoMachine, public ::testing::WithParamInterface<UnpaidHopper> {};

TEST_P(DemoUnpaidWin, WinGoesToTheCredits)
{
    machine->hoppers.hopper[0].enable = GetParam().enable;
    machine->hoppers.hopper[0].level = GetParam().level;
    WriteKeptBlock(300);
    PowerOnReady();
    ASSERT_TRUE(PlayUntilWinShows(30));
    const uint16_t win = Win();
    ASSERT_TRUE(FinishGame());
    // Every game played so far took its stake, and the win was added to the credits. For example,
    // a win of 50 on the third game gives 300 - 30 + 50 = 320.
    EXPECT_EQ(Credits(), 300 - demo::stake * Games() + win);
    EXPECT_EQ(Ram32(demo::nv_payout), 0u);
    EXPECT_EQ(machine->hoppers.hopper[0].coins_out, 0u);
    EXPECT_EQ(machine->hoppers.hopper[0].motor, 0);
    EXPECT_EQ(machine->GetMeterCounter(demo::meter_coins_out), 0u);
}

// The test names come from the name field, giving the cases Empty and NotFitted.
INSTANTIATE_TEST_SUITE_P(Hoppers, DemoUnpaidWin,
                         ::testing::Values(UnpaidHopper{"Empty", 1, 0}, UnpaidHopper{"NotFitted", 0, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// A lamp's level is the share of its strobe column's time for which the program drives it: the
// effective voltage of a lamp shows that share, its brightness follows it.
TEST_F(DemoGame, LampsAreStrobedAtTheirBrightness)
{
    const double full = 35.355 * 0.25;  // driven for the whole of its column's sixteenth of the scan
    // A lamp driven for 75% or 50% of its time shows the full voltage scaled by the square root of
    // that share: about 0.866 and 0.707 of full.
    const double mid = full * std::sqrt(0.75), low = full * std::sqrt(0.5);
    PowerOnReady();
    Run(30);
    // Waiting for coins: a full lamp chases over the low pay lines with a mid tail. None flickers.
    for (int frame = 0; frame < 120; ++frame) {
        Run(1);
        for (int line = 0; line < demo::pay_line_count; ++line)
            ASSERT_GT(LampBright(uint16_t(demo::lamp_pay_line_first + line)), 0) << frame << " " << line;
    }
    std::vector<double> voltage;
    int head = 0;
    for (int line = 0; line < demo::pay_line_count; ++line) {
        voltage.push_back(machine->lamps.voltage[demo::lamp_pay_line_first + line]);
        // head ends as the pay line with the highest voltage, the head of the chase.
        if (voltage[line] > voltage[head]) head = line;
    }
    std::vector<double> sorted = voltage;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, the lowest through the third-highest lines sit at low, the second-highest
    // (the tail) at mid, and the highest (the head) at full.
    EXPECT_NEAR(sorted[0], low, 0.15);
    EXPECT_NEAR(sorted[demo::pay_line_count - 3], low, 0.15);
    EXPECT_NEAR(sorted[demo::pay_line_count - 2], mid, 0.15);
    EXPECT_NEAR(sorted[demo::pay_line_count - 1], full, 0.15);
    for (int line = 0; line < demo::pay_line_count; ++line) {
        // Every line clearly below mid must be at least 40 brightness steps dimmer than the head.
        if (voltage[line] < mid - 0.5) {
            EXPECT_GT(LampBright(uint16_t(demo::lamp_pay_line_first + head)),
                      LampBright(uint16_t(demo::lamp_pay_line_first + line)) + 40);
        }
    }
    // With credits: the start lamp full, the pay lines low.
    ASSERT_TRUE(InsertCoin(1));
    // Slot 1 credits 10, one stake's worth, which moves the program from waiting for coins to
    // having credits.
    Run(30);
    EXPECT_NEAR(machine->lamps.voltage[demo::lamp_start], full, 0.15);
    EXPECT_NEAR(machine->lamps.voltage[demo::lamp_pay_line_first], low, 0.15);
    EXPECT_GT(LampBright(demo::lamp_pay_line_first), 0);
    EXPECT_GT(LampBright(demo::lamp_start), LampBright(demo::lamp_pay_line_first) + 40);
}

TEST_F(DemoGame, ReelsWithoutOptosShowAFaultUntilTheyAreSetUp)
{
    // With opto end 0 the reels do not home, and the test expects one fault bit per reel, 0x07 for
    // three reels.
    for (uint8_t reel = 0; reel < demo::reel_count; ++reel) machine->reels.SetOptoEnd(reel, 0);
    WriteKeptBlock(50);
    PowerOn();
    ASSERT_TRUE(RunUntil([&] { return State() == demo::ready; }, 120));
    EXPECT_EQ(DisplayText(), "  REEL  FAULT   ");
    EXPECT_EQ(Ram8(demo::report_faults), 0x07);
    PressStart();
    Run(60);
    // While a reel fault shows, the start press takes no stake and starts no game.
    EXPECT_EQ(Credits(), 50u);  // no stake taken
    EXPECT_EQ(Games(), 0u);
    for (uint8_t reel = 0; reel < demo::reel_count; ++reel) machine->reels.SetOptoEnd(reel, demo::opto_end);
    PressStart();  // homes the reels again
    // After the optos are restored, the second start press re-homes the reels, which must clear
    // the faults and return to ready within a second.
    ASSERT_TRUE(RunUntil([&] { return Ram8(demo::report_faults) == 0 && State() == demo::ready; }, 60));
    Run(2);
    EXPECT_EQ(DisplayText(), "CREDIT        50");
    ASSERT_TRUE(PlayGame());
    EXPECT_EQ(Games(), 1u);
}

}  // namespace
