// The demo machine played end to end through the exports: coins, games with their reels, lamps,
// display, meters and hopper payouts, and credits kept in the layout's RAM file.
#include <set>

#include "demo_fixture.h"

namespace {
// The display's 16 positions as segment patterns.
std::vector<uint32_t> Display(Vantrel& core)
{
    std::vector<uint32_t> segments;
    for (uint8_t position = 0; position < 16; ++position)
        segments.push_back(core.SYSTEM6GetAlphaSegments(position));
    return segments;
}
}  // namespace

TEST_F(DemoTest, PlaysAGameEndToEnd)
{
    OpenLayout();
    ASSERT_TRUE(PowerOnReady());
    RunUntil([] { return false; }, 10);  // lamps rise over a few frames
    EXPECT_EQ(core.SYSTEM6GetLampOn(demo::lamp_insert_coin), 1);
    EXPECT_EQ(core.SYSTEM6GetLampOn(demo::lamp_start), 0);
    const std::vector<uint32_t> attract = Display(core);

    // A 10 (slot 1, which the hopper takes) and a 200 (slot 5, to the cashbox).
    EXPECT_EQ(core.SYSTEM6CoinIn(0, 1, demo::hopper_coin_code), 1);
    RunUntil([] { return false; }, 2);
    EXPECT_EQ(Credits(), 10u);
    EXPECT_EQ(core.GetHopperCoinsIn(0), 1u);
    RunUntil([] { return false; }, 15);  // the mechanism's dead time
    EXPECT_EQ(core.SYSTEM6CoinIn(0, 5, 6), 1);
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(Credits(), 210u);
    EXPECT_EQ(core.SYSTEM6GetMeterCounter(demo::meter_coins_in), 2u);
    EXPECT_EQ(core.SYSTEM6GetLampOn(demo::lamp_start), 1);
    EXPECT_EQ(core.SYSTEM6GetLampOn(demo::lamp_insert_coin), 0);
    const std::vector<uint32_t> credit = Display(core);  // "CREDIT       210"
    EXPECT_NE(credit, attract);
    for (int position = 6; position < 13; ++position) EXPECT_EQ(credit[size_t(position)], 0u) << position;
    for (int position = 13; position < 16; ++position) EXPECT_NE(credit[size_t(position)], 0u) << position;

    // Games until one wins.
    uint32_t games = 0, wins = 0, paid = 0;
    const uint32_t hopper_level = core.GetHopperLevel(0);
    while (wins == 0 && games < 40) {
        SCOPED_TRACE("game " + std::to_string(games + 1));
        const uint32_t before = Credits();
        core.SYSTEM6TurnSwitchOn(demo::start_switch);
        ASSERT_TRUE(RunUntil([&] { return Ram8(demo::report_state) == demo::spinning; }, 5));
        core.SYSTEM6TurnSwitchOff(demo::start_switch);
        EXPECT_EQ(Credits(), before - demo::stake);
        std::set<uint16_t> seen;
        ASSERT_TRUE(RunUntil(
            [&] {
                seen.insert(core.SYSTEM6GetPosOut(0));
                return Ram8(demo::report_state) != demo::spinning;
            },
            120));
        EXPECT_GT(seen.size(), 10u);  // the reel turned

        Bytes ram = Ram();
        const size_t at = Offset(demo::report_stops);
        std::array<uint8_t, demo::reel_count> stops{ram.at(at), ram.at(at + 1), ram.at(at + 2)};
        for (int reel = 0; reel < demo::reel_count; ++reel)
            EXPECT_EQ(core.SYSTEM6GetPosOut(uint8_t(reel)), 8 * stops[size_t(reel)]) << reel;  // on its stop
        const uint16_t prize = demo::PrizeFor(stops).value;
        const size_t win = Offset(demo::report_win);
        EXPECT_EQ(uint16_t(ram.at(win) << 8 | ram.at(win + 1)), prize);
        ASSERT_TRUE(RunUntil([&] { return Ram8(demo::report_state) == demo::ready; }, 60 * 60));
        ++games;
        wins += prize != 0;
        paid += prize;
        EXPECT_EQ(Credits(), before - demo::stake);  // the hopper pays the whole prize
    }
    ASSERT_EQ(wins, 1u);
    RunUntil([] { return false; }, 10);  // the last meter counts
    EXPECT_EQ(Ram32(demo::report_games), games);
    EXPECT_EQ(core.SYSTEM6GetMeterCounter(demo::meter_games), games);
    EXPECT_EQ(core.SYSTEM6GetMeterCounter(demo::meter_wins), 1u);
    EXPECT_EQ(core.GetHopperCoinsOut(0), paid / demo::hopper_coin_value);
    EXPECT_EQ(core.SYSTEM6GetMeterCounter(demo::meter_coins_out), paid / demo::hopper_coin_value);
    EXPECT_EQ(core.GetHopperLevel(0), hopper_level - paid / demo::hopper_coin_value);
    EXPECT_EQ(Ram8(demo::report_exception), 0);
}

// Leaving the layout saves the RAM and unloads the library; opening it again loads both back.
TEST_F(DemoTest, CreditsSurviveClosingTheLayout)
{
    OpenLayout();
    ASSERT_TRUE(PowerOnReady());
    ASSERT_EQ(core.SYSTEM6CoinIn(0, 3, 4), 1);  // 50
    RunUntil([] { return false; }, 3);
    ASSERT_EQ(Credits(), 50u);
    core.SYSTEM6SaveRAM((temp.Path() / "layout" / "RAM").c_str());
    TearDown();
    SetUp();

    OpenLayout();
    ASSERT_TRUE(PowerOnReady());
    EXPECT_EQ(Credits(), 50u);
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(core.SYSTEM6GetLampOn(demo::lamp_start), 1);
}
