// One frame's work with the core: the carried cycle budget, and every output read into the records with
// its conversion.
#include <map>
#include <memory>

#include "frontend/game/emulation_step.h"
#include "tests/game/fake_cores.h"

namespace {

using Arguments = std::vector<int64_t>;
using Script = std::map<std::string, std::function<int64_t(const Arguments&)>>;

// A loaded fake core of `coreType` that answers from `script` (0 for entries it does not name).
struct ScriptedCore {
    ScriptedCore(int coreType, const char* folder = "full") : tech(cores.Opener(folder))
    {
        LoadCore(tech, coreType);
        if (tech.IsLoaded()) cores.Core().calls.clear();
    }
    void Answer(Script script)
    {
        cores.Core().script = [script](const std::string& entry, const Arguments& arguments) -> int64_t {
            auto found = script.find(entry);
            return found == script.end() ? 0 : found->second(arguments);
        };
    }
    std::vector<std::string>& Calls() { return cores.Core().calls; }

    FakeCores cores;
    TechClass tech;
};

}  // namespace

TEST(EmulationStep, TheBudgetCarriesWhatTheCoreRanOverOrShort)
{
    struct Case {
        const char* name;
        std::function<int64_t(int64_t budget)> run;  // the core's result for a budget
        std::vector<std::string> runs;               // the first three runs asked for
        int64_t budgetAfter;
    };
    const Case cases[] = {
        {"exactly the budget", [](int64_t b) { return b; }, {"Run(133333)", "Run(133333)", "Run(133333)"}, 0},
        {"12 over", [](int64_t b) { return b + 12; }, {"Run(133333)", "Run(133321)", "Run(133321)"}, -12},
        {"nothing", [](int64_t) { return 0; }, {"Run(133333)", "Run(266666)", "Run(266666)"}, 133333},
        {"a whole second", [](int64_t) { return 8000000; }, {"Run(133333)", "Run(0)", "Run(0)"}, -133333},
        {"negative",
         [](int64_t) { return -2000000000; },
         {"Run(133333)", "Run(266666)", "Run(266666)"},
         133333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedCore core(kCoreImpact);
        core.Answer({{"Run", [&](const Arguments& a) { return c.run(a.at(0)); }}});
        EmulationStep step;
        for (int frame = 0; frame < 3; ++frame) step.Run(core.tech);
        std::vector<std::string> runs;
        for (const std::string& call : core.Calls())
            if (call.starts_with("Run(")) runs.push_back(call);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(core.tech.LastRun(), int32_t(c.run(std::stoll(runs.back().substr(4)))));
        EXPECT_EQ(step.CycleBudget(), c.budgetAfter);
        // Each run is followed by the lamp and segment updates.
        EXPECT_EQ(std::vector<std::string>(core.Calls().end() - 3, core.Calls().end()),
                  (std::vector<std::string>{runs.back(), "UpdateLamps()", "UpdateSegs()"}));
    }
}

// Without a Run entry nothing runs, and the budget does not grow frame after frame until it overflows.
TEST(EmulationStep, WithoutARunEntryTheBudgetStaysPut)
{
    for (int coreType : {kCoreMpu4, kCoreImpact}) {
        ScriptedCore core(coreType, coreType == kCoreMpu4 ? "full" : "none");
        EmulationStep step;
        for (int frame = 0; frame < 100; ++frame) step.Run(core.tech);
        EXPECT_EQ(step.CycleBudget(), 0);
        EXPECT_EQ(core.tech.LastRun(), 0);
    }
}

TEST(EmulationStep, PollingConvertsEveryOutputIntoTheRecords)
{
    ScriptedCore core(kCoreImpact);
    core.Answer({
        {"GetLampOn", [](const Arguments& a) { return a[0] == 300; }},
        {"GetLampBright", [](const Arguments& a) { return a[0] & 0xFF; }},
        {"GetPosOut", [](const Arguments& a) { return a[0] == 4 ? 0xFFFF : 10 + a[0]; }},
        {"GetAlphaSegments", [](const Arguments& a) { return 0x12340 + a[0]; }},
        {"GetAlphaDotComma", [](const Arguments& a) { return a[0] == 2 ? 46 : 6; }},
        {"GetAlphaBright", [](const Arguments&) { return 31; }},
        // Digit 5 is core segments 80..87: on, six off, on; 88..95 are not part of it.
        {"GetSegOn",
         [](const Arguments& a) { return a[0] == 80 || a[0] == 87 || a[0] == 88 || a[0] == 300; }},
        {"GetSegBright", [](const Arguments& a) { return a[0] == 5     ? 51
                                                         : a[0] == 300 ? 255
                                                                       : 0; }},
        {"GetLampOnOff", [](const Arguments& a) { return a[0] == 2 && a[1] == 1; }},
        {"GetMeterCounter", [](const Arguments& a) { return 0xFFFFFFF0 + a[0]; }},
        {"GetStatusLED", [](const Arguments&) { return 1; }},
    });

    LayoutRecords records;
    records.reels[0] = ReelRecord{.steps = 96};
    records.reels[1] = ReelRecord{.steps = 96, .reversed = 1};
    records.reels[2] = ReelRecord{.position = 7, .steps = 0, .reversed = 1};
    records.reels[3] = ReelRecord{.steps = 96};
    records.reels[4] = ReelRecord{.steps = 96};
    // Coin lamp 3 is named by three enabled outputs (the last, mechanism 2's output 1, is lit) and by a
    // disabled one; coin lamp 4 by none, so it keeps its state.
    records.coinMechs[1].lampEnable[0] = 1;
    records.coinMechs[1].lampGroup[0] = 3;
    records.coinMechs[2].lampEnable[0] = records.coinMechs[2].lampEnable[1] = 1;
    records.coinMechs[2].lampGroup[0] = records.coinMechs[2].lampGroup[1] = 3;
    records.coinMechs[5].lampGroup[1] = 3;
    records.coinLamps[4].on = 1;
    uint8_t statusLed = 0;
    PollCoreOutputs(core.tech, records, statusLed, false);

    EXPECT_EQ(records.lamps[300].on, 1);
    EXPECT_FLOAT_EQ(records.lamps[300].brightness, 44 / 255.0f);
    EXPECT_EQ(records.lamps[299].on, 0);
    EXPECT_FLOAT_EQ(records.lamps[511].brightness, 1.0f);
    for (const auto& lamp : records.alwaysLitLamps) EXPECT_TRUE(lamp.on == 1 && lamp.brightness == 1.0f);
    for (const auto& tube : records.floTubes) EXPECT_TRUE(tube.on == 1 && tube.brightness == 1.0f);

    EXPECT_EQ(records.reels[0].position, 10);
    EXPECT_EQ(records.reels[1].position, 96 - 11 - 1);  // reversed
    EXPECT_EQ(records.reels[2].position, 7);            // no steps: left alone
    EXPECT_EQ(records.reels[3].position, 13);
    EXPECT_EQ(records.reels[4].position, -1);  // the position is a signed 16-bit value

    for (const auto& display : records.alphaDisplays) {
        EXPECT_EQ(display.segments[15], 0x234F);
        EXPECT_EQ(display.dotComma[2], 46);
        EXPECT_EQ(display.dotComma[3], 6);
        EXPECT_FLOAT_EQ(display.brightness, 1.0f);
    }
    // This core has no dot-matrix display: its entries read 0, which is half brightness.
    for (const auto& display : records.dotAlphas) EXPECT_FLOAT_EQ(display.brightness, 0.5f);

    EXPECT_EQ(records.segmentDigits[5].mask, 0x81);
    EXPECT_FLOAT_EQ(records.segmentDigits[5].brightness, 0.2f);
    EXPECT_EQ(records.segmentDigits[4].mask, 0);
    EXPECT_EQ(records.segmentLamps[300].on, 1);
    EXPECT_FLOAT_EQ(records.segmentLamps[300].brightness, 1.0f);

    EXPECT_EQ(records.coinLamps[3].on, 1);
    EXPECT_EQ(records.coinLamps[4].on, 1);
    EXPECT_EQ(records.meters[5].counter, 0xFFFFFFF5u);
    EXPECT_EQ(statusLed, 1);
}

TEST(EmulationStep, TheDotMatrixDisplayComesFromTheEpochCore)
{
    ScriptedCore core(kCoreEpoch);
    core.Answer({
        {"GetAlphaDots", [](const Arguments& a) { return a[0] * 5 + a[1]; }},
        {"GetAlphaDDotComma", [](const Arguments& a) { return a[0] == 9 ? 2 : 0; }},
        {"GetAlphaDBright", [](const Arguments&) { return 0xFC; }},  // -4
    });
    LayoutRecords records;
    uint8_t statusLed = 0;
    PollCoreOutputs(core.tech, records, statusLed, false);
    for (const auto& display : records.dotAlphas) {
        EXPECT_EQ(display.columns[15][4], 79);
        EXPECT_EQ(display.dotComma[9], 2);
        EXPECT_FLOAT_EQ(display.brightness, 0.25f);
    }
}

TEST(EmulationStep, WithoutALibraryEverythingReadsOffButTheAlwaysLitLamps)
{
    ScriptedCore core(kCoreImpact, "none");
    LayoutRecords records;
    records.lamps[7].on = 1;
    records.reels[0] = ReelRecord{.position = 5, .steps = 96, .reversed = 1};
    uint8_t statusLed = 1;
    EmulationStep step;
    step.Run(core.tech);
    PollCoreOutputs(core.tech, records, statusLed, false);
    EXPECT_EQ(records.lamps[7].on, 0);
    EXPECT_EQ(records.reels[0].position, 95);
    EXPECT_EQ(records.alwaysLitLamps[31].on, 1);
    EXPECT_FLOAT_EQ(records.floTubes[3].brightness, 1.0f);
    EXPECT_EQ(statusLed, 0);
}

// The core gives coin lamps no brightness: a frame that drew a coin lamp inside the view rectangle lit it in
// full, and its box outside the view keeps showing that. The polling after a drawn frame keeps it, seeing the
// lamp as that frame drew it, before its on flag is read again.
TEST(EmulationStep, ACoinLampDrawnInsideTheViewIsLitInFullFromThePollingAfterThatFrame)
{
    const LayoutRect view{100, 100, 200, 200};
    const auto lamp = [](uint8_t shown, uint8_t on, float x, float brightness = 0, uint8_t onImage = 0) {
        return CoinLampRecord{
            .brightness = brightness, .on = on, .shown = shown, .x = x, .y = 150, .onImage = onImage};
    };
    const struct Case {
        const char* name;
        CoinLampRecord lamp;  // as the last frame had it
        bool drawn;           // that frame was drawn
        int64_t coreOn;       // the lamp's mechanism output now
        float brightness;     // after the polling
    } cases[] = {
        {"drawn inside", lamp(1, 1, 150), true, 1, 1.0f},
        {"polled but not drawn", lamp(1, 1, 150), false, 1, 0.0f},
        {"on the view's right edge", lamp(1, 1, 300), true, 1, 1.0f},
        {"outside the view", lamp(1, 1, 301), true, 1, 0.0f},
        {"hidden", lamp(0, 1, 150), true, 1, 0.0f},
        {"off when drawn, lit now", lamp(1, 0, 150), true, 1, 0.0f},
        {"lit when drawn, off now", lamp(1, 1, 150), true, 0, 1.0f},
        {"no lit image of its number", lamp(1, 1, 150, 0, kLampLayers), true, 1, 0.0f},
        {"once lit, kept outside the view", lamp(1, 1, 400, 1.0f), true, 1, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedCore core(kCoreImpact);
        core.Answer({{"GetLampOnOff", [&](const Arguments&) { return c.coreOn; }}});
        auto records = std::make_unique<LayoutRecords>();
        records->viewRect = view;
        records->coinMechs[0].lampEnable[0] = 1;
        records->coinMechs[0].lampGroup[0] = 6;
        records->coinLamps[6] = c.lamp;
        uint8_t statusLed = 0;
        PollCoreOutputs(core.tech, *records, statusLed, c.drawn);
        EXPECT_FLOAT_EQ(records->coinLamps[6].brightness, c.brightness);
        EXPECT_EQ(records->coinLamps[6].on, c.coreOn);
    }
}
