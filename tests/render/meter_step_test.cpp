// Which meters the meter step draws, where, at what level and with which counter, without a window.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frontend/game/game_state.h"
#include "frontend/render/machine_steps.h"

// Four meters share one rectangle; only meters 0 and 3 are both shown and enabled, so exactly two
// draws come back, in meter order.
TEST(RenderMeters, ShownEnabledMetersDrawTheirPolledCountersThroughTheView)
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
    // The view maps a record's corner as (coordinate + shift) * scale + origin and its size by the
    // scale alone: x = (100 + 4) * 0.5 + 10 = 62, y = (200 + 6) * 0.5 + 20 = 123, and 22 x 36
    // becomes 11 x 18.
    r.view = {10, 20, 0.5f, 4, 6};
    const auto place = [&](int m, uint32_t counter, uint8_t shown, uint8_t enabled) -> MeterRecord& {
        MeterRecord& meter = r.meters[m];
        meter = {100, 200, 22, 36, counter, shown, enabled, 0, 0};
        return meter;
    };
    place(0, 1234, 1, 1);
    place(1, 5, 1, 0);
    place(2, 6, 0, 1);
    MeterRecord& lit = place(3, 7, 1, 1);
    // Lit by a lamp, meter 3 draws at lamp 200's brightness unchanged; meter 0, not lamp-lit,
    // draws at level 0.
    lit.litByLamp = 1;
    lit.lampNumber = 200;
    r.lamps[200].brightness = 0.8f;

    EXPECT_TRUE(RenderMeters(frame, *state));
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].value, 1234u);  // the counter the polling left in the record
    EXPECT_FLOAT_EQ(drawn[0].x, (100 + 4) * 0.5f + 10);
    EXPECT_FLOAT_EQ(drawn[0].y, (200 + 6) * 0.5f + 20);
    EXPECT_FLOAT_EQ(drawn[0].w, 11);
    EXPECT_FLOAT_EQ(drawn[0].h, 18);
    EXPECT_FLOAT_EQ(drawn[0].level, 0.0f);
    EXPECT_EQ(drawn[1].value, 7u);
    EXPECT_FLOAT_EQ(drawn[1].level, 0.8f);
}
