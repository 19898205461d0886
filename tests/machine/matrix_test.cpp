/*
 * Exercises the strobed lamp and segment matrices. SelectStrobe and SetColumn mark strobe changes
 * and set column data, Clock charges elapsed cycles to the data that was showing, and Update turns
 * the on and off accumulators into on flags, fade levels, drive factors and 0-255 brightness.
 * FreshLamps and FreshSegments give each test an initialised matrix. ReferenceAccount restates the
 * accounting step item by item, so a randomised test can compare it with the real step. The
 * expected numbers follow lamp levels that rise about every 1,550 cycles and fall every 8,490, and
 * segment levels that rise every 73.
 */
#include <gtest/gtest.h>

#include <random>

#include "lamp_matrix.h"
#include "seg_matrix.h"

namespace {

// Clear runs before Init because Init leaves some fields as they were, such as change_seen (see
// ResetKeepsTimeConstantsAndChangeSeen).
LampMatrix FreshLamps()
{
    LampMatrix lamps;
    lamps.Clear();
    lamps.Init();
    return lamps;
}

// For segments, Init also keeps brightness, so each test that needs a brightness sets it itself.
SegMatrix FreshSegments()
{
    SegMatrix segments;
    segments.Init();
    return segments;
}

TEST(LampMatrix, VoltageFromTheStrobeDuty)
{
    LampMatrix lamps = FreshLamps();
    // A strobe cycle of 16 columns of 1,000 cycles; lamp 16 (column 1, bit 0) is driven for all of
    // its column's 1,000 cycles: one sixteenth of the cycle.
    lamps.SelectStrobe(1);
    lamps.SetColumn(0x0001);
    lamps.AddOnTime(1000);
    for (uint8_t column = 2; column < 16; ++column) {
        lamps.SelectStrobe(column);
        lamps.SetColumn(0);
        lamps.AddOnTime(1000);
    }
    // Column 0 also gets its 1,000 cycles, so the lamp is driven for 1,000 of 16,000 cycles; the
    // voltage is read after returning to strobe 1.
    lamps.SelectStrobe(0);
    lamps.AddOnTime(1000);
    lamps.SelectStrobe(1);
    // A duty of 1/16 gives 0.25 of the full voltage, which is the square root of 1/16.
    EXPECT_NEAR(lamps.voltage[16], 35.35533905932738 * 0.25, 1e-4);
    EXPECT_EQ(lamps.voltage[17], 0.0f);
    // This is well past the 1,551 on threshold, so Update treats lamp 16 as lit.
    lamps.on_acc[16] = 100000;
    lamps.brightness = 255;
    lamps.Update();
    // The factor is the voltage relative to 12: 8.8388 / 12 = 0.7366. A 12-volt lamp gives exactly
    // 1.0 in WithoutVoltageTheLastFactorStays.
    EXPECT_NEAR(lamps.factor[16], 0.7366, 1e-3);
    // Brightness/255 times the factor times 255, truncated: 255 × 0.7366 = 187.8 gives 187.
    EXPECT_EQ(lamps.bright[16], uint8_t(255.0f * 1.0f * lamps.factor[16]));
}

TEST(LampMatrix, LevelThresholdsOfTheOnAccumulator)
{
    struct Row {
        int32_t on_acc;
        uint8_t on;
    };
    // 1,550 cycles still leaves the lamp off, 1,551 lights it, and every larger value keeps it on.
    const Row rows[] = {{0, 0}, {1550, 0}, {1551, 1}, {97650, 1}, {97651, 1}, {5000000, 1}};
    for (Row row : rows) {
        LampMatrix lamps = FreshLamps();
        lamps.on_acc[5] = row.on_acc;
        lamps.Update();
        EXPECT_EQ(lamps.on[5], row.on) << row.on_acc;
    }
    LampMatrix lamps = FreshLamps();
    // Each full 1,550 cycles past the first adds a level, (on_acc − 1) / 1,550. For example, 3,101
    // gives 2 and 97,650 gives 62, and from 97,651 the level holds at 63.
    for (auto [on_acc, level] :
         {std::pair{1550, 0}, {1551, 1}, {3101, 2}, {97650, 62}, {97651, 63}, {900000, 63}}) {
        lamps.on_acc[5] = on_acc;
        // Cleared on each pass so the previous row's level does not feed into the fade.
        lamps.fade_level[5] = 0;
        lamps.Update();
        EXPECT_EQ(lamps.level[5], level) << on_acc;
    }
}

TEST(LampMatrix, FadingLampStaysLitUntilItsFallSteps)
{
    struct Row {
        int32_t off_acc;
        int32_t level;
    };
    // Rise count 63; fall step 534,883 / 63 = 8,490.
    const Row rows[] = {{1, 63}, {8490, 63}, {8491, 62}, {534870, 1}, {534871, 0}, {5000000, 0}};
    for (Row row : rows) {
        LampMatrix lamps = FreshLamps();
        // A peak above the rise count starts the fall from level 63; on_acc is 0 after Init, so
        // only the off count decides the level.
        lamps.peak_on[9] = 200000;
        lamps.off_acc[9] = row.off_acc;
        // The level drops by one for every 8,490 off cycles after the first. For example, 8,491
        // gives 62, and 534,871 gives 63 − 63 = 0.
        lamps.Update();
        EXPECT_EQ(lamps.level[9], row.level) << row.off_acc;
        EXPECT_EQ(lamps.fade_level[9], row.level) << row.off_acc;
        // The lamp counts as on while any fade level remains.
        EXPECT_EQ(lamps.on[9], row.level >= 1) << row.off_acc;
    }
}

TEST(LampMatrix, BrightnessOfAFullyDrivenLampIsLimitedTo255)
{
    LampMatrix lamps = FreshLamps();
    lamps.on_acc[0] = 200000;
    lamps.voltage[0] = 35.355339f;  // driven for the whole strobe cycle: factor 2.95
    lamps.brightness = 255;
    lamps.Update();
    // 2.95 × 255 would pass 255, so the result is held at 255.
    EXPECT_EQ(lamps.bright[0], 255);
    lamps.brightness = 0;
    lamps.Update();
    // Brightness 0 leaves the lamp on but makes bright 0.
    EXPECT_EQ(lamps.on[0], 1);
    EXPECT_EQ(lamps.bright[0], 0);
}

TEST(LampMatrix, WithoutVoltageTheLastFactorStays)
{
    LampMatrix lamps = FreshLamps();
    lamps.on_acc[0] = 200000;
    lamps.brightness = 255;
    lamps.voltage[0] = 12.0f;
    lamps.Update();
    EXPECT_FLOAT_EQ(lamps.factor[0], 1.0f);
    // With no voltage the factor is not recomputed; the 1.0 from the 12-volt update carries over.
    lamps.voltage[0] = 0.0f;
    lamps.Update();
    EXPECT_FLOAT_EQ(lamps.factor[0], 1.0f);
    EXPECT_EQ(lamps.bright[0], 255);
}

TEST(StrobeMatrix, AccountingChargesElapsedTimeToThePreviousData)
{
    LampMatrix lamps = FreshLamps();
    lamps.SelectStrobe(2);
    lamps.Clock(100, 100);  // column-change accounting: column 2 had no data, 16 off steps
    EXPECT_EQ(lamps.off_acc[32], 16 * 100);
    EXPECT_EQ(lamps.on_acc[32], -16 * 100);
    EXPECT_EQ(lamps.off_acc[0], 100);  // other columns once per accounting
    lamps.SetColumn(0x0003);           // lamps 32 and 33; no time has passed since the last accounting
    EXPECT_EQ(lamps.on_acc[32], -16 * 100);
    lamps.Clock(500, 600);
    lamps.SetColumn(0x0001);                // 500 cycles of 0x0003, applied 16 times to the current column
    EXPECT_EQ(lamps.on_acc[32], 16 * 500);  // a negative accumulator restarts from 0
    EXPECT_EQ(lamps.off_acc[32], 0);
    EXPECT_EQ(lamps.peak_on[32], 16 * 500);
    EXPECT_EQ(lamps.on_acc[33], 16 * 500);
    // Lamp 34 was off throughout: the 1,600 from the first accounting plus 16 × 500 gives 16 ×
    // 600.
    EXPECT_EQ(lamps.off_acc[34], 16 * 600);
    EXPECT_EQ(lamps.on_acc[34], -16 * 600);
    EXPECT_EQ(lamps.off_acc[0], 100 + 500);
    lamps.Clock(300, 900);
    lamps.SetColumn(0x0001);
    // The data before this call was 0x0001, so lamp 32 adds 16 × 300 to reach 16 × 800. Lamp 33's
    // off count restarts from the 0 left by its on step.
    EXPECT_EQ(lamps.on_acc[32], 16 * 800);
    EXPECT_EQ(lamps.off_acc[33], 16 * 300);
    EXPECT_EQ(lamps.on_acc[33], 16 * 500 - 16 * 300);
}

// The accounting step as written: every item of the scan in turn, the current column's sixteen
// items stepped at each of its sixteen positions.
void ReferenceAccount(StrobeMatrix& m)
{
    // Both accumulators are clamped to ±limit, and each sum is formed in int64 before it is
    // clamped.
    const int64_t limit = StrobeMatrix::accumulator_limit;
    int64_t cycles = m.elapsed;
    unsigned current = m.column & 15;
    auto off_step = [&](int i) {
        m.off_acc[i] = int32_t(std::min<int64_t>(m.off_acc[i] + cycles, limit));
        m.on_acc[i] = int32_t(std::max<int64_t>(m.on_acc[i] - cycles, -limit));
    };
    auto on_step = [&](int i) {
        // A negative on count restarts from 0. peak_on changes only when the new value beats
        // last_on, and last_on is stored before the limit is applied.
        int64_t value = std::max<int64_t>(m.on_acc[i], 0) + cycles;
        if (m.last_on[i] < value) m.peak_on[i] = int32_t(value);
        m.last_on[i] = int32_t(value);
        m.off_acc[i] = 0;
        m.on_acc[i] = int32_t(std::min(value, limit));
    };
    // Items outside the current column get one off step. The inner loop runs once for each of the
    // current column's 16 items, so each item in that column is stepped 16 times, on or off by its
    // bit in prev_data.
    for (int i = 0; i < 256; ++i) {
        if (unsigned(i / 16) != current) {
            off_step(i);
            continue;
        }
        for (int b = 0; b < 16; ++b)
            ((m.prev_data[current] >> b) & 1) ? on_step(int(current * 16 + b))
                                              : off_step(int(current * 16 + b));
    }
    m.elapsed = 0;
}

TEST(StrobeMatrix, AccountingEqualsTheItemByItemScan)
{
    // Fixed seed, so a failing trial number can be repeated.
    std::mt19937 random(5);
    const int32_t limit = StrobeMatrix::accumulator_limit;
    for (int trial = 0; trial < 2000; ++trial) {
        LampMatrix lamps = FreshLamps();
        for (int i = 0; i < 256; ++i) {
            // on_acc spans the full ±limit, and off_acc is 0 in about a quarter of the items.
            // last_on and peak_on reach up to three times the limit, on both sides of the peak
            // comparison.
            lamps.on_acc[i] = int32_t(random() % (2 * limit + 1)) - limit;
            lamps.off_acc[i] = random() % 4 == 0 ? 0 : int32_t(random() % (limit + 1));
            lamps.last_on[i] = int32_t(random() % (3 * limit)) - limit;
            lamps.peak_on[i] = int32_t(random() % (3 * limit));
        }
        if (trial % 5 == 0) lamps.on_acc[37] = limit;  // already at the limit
        lamps.column = uint8_t(random() % 16);
        lamps.clock_column = lamps.column;
        lamps.data[lamps.column] = random() & 0xFFFF;
        // Ranges from no time to 1 << 29 cycles; 16 steps of 1 << 29 pass the int32 range and must
        // saturate.
        const uint32_t elapsed[] = {0, 1, 700, 90000, 6000000, 1u << 29};
        lamps.elapsed = elapsed[random() % 6];
        // Copied before SetColumn so both sides start from the same state.
        LampMatrix reference = lamps;
        uint16_t next = uint16_t(random());
        lamps.SetColumn(next);
        // The reference does by hand what SetColumn is compared against: current data becomes
        // prev_data, the new word becomes data, and then the accounting runs.
        reference.prev_data[reference.column] = reference.data[reference.column];
        reference.data[reference.column] = next;
        ReferenceAccount(reference);
        for (int i = 0; i < 256; ++i) {
            ASSERT_EQ(lamps.on_acc[i], reference.on_acc[i]) << "trial " << trial << " item " << i;
            ASSERT_EQ(lamps.off_acc[i], reference.off_acc[i]) << "trial " << trial << " item " << i;
            ASSERT_EQ(lamps.last_on[i], reference.last_on[i]) << "trial " << trial << " item " << i;
            ASSERT_EQ(lamps.peak_on[i], reference.peak_on[i]) << "trial " << trial << " item " << i;
        }
    }
}

TEST(StrobeMatrix, ColumnChangeIsAccountedAtTheNextClock)
{
    SegMatrix segments = FreshSegments();
    // SetColumn followed by SelectStrobe leaves a column change pending until the next Clock.
    segments.SetColumn(0xFF);
    segments.SelectStrobe(5);
    EXPECT_TRUE(segments.ColumnChangePending());
    // This Clock does the accounting: change_seen counts it, last_change and period both take the
    // stamp 1234, and elapsed is zeroed.
    segments.Clock(40, 1234);
    EXPECT_FALSE(segments.ColumnChangePending());
    EXPECT_EQ(segments.change_seen, 1u);
    EXPECT_EQ(segments.last_change, 1234u);
    EXPECT_EQ(segments.period, 1234u);
    EXPECT_EQ(segments.elapsed, 0u);
    // With no change pending, Clock only adds its cycles to elapsed.
    segments.Clock(40, 1274);
    EXPECT_EQ(segments.elapsed, 40u);
}

TEST(StrobeMatrix, AccumulatorsSaturateAfterALongIdle)
{
    LampMatrix lamps = FreshLamps();
    lamps.SetColumn(0x0001);
    // The next SetColumn charges 0xF0000000 cycles to 0x0001, driving item 0 to the on limit and
    // item 1 to both off limits.
    lamps.Clock(0xF0000000u, 0);
    lamps.SetColumn(0x0001);
    EXPECT_EQ(lamps.on_acc[0], StrobeMatrix::accumulator_limit);
    EXPECT_GT(lamps.peak_on[0], 0);
    EXPECT_EQ(lamps.off_acc[1], StrobeMatrix::accumulator_limit);
    EXPECT_EQ(lamps.on_acc[1], -StrobeMatrix::accumulator_limit);
}

TEST(SegMatrix, BrightnessFromLevel)
{
    struct Row {
        int32_t on_acc;  // rise step 4,651 / 63 = 73
        uint8_t brightness;
        uint8_t on, bright;
    };
    // Level 63 gives full brightness, and 74 (one step past 73) gives level 1, which lights at
    // 131. The brightness setting scales the result, with 0 giving 0.
    const Row rows[] = {
        {5000, 255, 1, 255},  // level 63: b = 255
        {74, 255, 1, 131},    // level 1: b = 131
        {73, 255, 0, 0},      // level 0
        {5000, 0, 1, 0},     {5000, 128, 1, uint8_t(128 * (1.0f / 255.0f) * 255.0f)},
    };
    for (Row row : rows) {
        SegMatrix segments = FreshSegments();
        segments.on_acc[7] = row.on_acc;
        segments.brightness = row.brightness;
        segments.Update();
        EXPECT_EQ(segments.on[7], row.on) << row.on_acc;
        EXPECT_EQ(segments.bright[7], row.bright) << row.on_acc;
    }
}

TEST(SegMatrix, UpperEightItemsOfAColumnNeverLight)
{
    SegMatrix segments = FreshSegments();
    segments.brightness = 255;
    // Three passes over all 16 columns. In each, the first Clock accounts the strobe change,
    // SetColumn latches 0xFF, the second Clock adds 1,000 cycles, and the closing SetColumn
    // charges those cycles to 0xFF.
    for (int pass = 0; pass < 3; ++pass) {
        for (uint8_t column = 0; column < 16; ++column) {
            segments.SelectStrobe(column);
            segments.Clock(1000, 0);
            segments.SetColumn(0xFF);
            segments.Clock(1000, 0);
            segments.SetColumn(0xFF);
        }
    }
    segments.Update();
    // 0xFF sets only bits 0-7, so exactly the items with (item & 15) < 8 are on.
    for (int item = 0; item < 256; ++item) EXPECT_EQ(segments.on[item], (item & 15) < 8) << item;
}

TEST(LampMatrix, ResetKeepsTimeConstantsAndChangeSeen)
{
    LampMatrix lamps = FreshLamps();
    lamps.change_seen = 1;
    lamps.brightness = 200;
    lamps.on_acc[3] = 77;
    // On lamps, Init keeps change_seen and the rise times but zeroes brightness and the
    // accumulators; on segments it keeps brightness.
    lamps.Init();
    EXPECT_EQ(lamps.change_seen, 1u);
    EXPECT_EQ(lamps.brightness, 0);
    EXPECT_EQ(lamps.on_acc[3], 0);
    EXPECT_EQ(lamps.rise_time[3], LampMatrix::lamp_rise_time);
    SegMatrix segments = FreshSegments();
    segments.brightness = 200;
    segments.Init();
    EXPECT_EQ(segments.brightness, 200);
    EXPECT_EQ(segments.rise_time[3], SegMatrix::segment_rise_time);
}

}  // namespace
