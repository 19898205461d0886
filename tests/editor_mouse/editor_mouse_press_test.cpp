// The mouse in layout units and the order in which a press picks a component.
#include <cmath>
#include <limits>

#include "frontend/editor/layout_point.h"
#include "tests/editor_mouse/editor_mouse_fixture.h"

namespace {

// Non-finite values go into a view's scale or origin and into WholePixel. In each such case the
// conversion is expected to report failure rather than give a number.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// MouseInLayout undoes the view. Reading each ViewTransform's braces in order, layout x = (mouseX
// - 1st) / 3rd - 4th and layout y = (mouseY - 2nd) / 3rd - 5th. For example, {10, 20, 2, 5, -5}
// takes (40, 30) to ((40-10)/2-5, (30-20)/2+5) = (10, 10). A scale of 1e-45 makes 10 / scale about
// 1e46, beyond the largest float, so no point comes back.
TEST(LayoutPointTest, TheMouseGoesBackThroughTheView)
{
    struct Case {
        ViewTransform view;
        int mouseX, mouseY;
        std::optional<LayoutPoint> point;
    };
    const Case cases[] = {
        {{10, 20, 2, 5, -5}, 40, 30, LayoutPoint{10, 10}},
        {{10, 20, 2, 5, -5}, 11, 21, LayoutPoint{-4.5f, 5.5f}},
        {{0, 0, 0.25f, 100, 0}, 10, 0, LayoutPoint{-60, 0}},
        {{0, 0, 0, 0, 0}, 10, 10, std::nullopt},
        {{0, 0, -1, 0, 0}, 10, 10, std::nullopt},
        {{0, 0, kNaN, 0, 0}, 10, 10, std::nullopt},
        {{0, 0, kInfinity, 0, 0}, 10, 10, std::nullopt},
        {{kNaN, 0, 1, 0, 0}, 10, 10, std::nullopt},
        {{0, 0, 1e-45f, 0, 0}, 10, 10, std::nullopt},  // a point past the floats
    };
    for (const Case& c : cases) {
        const std::optional<LayoutPoint> point = MouseInLayout(c.view, c.mouseX, c.mouseY);
        // Stops at a case whose presence differs, since the expected point is dereferenced below.
        // The scale and origin are printed to tell the cases apart.
        ASSERT_EQ(point.has_value(), c.point.has_value()) << c.view.scale << " " << c.view.originX;
        if (point) {
            // Exact comparisons work because every expected coordinate is a multiple of 0.5, which
            // the float arithmetic reaches without rounding.
            EXPECT_EQ(point->x, c.point->x);
            EXPECT_EQ(point->y, c.point->y);
        }
    }
}

// WholePixel truncates toward zero and refuses anything outside int32. 2147483648 is 2^31, one
// past the largest int32; 3e9 and -3e9 lie beyond either end, and NaN and infinity are refused as
// well.
TEST(LayoutPointTest, APixelIsCutTowardZeroWithinTheIntegers)
{
    // Starts at 7 so that the first call visibly writes 4095. The output after a refused value is
    // not checked.
    int32_t pixel = 7;
    EXPECT_TRUE(WholePixel(4095.9f, pixel));
    EXPECT_EQ(pixel, 4095);
    EXPECT_TRUE(WholePixel(-0.5f, pixel));
    EXPECT_EQ(pixel, 0);
    EXPECT_TRUE(WholePixel(-3.9f, pixel));
    EXPECT_EQ(pixel, -3);
    for (float far : {3e9f, -3e9f, 2147483648.0f, kNaN, kInfinity})
        EXPECT_FALSE(WholePixel(far, pixel)) << far;
}

// Places components of each family at fixed layout rectangles, some pairs on the same spot so that
// a press shows which family wins. A panel also covers part of the layout.
class PressTest : public EditorMouseTest {
protected:
    PressTest()
    {
        LayoutRecords& r = game->records;
        // Lamp 5 and always-lit lamp 2 share this rectangle, and the first press case expects lamp
        // 5.
        PlaceLamp(5, {100, 100, 20, 20});
        PlaceLamp(11, {900, 100, 20, 20});  // under the panel
        Place(r.alwaysLitLamps[2].x, r.alwaysLitLamps[2].y, r.alwaysLitLamps[2].w, r.alwaysLitLamps[2].h,
              {100, 100, 20, 20});
        Place(r.alwaysLitLamps[4].x, r.alwaysLitLamps[4].y, r.alwaysLitLamps[4].w, r.alwaysLitLamps[4].h,
              {200, 100, 20, 20});
        Place(r.floTubes[1].x, r.floTubes[1].y, r.floTubes[1].w, r.floTubes[1].h, {800, 100, 20, 20});
        Place(r.prisms[3].x, r.prisms[3].y, r.prisms[3].w, r.prisms[3].h, {700, 300, 20, 20});
        // Coin lamp 4 pays coin 1. Mechanism 2's group 0 is enabled and set to 4, and its coin 1
        // is worth 9: exactly what the Control case expects back as CoinIn(2,1,9).
        Place(r.coinLamps[4].x, r.coinLamps[4].y, r.coinLamps[4].w, r.coinLamps[4].h, {700, 100, 20, 20});
        r.coinLamps[4].coin = 1;
        r.coinMechs[2].lampEnable[0] = 1;
        r.coinMechs[2].lampGroup[0] = 4;
        r.coinMechs[2].coinValue[1] = 9;
        // Digit 6 and LED segment 9 share a rectangle, and the press expects the digit.
        Place(r.segmentDigits[6].x, r.segmentDigits[6].y, r.segmentDigits[6].w, r.segmentDigits[6].h,
              {300, 100, 20, 20});
        Place(r.segmentLamps[9].x, r.segmentLamps[9].y, r.segmentLamps[9].w, r.segmentLamps[9].h,
              {300, 100, 20, 20});
        // Being a disc reel, it is expected to select kind 2 on the Reels tab.
        Place(r.reels[1].x, r.reels[1].y, r.reels[1].w, r.reels[1].h, {400, 100, 40, 60});
        r.reels[1].type = kDiscReel;
        r.alphaDisplays[1] = {};
        // The display spans x 500 to 660, so the press at 655 lands in character 15, since 155 /
        // 10 = 15.5.
        r.alphaDisplays[1].x = 500;  // 16 characters of 10 x 20
        r.alphaDisplays[1].y = 100;
        r.alphaDisplays[1].charWidth = 10;
        r.alphaDisplays[1].charHeight = 20;
        // A cell is 12 x 32 layout units. The press at (290, 330) is therefore far past the first
        // cell's x range of 100 to 112 and inside the height range of 300 to 332.
        r.dotAlphas[1].x = 100;  // 16 cells of 12 x 16 dots of 1 x 2
        r.dotAlphas[1].y = 300;
        r.dotAlphas[1].dotWidth = 1;
        r.dotAlphas[1].dotHeight = 2;
        // Eight digits each 10 wide span x 100 to 180. The press at 175 falls in the eighth digit,
        // since 75 / 10 = 7.5.
        Place(r.meters[3].x, r.meters[3].y, r.meters[3].w, r.meters[3].h, {100, 400, 10, 20});  // 8 digits
        r.viewRect = {0, 0, 1000, 1000};
        editor->panel = {1700, 0, 320, 736};  // layout x from 840, y to 363
        editor->panelDrawn = 1;
    }
};

// Each case starts from a fresh editor on a given tab and presses once at a layout point with the
// given keys. It then checks the panel's calls, tab and selection, cursor, whether a drag began,
// and the core calls. Lamps win over always-lit lamps and digits over LED segments, and the panel
// hides what lies under it.
TEST_F(PressTest, APressPicksTheFirstComponentInFamilyOrder)
{
    struct Case {
        const char* what;
        float x, y;
        int keys;
        int startTab;
        std::vector<std::string> panelCalls;
        int tab, kind, index;  // where the selection is expected, the tab shown afterwards
        uint8_t cursor;
        uint32_t dragActive;
        std::vector<std::string> coreCalls;
    };
    // Pages with fields refresh them after a selection; the prism case expects no refresh.
    const std::string refresh = "RefreshLampFields";
    const Case cases[] = {
        {"a lamp over an always-lit lamp",
         110,
         110,
         kPlain,
         3,
         {"SelectEditTab(0,0)", refresh},
         0,
         0,
         5,
         0,
         0,
         {}},
        {"an always-lit lamp", 210, 110, kPlain, 0, {"SelectEditTab(0,1)", refresh}, 0, 1, 4, 0, 0, {}},
        {"a Flo tube", 810, 110, kPlain, 0, {"SelectEditTab(0,2)", refresh}, 0, 2, 1, 0, 0, {}},
        {"a prism: no fields to refresh", 710, 310, kPlain, 0, {"SelectEditTab(0,3)"}, 0, 3, 3, 0, 0, {}},
        {"a coin lamp", 710, 110, kPlain, 0, {"SelectEditTab(0,4)", refresh}, 0, 4, 4, 0, 0, {}},
        {"a coin lamp with Control inserts a coin",
         710,
         110,
         kControl,
         1,
         {},
         1,
         4,
         0,
         10,
         0,
         {"CoinIn(2,1,9)"}},
        {"a digit over an LED segment",
         310,
         110,
         kPlain,
         0,
         {"SelectEditTab(1,0)", refresh},
         1,
         0,
         6,
         0,
         0,
         {}},
        {"a disc reel: its type is the kind",
         420,
         150,
         kPlain,
         0,
         {"SelectEditTab(2,2)", "ShowReelType"},
         2,
         0,
         1,
         0,
         0,
         {}},
        {"an alpha display past its first character",
         655,
         119,
         kPlain,
         0,
         {"SelectEditTab(3,3)", refresh},
         3,
         3,
         1,
         0,
         0,
         {}},
        {"a dot display past its first cell",
         290,
         330,
         kPlain,
         0,
         {"SelectEditTab(3,2)", refresh},
         3,
         2,
         1,
         0,
         0,
         {}},
        {"a meter past its first digit",
         175,
         415,
         kPlain,
         0,
         {"SelectEditTab(4,4)", refresh},
         4,
         4,
         3,
         0,
         0,
         {}},
        {"Shift moves what it picks",
         205,
         108,
         kShift,
         0,
         {"SelectEditTab(0,1)", refresh},
         0,
         1,
         4,
         6,
         1,
         {}},
        {"Shift on a digit: the move cursor at the press",
         301,
         101,
         kShift,
         0,
         {"SelectEditTab(1,0)", refresh},
         1,
         0,
         6,
         6,
         1,
         {}},
        {"the panel keeps the click from the lamp under it", 910, 110, kPlain, 0, {}, 0, 0, 0, 0, 0, {}},
        {"nothing picked on the Details tab: Shift moves the view rectangle",
         50,
         50,
         kShift,
         5,
         {},
         5,
         0,
         0,
         6,
         1,
         {}},
        {"nothing picked on another tab moves nothing", 50, 50, kShift, 0, {}, 0, 0, 0, 0, 0, {}},
        {"outside the view rectangle", 1200, 500, kShift, 5, {}, 5, 0, 0, 0, 0, {}},
        {"Control on a lamp: the light-centre grab, no selection",
         110,
         110,
         kControl,
         0,
         {},
         0,
         0,
         0,
         20,
         1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *editor = EditorState{};
        editor->panel = {1700, 0, 320, 736};
        editor->panelDrawn = 1;
        editor->currentTab = c.startTab;
        // A zero latch makes the press below a new one. Every case then expects the latch set,
        // whether or not anything was picked.
        game->mouseLatch = 0;
        game->cursorType = cursor_type::kNormal;
        panel.calls.clear();

        Frame(c.x, c.y, true, c.keys);
        EXPECT_EQ(panel.calls, c.panelCalls);
        EXPECT_EQ(editor->currentTab, c.tab);
        // Where nothing is picked, the expected index is 0, the fresh state's value, so this shows
        // that slot was left untouched.
        EXPECT_EQ(editor->selectedIndex[c.tab][c.kind], c.index);
        EXPECT_EQ(game->cursorType, c.cursor);
        EXPECT_EQ(editor->drag.active, c.dragActive);
        EXPECT_EQ(TakeCoreCalls(), c.coreCalls);
        EXPECT_EQ(game->mouseLatch, 1);
    }
}

// With panelDrawn at 0 the panel no longer covers lamp 11. The same press that found nothing in
// the table above now selects it.
TEST_F(PressTest, APanelThatIsNotDrawnKeepsNoClick)
{
    editor->panelDrawn = 0;
    Frame(910, 110, true);
    EXPECT_EQ(editor->selectedIndex[0][0], 11);
}

// The view's scale is broken four ways in turn. Each time, the drag must leave the lamp where it
// was, the release must still end the move, and presses with either button must pick and open
// nothing.
TEST_F(PressTest, WhileTheViewCannotBeInvertedTheLayoutIsNotThere)
{
    // A move under way when the view breaks: nothing is stored, and the release still ends it.
    Frame(105, 105, true, kShift);
    ASSERT_EQ(editor->drag.active, 1u);
    // Records the lamp's rectangle before any broken frame, to show none of them writes to it.
    const LayoutRect before = LampRect(5);
    for (float scale : {0.0f, -2.0f, kNaN, kInfinity}) {
        SCOPED_TRACE(scale);
        game->records.view.scale = scale;
        panel.calls.clear();
        Frame(200, 200, true, kShift);  // the drag
        EXPECT_EQ(LampRect(5), before);
        EXPECT_EQ(game->cursorType, cursor_type::kNormal);
        Frame(110, 110, false, kShift);  // the release
        EXPECT_EQ(editor->drag.active, 0u);
        Frame(110, 110, false, kShift);  // hovering
        EXPECT_EQ(game->cursorType, cursor_type::kNormal);
        Frame(110, 110, true);  // a press picks nothing
        // The press is still latched even though nothing could be picked.
        EXPECT_EQ(game->mouseLatch, 1);
        EXPECT_TRUE(panel.calls.empty());
        Frame(110, 110, false);
        Frame(110, 110, false, kPlain, true);  // the right button opens nothing
        EXPECT_EQ(game->lampsPopUp.shown, 0u);
        EXPECT_TRUE(maps.asked.empty());
        // Restores the view and begins a new Shift move on lamp 5, so each scale starts from the
        // same state as the first.
        game->records.view = kView;
        Frame(105, 105, true, kShift);
    }
}

}  // namespace
