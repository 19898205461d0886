// The editor outlines without a window: which rectangles and crosshairs each tab and kind gives, in which colours.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frontend/render/editor_outlines.h"

namespace {

struct Drawn {
    bool crosshair;
    float x, y, w, h;  // a crosshair has no size
    OutlineColour colour;
    bool visible;
};

// Records every outline and crosshair in call order and can fail the failAt-th call to test how
// the walk stops.
class Recorder : public OutlineSink {
public:
    bool Outline(float x, float y, float w, float h, const OutlineColour& colour) override
    {
        drawn.push_back({false, x, y, w, h, colour, true});
        // After the push, the size equals n on the n-th call. A failAt of 0 never matches, because
        // the size is at least 1.
        return drawn.size() != failAt;
    }
    bool Crosshair(float x, float y, const OutlineColour& colour, bool visible) override
    {
        drawn.push_back({true, x, y, 0, 0, colour, visible});
        return drawn.size() != failAt;
    }
    int Count(bool crosshairs) const
    {
        int n = 0;
        for (const Drawn& d : drawn) n += d.crosshair == crosshairs;
        return n;
    }
    std::vector<Drawn> drawn;
    size_t failAt = 0;  // the n-th draw (from 1) fails
};

constexpr OutlineColour kWhite{1, 1, 1, 1};

class EditorOutlines : public testing::Test {
protected:
    EditorOutlines()
    {
        records->view = {0, 0, 1, 0, 0};
        records->viewRect = {0, 0, 4096, 4096};
    }

    // The selection is written only for tabs below 5, so the view-rectangle tab and later tabs
    // leave selectedIndex untouched.
    void Show(int tab, int kind, int selected = 0)
    {
        editor->currentTab = tab;
        editor->tabKind[size_t(tab)] = kind;
        if (tab < 5) editor->selectedIndex[size_t(tab)][size_t(kind)] = selected;
    }

    // The sink is not cleared here, so a test that walks twice clears sink.drawn between walks.
    std::vector<Drawn> Walk()
    {
        EXPECT_TRUE(WalkEditorOutlines(*records, *editor, sink));
        return sink.drawn;
    }

    std::unique_ptr<LayoutRecords> records = std::make_unique<LayoutRecords>();
    std::unique_ptr<EditorState> editor = std::make_unique<EditorState>();
    Recorder sink;
};

struct FamilyCase {
    int tab, kind;
    int outlines, crosshairs;
    OutlineColour colour;  // of an unselected outline
};

TEST_F(EditorOutlines, EveryTabAndKindOutlinesItsWholeArrayInItsColour)
{
    // Each Flo tube gets two crosshairs, so 4 tubes give 8. The dot-display row counts 2 displays
    // of 16 cells each. Rows with zero counts are tab and kind pairs that draw nothing.
    const FamilyCase cases[] = {
        {0, 0, 512, 512, {1, 1, 0, 1}},       // lamps (white lamps: yellow crosshairs)
        {0, 1, 32, 32, {0, 1, 0, 1}},         // always-lit lamps
        {0, 2, 4, 8, {0, 1, 1, 1}},           // Flo tubes: both ends
        {0, 3, 16, 0, {0, 0, 1, 1}},          // prisms
        {0, 4, 10, 10, {1, 0, 1, 1}},         // coin lamps
        {1, 0, 40, 0, {1, 0, 0, 1}},          // digits
        {1, 1, 512, 0, {1, 0, 0, 1}},         // LED segments
        {2, 1, 8, 0, {0, 1, 0, 1}},           // reels, any kind
        {3, 2, 32, 0, {0, 1, 1, 1}},          // dot displays, 16 cells each
        {3, 3, 32, 0, {0, 1, 1, 1}},          // alphanumeric displays
        {4, 4, 6, 0, {0, 1, 1, 1}},           // meters
        {5, 0, 1, 0, {0.7f, 0.7f, 0.7f, 1}},  // the view rectangle
        {1, 2, 0, 0, {}},
        {3, 0, 0, 0, {}},
        {4, 0, 0, 0, {}},
        {4, 3, 0, 0, {}},
        {6, 0, 0, 0, {}},
        {7, 0, 0, 0, {}},
        {8, 0, 0, 0, {}},
        {9, 0, 0, 0, {}},
    };
    // With every lamp white, every lamp crosshair takes one known colour.
    for (LampRecord& lamp : records->lamps) lamp.red = lamp.green = lamp.blue = 255;
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " kind " << c.kind);
        sink.drawn.clear();
        Show(c.tab, c.kind, 0);
        Walk();
        EXPECT_EQ(sink.Count(false), c.outlines);
        EXPECT_EQ(sink.Count(true), c.crosshairs);
        if (c.outlines == 0) continue;
        // The first record is the selected one, the last is not.
        EXPECT_EQ(sink.drawn.front().colour, c.tab == 5 ? c.colour : kWhite);
        EXPECT_EQ(sink.drawn.back().colour, c.colour);
    }
}

