/*
 * Drives the reel and meter banks directly, with no machine around them. A ReelBank is stepped by
 * feeding coil patterns to SetPhase one at a time; each change moves the reel by the step table
 * entry for its current position and the new pattern, and the test reads back position, direction,
 * history and opto state. A MeterBank counts when a drive that was held on long enough is
 * released: Drive switches a meter, Clock adds cycles to the on time of every meter that is on,
 * and Count reads the total.
 */
#include <gtest/gtest.h>

#include <vector>

#include "meters.h"
#include "reels.h"

namespace {

// Each table row takes its own bank, so no position or pattern carries over from one row to the
// next.
ReelBank FreshReels()
{
    ReelBank reels;
    reels.Init();
    return reels;
}

TEST(ReelBank, StepTableRows)
{
    struct Row {
        const char* name;
        std::vector<uint8_t> patterns;
        int16_t position;
        int16_t direction;
    };
    // Each move depends on the pattern and on the row of the current position. For example, 1 then
    // 6 reaches 3, and from row 3 pattern 8 moves +3 to 6. 94 is 0 - 2 wrapped round the reel's
    // turn.
    const Row rows[] = {
        {"coils 1 then 4 move +2", {1, 4}, 2, 1},
        {"the same pattern again changes nothing", {1, 4, 4}, 2, 1},
        {"pattern 8 from 0 moves -2 and wraps", {8}, 94, 0},
        {"pattern 0 is no pattern", {1, 0, 4}, 2, 1},
        {"a full forward cycle", {1, 5, 4, 6, 2, 10, 8, 9, 1}, 8, 1},
        {"row 3 (position 3): pattern 8 moves +3", {1, 6, 8}, 6, 1},
    };
    for (const Row& row : rows) {
        ReelBank reels = FreshReels();
        for (uint8_t pattern : row.patterns) reels.SetPhase(pattern, 2);
        EXPECT_EQ(reels.position[2], row.position) << row.name;
        EXPECT_EQ(reels.position_out[2], row.position) << row.name;
        EXPECT_EQ(reels.direction[2], row.direction) << row.name;
        // Only reel 2 is driven, so reel 1 must stay at 0.
        EXPECT_EQ(reels.position[1], 0) << row.name;
    }
}

TEST(ReelBank, PatternHistoryAndStallBookkeeping)
{
    ReelBank reels = FreshReels();
    // Starting from pattern 0, the history shifts once per change, newest first: 4, 5, 1, then the
    // starting 0.
    for (uint8_t pattern : {1, 5, 4, 6}) reels.SetPhase(pattern, 0);
    EXPECT_EQ(reels.pattern[0], 6);
    EXPECT_EQ(reels.pattern_history[0][0], 4);
    EXPECT_EQ(reels.pattern_history[1][0], 5);
    EXPECT_EQ(reels.pattern_history[2][0], 1);
    EXPECT_EQ(reels.pattern_history[3][0], 0);
    EXPECT_EQ(reels.stalled[0], 1);
    EXPECT_EQ(reels.step_count[0], 0);
}

TEST(ReelBank, StepsPerTurn)
{
    ReelBank reels = FreshReels();
    reels.SetSteps(0, 200);
    int16_t highest = 0;
    const uint8_t cycle[] = {5, 4, 6, 2, 10, 8, 9, 1};
    // The cycle starts at 5 because 1 would not move a fresh reel. 200 half steps at 200 steps per
    // turn must visit 199 and wrap to exactly 0.
    for (int step = 0; step < 200; ++step) {
        reels.SetPhase(cycle[step % 8], 0);
        highest = std::max(highest, reels.position[0]);
        ASSERT_LT(reels.position[0], 200);
    }
    EXPECT_EQ(highest, 199);
    EXPECT_EQ(reels.position[0], 0);
    reels.SetSteps(0, 0);  // no steps per turn: the position stays
    reels.SetPhase(5, 0);
    EXPECT_EQ(reels.position[0], 0);
    // Reel 9 is out of range. The call must leave every reel untouched, and the last one, reel 7,
    // is checked here.
    reels.SetSteps(9, 50);  // no such reel
    EXPECT_EQ(reels.steps[7], ReelBank::default_steps);
}

// Moves a reel one half step forward onto the target position.
void StepOnto(ReelBank& reels, unsigned reel, int16_t target)
{
    // Clearing the pattern makes any pattern a change, and the search takes the first pattern
    // whose entry in the row of `from & 7` is +1. If none exists, the reel stays on `from`, and
    // the ASSERT in OptoWindow catches that.
    int16_t from = int16_t(target - 1);
    reels.position[reel] = from;
    reels.pattern[reel] = 0;
    for (uint8_t pattern = 1; pattern < 16; ++pattern) {
        if (reels.step_table[from & 7][pattern] == 1) {
            reels.SetPhase(pattern, reel);
            return;
        }
    }
}

TEST(ReelBank, OptoWindow)
{
    struct Row {
        uint8_t invert;
        int16_t position;
        int16_t lit;
    };
    // With start 10 and end 20, the window is 10 to 19: 20 is outside. Inverting lights exactly
    // the positions outside the window.
    const Row rows[] = {{0, 9, 0},  {0, 10, 1}, {0, 19, 1}, {0, 20, 0},
                        {1, 10, 0}, {1, 19, 0}, {1, 20, 1}, {1, 9, 1}};
    for (Row row : rows) {
        ReelBank reels = FreshReels();
        reels.SetOptoStart(3, 10);
        reels.SetOptoEnd(3, 20);
        reels.SetOptoInvert(3, row.invert);
        StepOnto(reels, 3, row.position);
        ASSERT_EQ(reels.position[3], row.position);
        EXPECT_EQ(reels.opto[3], row.lit) << int(row.invert) << " " << row.position;
        // OptoByte puts reel n's opto in bit n, so reel 3 gives 0x08.
        EXPECT_EQ(reels.OptoByte(), row.lit << 3) << int(row.invert) << " " << row.position;
    }
}

TEST(ReelBank, ResetOptoInversionByReel)
{
    ReelBank reels = FreshReels();
    for (int reel = 0; reel < 8; ++reel) EXPECT_EQ(reels.opto_invert[reel], reel < 4 ? 0 : 1);
    reels.opto[0] = 1;
    reels.opto[5] = 1;
    // Bits 0 and 5 give 0x21. Reel 5 is inverted, yet its opto of 1 still sets its bit, so
    // OptoByte reads opto as stored.
    EXPECT_EQ(reels.OptoByte(), 0x21);
}

TEST(MeterBank, PulseLengthTable)
{
    struct Row {
        const char* name;
        bool enabled;
        uint32_t count_before;
        uint32_t pulse_cycles;
        uint32_t count_after;
    };
    // A count needs an on time of more than 80,000 cycles. The count wraps from 99,999,999 to 0.
    const Row rows[] = {
        {"exactly 80,000 does not count", true, 0, 80000, 0},
        {"80,001 counts", true, 0, 80001, 1},
        {"count 99,999,999 wraps to 0", true, 99999999, 90000, 0},
        {"disabled never counts", false, 0, 200000, 0},
    };
    for (const Row& row : rows) {
        MeterBank meters;
        meters.Init();
        meters.meter[3].enable = row.enabled;
        meters.meter[3].count = row.count_before;
        meters.Drive(3, 1);
        EXPECT_EQ(meters.AnyPulsing(), row.enabled) << row.name;
        // Splitting the cycles over two calls shows that the on time adds up across Clock calls.
        meters.Clock(row.pulse_cycles - 1);
        meters.Clock(1);
        meters.Drive(3, 0);
        EXPECT_EQ(meters.Count(3), row.count_after) << row.name;
        // Releasing the drive ends the pulse and clears its on time, whether or not it counted.
        EXPECT_FALSE(meters.AnyPulsing()) << row.name;
        EXPECT_EQ(meters.meter[3].on_time, 0u) << row.name;
    }
}

TEST(MeterBank, HeldDriveCountsOncePerPulse)
{
    MeterBank meters;
    meters.Init();
    meters.Drive(0, 1);
    meters.Clock(100000);
    // Driving a meter that is already on does not restart its pulse. The 200,000 cycles count once
    // at release, and the second release adds nothing.
    meters.Drive(0, 1);
    meters.Clock(100000);
    meters.Drive(0, 0);
    meters.Drive(0, 0);
    EXPECT_EQ(meters.Count(0), 1u);
    EXPECT_EQ(meters.Count(6), 0u);
}

}  // namespace
