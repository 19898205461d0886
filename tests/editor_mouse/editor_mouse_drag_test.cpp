// Moving and resizing the selected component with Shift, the hover cursors, and a lamp's light centre with
// Control.
#include <cmath>

#include "tests/editor_mouse/editor_mouse_fixture.h"

namespace {

// Lamp 5 is placed at layout (100, 100), size 20 x 20, and selected as tab 0 kind 0, so Shift
// presses near it resize or move it.
class DragTest : public EditorMouseTest {
protected:
    DragTest()
    {
        PlaceLamp(5, {100, 100, 20, 20});
        editor->selectedIndex[0][0] = 5;
    }
};

TEST_F(DragTest, EdgesAndMovesFollowTheMouseFromWhereTheyWereGrabbed)
{
    // One press point, one point to drag to, the cursor expected while hovering, pressing and
    // dragging, and the lamp's rectangle afterwards.
    struct Case {
        const char* what;
        float pressX, pressY, toX, toY;
        uint8_t cursor;
        LayoutRect rect;
    };
    // Top and left edges keep the grab offset: pressed at y 99, one unit above the top at 100, the
    // top follows to 130 + 1 = 131 and the bottom stays at 120, so h = 120 - 131 = -11. A move
    // keeps the offset too: grabbed 5 and 8 units in, it ends at (300 - 5, 300 - 8). The grab band
    // reaches at least one unit outside the edge and two units inside it.
    const Case cases[] = {
        {"top, dragged past the bottom: a negative height, the bottom stays",
         110,
         99,
         110,
         130,
         cursor_type::kVerticalEdge,
         {100, 131, 20, -11}},
        {"right", 121, 110, 140, 110, cursor_type::kHorizontalEdge, {100, 100, 41, 20}},
        {"bottom", 110, 119, 110, 150, cursor_type::kVerticalEdge, {100, 100, 20, 49}},
        {"left", 99, 110, 90, 110, cursor_type::kHorizontalEdge, {91, 100, 29, 20}},
        {"inside: a move", 105, 108, 300, 300, cursor_type::kMove, {295, 292, 20, 20}},
        {"the top band's far side, 2 units in",
         110,
         102,
         110,
         90,
         cursor_type::kVerticalEdge,
         {100, 88, 20, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, since the case before has changed the lamp.
        PlaceLamp(5, {100, 100, 20, 20});
        // A hover with Shift and no button already shows the cursor the press will use.
        Frame(c.pressX, c.pressY, false, kShift);
        EXPECT_EQ(game->cursorType, c.cursor) << "hovering";
        Frame(c.pressX, c.pressY, true, kShift);
        EXPECT_EQ(game->cursorType, c.cursor) << "the press";
        Frame(c.toX, c.toY, true, kShift);
        EXPECT_EQ(LampRect(5), c.rect);
        EXPECT_EQ(game->cursorType, c.cursor) << "dragging";
        // Releasing the button ends the drag, so every drag flag and the mouse latch must be clear
        // before the next case.
        Frame(c.toX, c.toY, false, kShift);
        const DragState& drag = editor->drag;
        EXPECT_EQ(drag.active + drag.top + drag.right + drag.bottom + drag.left, 0u);
        EXPECT_EQ(game->mouseLatch, 0);
    }
}

// Without Shift, the held drag stops changing the lamp and the cursor turns normal. Pressing Shift
// again resumes the same right-edge grab without a new press: at x 135 the width becomes 36.
TEST_F(DragTest, LettingGoOfShiftPausesTheDragUntilTheRelease)
{
    Frame(121, 110, true, kShift);  // the right edge
    Frame(130, 110, true);
    EXPECT_EQ(LampRect(5), (LayoutRect{100, 100, 20, 20}));
    EXPECT_EQ(game->cursorType, cursor_type::kNormal);
    Frame(135, 110, true, kShift);
    EXPECT_EQ(LampRect(5), (LayoutRect{100, 100, 36, 20}));
}

// Displays and meters have no resize band. Exactly on the right edge of their extent the cursor
// shows a move, and two units beyond it shows normal. Dragging by (20, 10) moves each one and
// leaves its size alone; only the cursor shown while dragging differs between the two.
TEST_F(DragTest, DisplaysAndMetersOnlyMove)
{
    LayoutRecords& r = game->records;
    r.alphaDisplays[0].x = 500;
    r.alphaDisplays[0].y = 100;
    r.alphaDisplays[0].charWidth = 10;
    r.alphaDisplays[0].charHeight = 20;
    r.meters[1] = MeterRecord{};
    r.meters[1].x = 100;
    r.meters[1].y = 400;
    r.meters[1].w = 10;
    r.meters[1].h = 20;
    struct Case {
        const char* what;
        int tab, kind;
        float edgeX, edgeY;  // on the right edge of the whole extent
        uint8_t dragCursor;
        float movedX, movedY;
    };
    const Case cases[] = {
        {"an alpha display", 3, 3, 659, 110, cursor_type::kNormal, 0, 0},
        {"a meter", 4, 4, 179, 410, cursor_type::kMove, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor->currentTab = c.tab;
        editor->tabKind[c.tab] = c.kind;
        // The alpha display set up above is index 0 and the meter is index 1.
        editor->selectedIndex[c.tab][c.kind] = c.tab == 3 ? 0 : 1;
        Frame(c.edgeX, c.edgeY, false, kShift);
        EXPECT_EQ(game->cursorType, cursor_type::kMove) << "the edge is inside, no more";
        Frame(c.edgeX + 2, c.edgeY, false, kShift);
        EXPECT_EQ(game->cursorType, cursor_type::kNormal) << "beyond the edge is nothing";
        Frame(c.edgeX, c.edgeY, true, kShift);
        Frame(c.edgeX + 20, c.edgeY + 10, true, kShift);
        EXPECT_EQ(game->cursorType, c.dragCursor);
        // Released without Shift, so the drag is over before the next case starts.
        Frame(c.edgeX + 20, c.edgeY + 10, false);
    }
    EXPECT_EQ(r.alphaDisplays[0].x, 520);
    EXPECT_EQ(r.alphaDisplays[0].y, 110);
    EXPECT_EQ(r.alphaDisplays[0].charWidth, 10);
    EXPECT_EQ(r.meters[1].x, 120);
    EXPECT_EQ(r.meters[1].w, 10);
}

// On the right edge of a disc reel the cursor stays normal, and a Shift press starts a move
// instead of an edge drag. Going from (439, 130) to (449, 140) shifts the reel by (10, 10) and
// keeps its width.
TEST_F(DragTest, ADiscReelShowsNoEdgesButAShiftClickStillMovesIt)
{
    ReelRecord& reel = game->records.reels[3];
    // Place writes all four fields of the reel's rectangle.
    Place(reel.x, reel.y, reel.w, reel.h, {400, 100, 40, 60});
    reel.type = kDiscReel;
    editor->currentTab = 2;
    editor->tabKind[2] = kDiscReel;
    editor->selectedIndex[2][0] = 3;

    Frame(439, 130, false, kShift);
    EXPECT_EQ(game->cursorType, cursor_type::kNormal);
    Frame(439, 130, true, kShift);  // the right edge is not grabbed: the click picks the reel and moves it
    EXPECT_EQ(editor->drag.right, 0u);
    EXPECT_EQ(editor->drag.active, 1u);
    Frame(449, 140, true, kShift);
    EXPECT_EQ(reel.x, 410);
    EXPECT_EQ(reel.y, 110);
    EXPECT_EQ(reel.w, 40);
    EXPECT_EQ(game->cursorType, cursor_type::kNormal);
}

// On tab 5 a Shift press on the bottom edge, at y 801, resizes records.viewRect rather than the
// selected lamp. Dragged to y 700, the height becomes 701, and lamp 5 does not change.
TEST_F(DragTest, TheDetailsTabDragsTheViewRectangle)
{
    game->records.viewRect = {0, 0, 1000, 800};
    editor->currentTab = 5;
    Frame(50, 801, true, kShift);  // the bottom edge
    Frame(50, 700, true, kShift);
    EXPECT_EQ(game->records.viewRect, (LayoutRect{0, 0, 1000, 701}));
    EXPECT_EQ(LampRect(5), (LayoutRect{100, 100, 20, 20}));
}

TEST_F(DragTest, ControlDragsTheLightCentreWithinTheLamp)
{
    LampRecord& lamp = game->records.lamps[5];
    lamp.lightCentreX = 0.5f;
    // The light centre is a fraction of the lamp's size: 100 + 0.5 * 20 = 110 on both axes.
    lamp.lightCentreY = 0.5f;  // at (110, 110), screen (240, 230)

    struct HoverCase {
        float x, y;
        uint8_t cursor;
    };
    // 2.5 units off the centre on each axis still shows the light-centre cursor, but 3 units off
    // along x shows the normal one.
    for (const HoverCase& c :
         {HoverCase{112.5f, 107.5f, cursor_type::kLightCentre}, HoverCase{113, 110, cursor_type::kNormal}}) {
        Frame(c.x, c.y, false, kControl);
        EXPECT_EQ(game->cursorType, c.cursor) << c.x << "," << c.y;
    }

    // The grab offset of one unit is kept: at (115, 104) the centre becomes ((115 - 1 - 100) / 20,
    // (104 - 1 - 100) / 20) = (0.7, 0.15). At (100, 120), x gives -1 / 20 and is clamped to 0,
    // while y gives 19 / 20 = 0.95.
    Frame(111, 111, true, kControl);  // grabbed one unit off the centre
    EXPECT_EQ(game->cursorType, cursor_type::kLightCentre);
    EXPECT_TRUE(panel.calls.empty()) << "a Control press selects nothing";
    struct DragCase {
        float x, y;
        float centreX, centreY;
    };
    for (const DragCase& c : {DragCase{115, 104, 0.7f, 0.15f}, DragCase{100, 120, 0, 0.95f},
                              DragCase{130, 130, 0, 0.95f}}) {  // outside the lamp nothing changes
        Frame(c.x, c.y, true, kControl);
        EXPECT_FLOAT_EQ(lamp.lightCentreX, c.centreX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(lamp.lightCentreY, c.centreY) << c.x << "," << c.y;
    }
    // One refresh for each drag that changed the centre; the drag outside the lamp adds none.
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"RefreshLampFields", "RefreshLampFields"}));
}

TEST_F(DragTest, ALightCentreOnALampWithoutWidthOrHeightStaysAsItWas)
{
    LampRecord& lamp = game->records.lamps[5];
    lamp.lightCentreX = 0.25f;
    lamp.lightCentreY = 0.75f;
    // With a width or height of 0 no fraction can be computed, so the centre keeps its values and
    // the panel is not refreshed.
    for (LayoutRect flat : {LayoutRect{100, 100, 0, 20}, LayoutRect{100, 100, 20, 0}}) {
        PlaceLamp(5, flat);
        Frame(100, 100, true, kControl);
        Frame(100, 100, true, kControl);
        Frame(100, 100, false, kControl);
        EXPECT_EQ(lamp.lightCentreX, 0.25f);
        EXPECT_EQ(lamp.lightCentreY, 0.75f);
    }
    EXPECT_TRUE(panel.calls.empty());
}

}  // namespace