TEST_F(EditorOutlines, TheSelectedLampAndItsCrosshairAreWhiteAndOthersTakeTheLampColour)
{
    // Each lamp adds an outline then a crosshair, so lamp 1 is draws 2 and 3, and lamp 2 is draws
    // 4 and 5.
    records->lamps[0] = {.red = 255, .green = 255, .blue = 255};
    records->lamps[1] = {.red = 128, .green = 0, .blue = 0};
    records->lamps[2] = {.red = 10, .green = 20, .blue = 30};
    Show(0, 0, 2);
    const std::vector<Drawn> drawn = Walk();
    // Outline then crosshair, lamp by lamp.
    EXPECT_EQ(drawn[1].colour, (OutlineColour{1, 1, 0, 1}));    // white lamp: yellow
    // The crosshair takes the byte 128 as a float, unscaled.
    EXPECT_EQ(drawn[3].colour, (OutlineColour{128, 0, 0, 1}));  // the bytes as they are
    EXPECT_EQ(drawn[2].colour, (OutlineColour{1, 1, 0, 1}));    // unselected outline
    EXPECT_EQ(drawn[4].colour, kWhite);
    EXPECT_EQ(drawn[5].colour, kWhite);
}

TEST_F(EditorOutlines, PlacesGoThroughTheViewAndCrosshairsShowOnlyForCornersInsideTheViewRectangle)
{
    // The first lamp's corner (120, 120) maps to x (120 + 1) × 2 + 10 = 252 and y (120 − 1) × 2 +
    // 20 = 258. Sizes scale by 2, so 8 by 4 becomes 16 by 8.
    records->view = {10, 20, 2, 1, -1};  // screen = (layout + pan) x 2 + origin
    records->viewRect = {100, 100, 50, 50};
    // Corner inside, on the far edges, and just outside; light centre at the middle.
    const float corners[][2] = {{120, 120}, {150, 150}, {99, 120}, {120, 151}};
    for (int i = 0; i < 4; ++i)
        records->alwaysLitLamps[size_t(i)] = {.x = corners[i][0],
                                              .y = corners[i][1],
                                              .w = 8,
                                              .h = 4,
                                              .lightCentreX = 0.5f,
                                              .lightCentreY = 0.25f};
    // Lamp 31 is the last of the 32 always-lit lamps, so none of the four lamps here is drawn
    // white.
    Show(0, 1, 31);
    const std::vector<Drawn> drawn = Walk();
    EXPECT_FLOAT_EQ(drawn[0].x, (120 + 1) * 2 + 10);
    EXPECT_FLOAT_EQ(drawn[0].y, (120 - 1) * 2 + 20);
    EXPECT_FLOAT_EQ(drawn[0].w, 16);
    EXPECT_FLOAT_EQ(drawn[0].h, 8);
    // The crosshair is at corner plus centre fraction times size: 120 + 0.5 × 8 = 124 and 120 +
    // 0.25 × 4 = 121, then through the view.
    EXPECT_FLOAT_EQ(drawn[1].x, (124 + 1) * 2 + 10);
    EXPECT_FLOAT_EQ(drawn[1].y, (121 - 1) * 2 + 20);
    const bool visible[] = {true, true, false, false};
    // Lamp i's crosshair follows its outline at draw 2i + 1.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(drawn[size_t(2 * i + 1)].visible, visible[i]) << "lamp " << i;
}

