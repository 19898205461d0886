// The demo layout as built makes the demo machine playable: it opens with no message, its coin slot inserts
// a coin the program credits on the display, and its start button spins the reels. Coins and the start button
// go in as the game screen's key and mouse handling sends them, from the layout's own records.
#include <array>
#include <set>

#include "alpha_display.h"
#include "demo_layout_fixture.h"
#include "demo_numbers.h"

namespace {

using Segments = std::array<uint32_t, kDisplayCharacters>;

// The segments the display shows for a text of 16 characters.
Segments Shows(const std::string& text)
{
    AlphaDisplay display;
    display.Reset();
    Segments segments{};
    for (unsigned c = 0; c < segments.size(); ++c) {
        display.chars[c] = uint8_t(text.at(c)) & 0x3F;
        segments[c] = display.GetSegments(c);
    }
    return segments;
}

class DemoLayoutPlay : public DemoLayoutTest {
protected:
    Segments Display()
    {
        Segments segments{};
        for (unsigned c = 0; c < segments.size(); ++c) segments[c] = tech.GetAlphaSegments(uint8_t(c));
        return segments;
    }

    // A press of coin lamp c: a coin into every mechanism lamp output wired to the lamp, at the lamp's coin
    // slot, with that mechanism's coin code for the slot.
    void InsertCoinAt(int c)
    {
        const CoinLampRecord& lamp = records.coinLamps[size_t(c)];
        ASSERT_LT(lamp.coin, kCoinSlots);
        for (uint8_t m = 0; m < kCoinMechCount; ++m) {
            const CoinMechRecord& mech = records.coinMechs[m];
            for (int k = 0; k < 2; ++k)
                if (mech.lampEnable[k] && mech.lampGroup[k] == c)
                    tech.CoinIn(m, lamp.coin, mech.coinValue[lamp.coin]);
        }
    }
};

TEST_F(DemoLayoutPlay, OpensWithoutAMessageAndPlays)
{
    bool loaded = false;
    EXPECT_EQ(Open(loaded), std::vector<std::string>{});
    ASSERT_TRUE(loaded);

    // Power on: the reels find their optos and the program opens the coin slots, which lights both slots: the
    // 20p slot from the mechanism's cash lamp, the £1 token slot from its token lamp.
    const CoinLampRecord& twentyPence = records.coinLamps[0];
    const CoinLampRecord& pound = records.coinLamps[1];
    ASSERT_TRUE(RunUntil([&] { return twentyPence.on == 1 && pound.on == 1; }, 60));
    EXPECT_NE(Display(), Shows("  REEL  FAULT   "));

    InsertCoinAt(0);
    EXPECT_TRUE(RunUntil([&] { return Display() == Shows("CREDIT        20"); }, 10));

    const LampRecord& start = records.lamps[demo::lamp_start];
    ASSERT_TRUE(start.isSwitchButton);
    ASSERT_EQ(start.switchNumber, demo::start_switch);
    tech.TurnSwitchOn(start.switchNumber);
    std::array<std::set<int32_t>, demo::reel_count> seen;
    RunUntil(
        [&] {
            for (int r = 0; r < demo::reel_count; ++r)
                seen[size_t(r)].insert(records.reels[size_t(r)].position);
            return false;
        },
        20);
    tech.TurnSwitchOff(start.switchNumber);
    for (int r = 0; r < demo::reel_count; ++r) EXPECT_GT(seen[size_t(r)].size(), 10u) << "reel " << r;
    EXPECT_EQ(Display(), Shows("CREDIT        10"));  // the stake came off

    // A £1 token while the reels turn: credited as 100.
    InsertCoinAt(1);
    EXPECT_TRUE(RunUntil([&] { return Display() == Shows("CREDIT       110"); }, 10));
}

}  // namespace
