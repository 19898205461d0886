// Power on, the attract texts, coins and the coin slots.
#include <set>

#include "demo_machine.h"

namespace {

using DemoAttract = DemoMachine;

TEST_F(DemoAttract, AttractTextsTakeTurnsWhileThereAreNoCredits)
{
    PowerOnReady();
    std::set<std::string> shown;
    // Seven seconds of 60 Hz frames, with the display sampled before each frame, so every text the
    // attract cycle shows in that time lands in the set once, whatever its order.
    for (int frame = 0; frame < 7 * 60; ++frame) {
        shown.insert(DisplayText());
        Run(1);
    }
    for (const char* text : {"  DEMO FRUITS   ", "  INSERT COIN   ", "3 SEVENS PAY 200"})
        EXPECT_EQ(shown.count(text), 1u) << text;
    EXPECT_EQ(Ram32(demo::report_games), 0u);
    EXPECT_EQ(LampBright(demo::lamp_start), 0);
    EXPECT_GT(LampBright(demo::lamp_insert_coin), 0);
    EXPECT_EQ(machine->GetAlphaBright(), 31);
}

TEST_F(DemoAttract, ReelsFindHomeAtPowerOn)
{
    // Each reel starts away from home, at 17, 47 and 77 steps, so power on has to move it back to
    // opto_start.
    for (int reel = 0; reel < demo::reel_count; ++reel)
        machine->reels.position[reel] = int16_t(17 + 30 * reel);
    PowerOnReady();
    for (uint8_t reel = 0; reel < demo::reel_count; ++reel)
        EXPECT_EQ(machine->GetPosOut(reel), demo::opto_start);
    EXPECT_EQ(Ram8(demo::report_faults), 0);
}

// Every slot credits its own value, counts a coin on the meter and plays the coin drop.
class DemoCoinSlot : public DemoMachine, public ::testing::WithParamInterface<int> {};

TEST_P(DemoCoinSlot, CoinRaisesTheCreditsOnTheDisplay)
{
    const int slot = GetParam();
    PowerOnReady();
    EXPECT_EQ(machine->GetLampOnOff(0, 0), 1);  // the program opened the cash slots
    // Coin code slot + 1 matches the code SetUp gave this slot on mechanism 0.
    ASSERT_TRUE(machine->CoinIn(0, uint8_t(slot), uint8_t(slot + 1)));
    // Two frames are allowed for the credit to appear, and the coin-drop sample is checked as soon
    // as it does.
    ASSERT_TRUE(RunUntil([&] { return Credits() != 0; }, 2));
    EXPECT_TRUE(Playing(demo::sound_coin_drop));
    Run(16);
    EXPECT_EQ(DisplayText(), demo::WithValue("CREDIT", demo::slot_value[slot]));
    EXPECT_EQ(Credits(), demo::slot_value[slot]);
    EXPECT_EQ(machine->GetMeterCounter(demo::meter_coins_in), 1u);
}

INSTANTIATE_TEST_SUITE_P(Slots, DemoCoinSlot, ::testing::Range(0, demo::coin_slots));

TEST_F(DemoAttract, CoinsAddUpAndTheSlotsCloseAtTheCreditLimit)
{
    PowerOnReady();
    // Slot 5 is worth 200, so five coins make 1000, exactly the credit limit.
    for (int coin = 0; coin < 5; ++coin) ASSERT_TRUE(InsertCoin(5));
    EXPECT_EQ(Credits(), demo::credit_limit);
    EXPECT_EQ(DisplayText(), "CREDIT      1000");
    EXPECT_EQ(machine->GetMeterCounter(demo::meter_coins_in), 5u);
    EXPECT_EQ(machine->GetLampOnOff(0, 0), 0);
    // At the limit the program has closed the slots (lamp 0,0 off), so the mechanism refuses even
    // the cheapest slot.
    EXPECT_FALSE(InsertCoin(0));
    EXPECT_EQ(Credits(), demo::credit_limit);
    // One game takes the stake of 10 and leaves 990, which is below the limit, so the slots open
    // again.
    ASSERT_TRUE(PlayGame());  // below the limit again
    EXPECT_EQ(machine->GetLampOnOff(0, 0), 1);
    EXPECT_TRUE(InsertCoin(0));
}

}  // namespace
