// How the panel's fields read typed floats and show values: the strict decimal reader, floats shown as
// integers, and the words of choices.
#include <cmath>
#include <limits>

#include "frontend/editor/field_numbers.h"
#include "tests/editor_panel/panel_fixture.h"

namespace {

// Each case pairs a text with what ReadDecimal should return. An optional sign, digits and an
// optional point are read after leading spaces, and the first other character ends the read. So
// "1e5" gives 1, "0x1A" gives 0 and "12abc" gives 12. A text with no digits, an infinity or NaN
// word, or a value past the float range gives nothing.
TEST(FieldNumbers, OnlyAPlainDecimalNumberIsRead)
{
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"1.5", 1.5f},
        {"  -2.25x", -2.25f},
        {"+3", 3.0f},
        {".5", 0.5f},
        {"7.", 7.0f},
        {"12abc", 12.0f},
        {"1e5", 1.0f},
        {"0x1A", 0.0f},
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"INFINITY", std::nullopt},
        {"100000000000000000000000000000000000000000000000000", std::nullopt},  // past the float range
    };
    // SCOPED_TRACE tags any failure with the case's text. ASSERT_EQ stops the test on a presence
    // mismatch, so *c.value is only read when both sides hold a value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<float> read = ReadDecimal(c.text);
        ASSERT_EQ(read.has_value(), c.value.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.value);
        }
    }
}

// ShownInteger cuts toward zero (12.9 gives 12, -12.9 gives -12, -0.5 gives 0). Values beyond
// int32, infinity among them, clamp to its limits, and NaN shows as 0.
TEST(FieldNumbers, FloatsShowAsIntegersWithinRange)
{
    const struct {
        float value;
        int32_t shown;
    } cases[] = {
        {12.9f, 12},
        {-0.5f, 0},
        {-12.9f, -12},
        {1e20f, std::numeric_limits<int32_t>::max()},
        {-1e20f, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::max()},
        {std::nanf(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownInteger(c.value), c.shown) << c.value;
    EXPECT_EQ(SixDecimals(0.5f), "0.500000");
    EXPECT_EQ(SixDecimals(-1.25f), "-1.250000");
    // The largest float has 39 integer digits, so the point and six decimals make 39 + 1 + 6 = 46
    // characters.
    EXPECT_EQ(SixDecimals(std::numeric_limits<float>::max()).size(), 46u) << "fits a field's 150 characters";
}

// What the drawing writes into a text box: numbers, cut floats, words, and nothing past a word list.
TEST_F(PanelTest, TextBoxesShowTheirValuesOrKeepTheirText)
{
    // shown looks up the page row whose control resolves to this exact ControlState by address,
    // then asks ShownText for it. A control missing from the page fails the test and returns no
    // text.
    PanelContext context{*game, *editor, tech};
    auto shown = [&](int tab, int kind, const ControlState& control) {
        const PanelPage& page = *PageOf(tab, kind);
        for (const PanelRow& row : page.rows)
            if (&row.control.In(controls) == &control)
                return ShownText(row, context, PageItem(page, *editor));
        ADD_FAILURE() << "not on the page";
        return std::optional<std::string>();
    };
    // The records are set first, so each case below follows from them. The lamp's -0.5 and 12.9
    // match the cut-toward-zero cases above, giving "0" and "12".
    LayoutRecords& r = game->records;
    r.percentIndex = 10;
    r.stakeIndex = 8;
    r.prizeIndex = 15;
    r.coinMechs[0].lockoutValue[2] = 7;
    r.coinMechs[0].lockoutValue[3] = 8;
    r.coinMechs[0].coinValue[1] = 12;
    r.lamps[0].x = -0.5f;
    r.lamps[0].y = 12.9f;
    r.reels[0].offset = -3;
    r.reels[0].lampKind = 3;
    const struct {
        int tab, kind;
        const ControlState& control;
        std::optional<std::string> text;
    } cases[] = {
        {6, 0, controls.setupControls[3], "86%"},
        {6, 0, controls.setupControls[6], std::nullopt},
        {6, 0, controls.setupControls[9], "Res"},
        {4, 3, controls.coinsFields[89 + 2], "x80"},
        {4, 3, controls.coinsFields[89 + 3], std::nullopt},
        {4, 3, controls.coinsFields[59 + 1], "2PT"},
        {0, 0, controls.commonFields[common_field::Position(0)], "0"},
        {0, 0, controls.commonFields[common_field::Position(1)], "12"},
        {0, 0, controls.lampFields[14], std::nullopt},  // a float field keeps its own text
        {2, 0, controls.reelsFields[11], "-3"},
        {2, 0, controls.reelsFields[3], std::nullopt},
    };
    // An empty expectation means the box keeps whatever text it already holds.
    for (const auto& c : cases) EXPECT_EQ(shown(c.tab, c.kind, c.control), c.text) << c.tab << "," << c.kind;

    // The fake core's script returns `coin` for every call. With 13 the tube names no coin and the
    // box keeps its text; with 2 it shows "10p".
    int64_t coin = 13;
    cores.Core().script = [&](const std::string&, const std::vector<int64_t>&) { return coin; };
    EXPECT_EQ(shown(4, 0, controls.coinsFields[0]), std::nullopt) << "a tube's coin 13 has no name";
    coin = 2;
    EXPECT_EQ(shown(4, 0, controls.coinsFields[0]), "10p");
}

}  // namespace