TEST_F(EditorOutlines, FloTubesGetACrosshairAtEachEnd)
{
    // End fractions of the 100 by 10 tube give crosshairs at x 10 and 90, both at y 0.5 × 10 = 5.
    records->floTubes[0] = {
        .x = 0, .y = 0, .w = 100, .h = 10, .end1X = 0.1f, .end1Y = 0.5f, .end2X = 0.9f, .end2Y = 0.5f};
    Show(0, 2, 3);
    const std::vector<Drawn> drawn = Walk();
    EXPECT_FLOAT_EQ(drawn[1].x, 10);
    EXPECT_FLOAT_EQ(drawn[2].x, 90);
    EXPECT_FLOAT_EQ(drawn[2].y, 5);
}

TEST_F(EditorOutlines, DisplayCellsAndMetersUseTheirCellSizes)
{
    records->dotAlphas[1] = {.x = 100, .y = 50, .dotWidth = 2, .dotHeight = 3};
    Show(3, 2, 1);
    std::vector<Drawn> drawn = Walk();
    // Display 0's sixteen cells come first, so display 1's cell 2 is draw 16 + 2.
    const Drawn& cell = drawn[16 + 2];  // display 1, cell 2
    // A cell is 12 dots of 2 wide, which is 24, so cell 2 starts at 100 + 2 × 24 = 148. Sixteen
    // dots of 3 make a height of 48.
    EXPECT_FLOAT_EQ(cell.x, 100 + 12 * 2 * 2);
    EXPECT_FLOAT_EQ(cell.w, 24);
    EXPECT_FLOAT_EQ(cell.h, 48);  // sixteen dots high
    for (int c = 0; c < 16; ++c) {
        EXPECT_NE(drawn[size_t(c)].colour, kWhite);
        EXPECT_EQ(drawn[size_t(16 + c)].colour, kWhite);  // every cell of the selected display
    }

    sink.drawn.clear();
    records->alphaDisplays[0] = {.x = 10, .y = 20, .charWidth = 7, .charHeight = 9};
    Show(3, 3, 1);
    drawn = Walk();
    // Character cells step by charWidth: cell 3 of display 0 starts at 10 + 3 × 7 = 31.
    EXPECT_FLOAT_EQ(drawn[3].x, 10 + 3 * 7);
    EXPECT_FLOAT_EQ(drawn[3].h, 9);

    sink.drawn.clear();
    records->meters[2] = {.x = 5, .y = 6, .w = 10, .h = 20};
    Show(4, 4, 2);
    drawn = Walk();
    // A meter of digit width 10 is outlined across 8 × 10 = 80.
    EXPECT_FLOAT_EQ(drawn[2].w, 80);  // all eight digits
    EXPECT_EQ(drawn[2].colour, kWhite);
}

TEST_F(EditorOutlines, TheReelsFollowTheTabsOneSelectedReelAndTheViewRectangleIsNeverWhite)
{
    // Kind 2 with selection 1 is shown, yet only reel 5 is white, because reels take the selection
    // stored under kind 0.
    Show(2, 2, 1);
    editor->selectedIndex[2][0] = 5;
    std::vector<Drawn> drawn = Walk();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(drawn[size_t(i)].colour == kWhite, i == 5) << "reel " << i;

    sink.drawn.clear();
    records->viewRect = {1, 2, 3, 4};
    Show(5, 0);
    drawn = Walk();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].colour, (OutlineColour{0.7f, 0.7f, 0.7f, 1}));
    // Through the identity view, the outline keeps the rectangle's width of 3.
    EXPECT_FLOAT_EQ(drawn[0].w, 3);
}

TEST_F(EditorOutlines, TheFirstFailedDrawEndsTheWalk)
{
    Show(0, 0, 0);
    // The lamp walk draws outline, crosshair, outline, so it fails on lamp 1's outline and records
    // nothing after it.
    sink.failAt = 3;
    EXPECT_FALSE(WalkEditorOutlines(*records, *editor, sink));
    EXPECT_EQ(sink.drawn.size(), 3u);
}

}  // namespace
