// What a meter shows and where, without a window: its digits, its tint and what the meter step asks of the core.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/game/game_state.h"
#include "frontend/render/machine_steps.h"
#include "frontend/render/meter_digits.h"
#include "tests/render/meter_core.h"

namespace {

std::string Shown(uint32_t counter)
{
    std::string text;
    for (uint8_t d : MeterDigits(counter)) text += static_cast<char>('0' + d);
    return text;
}

}  // namespace

TEST(MeterDigits, EightDigitsOfTheUnsignedCounter)
{
    EXPECT_EQ(Shown(0), "00000000");
    EXPECT_EQ(Shown(7), "00000007");
    EXPECT_EQ(Shown(1234), "00001234");
    EXPECT_EQ(Shown(99999999), "99999999");
    // No eight-digit form: the last eight digits, also for what would be negative as a signed value.
    EXPECT_EQ(Shown(100000000), "00000000");
    EXPECT_EQ(Shown(123456789), "23456789");
    EXPECT_EQ(Shown(0xFFFFFFFFu), "94967295");
    EXPECT_EQ(Shown(0x80000000u), "47483648");
}

TEST(MeterDigits, TheTintIsTheLampLevelButNeverBelowAQuarter)
{
    EXPECT_FLOAT_EQ(MeterTint(0.0f), 0.25f);
    EXPECT_FLOAT_EQ(MeterTint(0.1f), 0.25f);
    EXPECT_FLOAT_EQ(MeterTint(0.8f), 0.8f);
}

TEST(RenderMeters, ShownEnabledMetersAskTheCoreAndDrawThroughTheView)
{
    struct Drawn {
        uint32_t value;
        float x, y, w, h, level;
    };
    std::vector<Drawn> drawn;
    MachineFrame frame;
    frame.drawMeter = [&](DeviceContext*, uint32_t value, float x, float y, float w, float h, float level) {
        drawn.push_back({value, x, y, w, h, level});
        return false;  // a failed meter stops nothing
    };
    auto state = std::make_unique<GameState>();
    LayoutRecords& r = state->records;
    r.view = {10, 20, 0.5f, 4, 6};
    const auto place = [&](int m, uint8_t shown, uint8_t enabled) -> MeterRecord& {
        MeterRecord& meter = r.meters[m];
        meter = {100, 200, 22, 36, 555, shown, enabled, 0, 0};
        return meter;
    };
    place(0, 1, 1);
    place(1, 1, 0);
    place(2, 0, 1);
    MeterRecord& lit = place(3, 1, 1);
    lit.litByLamp = 1;
    lit.lampNumber = 200;
    r.lamps[200].brightness = 0.8f;
    MeterCore core;
    meterCounters = {1234, 5, 6, 7, 8, 9};

    EXPECT_TRUE(RenderMeters(frame, *state, core.tech));
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].value, 1234u);  // the core's counter, not the record's
    EXPECT_FLOAT_EQ(drawn[0].x, (100 + 4) * 0.5f + 10);
    EXPECT_FLOAT_EQ(drawn[0].y, (200 + 6) * 0.5f + 20);
    EXPECT_FLOAT_EQ(drawn[0].w, 11);
    EXPECT_FLOAT_EQ(drawn[0].h, 18);
    EXPECT_FLOAT_EQ(drawn[0].level, 0.0f);
    EXPECT_EQ(drawn[1].value, 7u);
    EXPECT_FLOAT_EQ(drawn[1].level, 0.8f);
}
