// The edit panel's frame without GL: the panel's place, its pictures and fixed controls, and which controls a
// frame leaves hidden.
#include <gtest/gtest.h>

#include "frontend/render/editor_renderer.h"
#include "tests/render_editor/panel_fixture.h"

namespace {

// PanelX is width less offset, cut toward zero: 1366.75 - 100 = 1266.75 gives 1266, and 200 - 320
// gives -120 with no clamp at zero.
TEST(PanelPlace, ThePanelsLeftEdgeIsTheScreenWidthLessTheOffsetCutTowardZero)
{
    struct Case {
        float width;
        int32_t offset, x;
    } const cases[] = {
        {1366, 100, 1266}, {1920, 0, 1920}, {1920, 320, 1600}, {1366.75f, 100, 1266}, {200, 320, -120}};
    for (const Case& c : cases) EXPECT_EQ(PanelX(c.width, c.offset), c.x) << c.width << " - " << c.offset;
}

// Across these cases the panel draws while in edit mode or while closing, and outlines only in
// edit mode with neither opening nor closing set; opening outside edit mode draws neither.
TEST(EditorSteps, OutlinesOnlyWhileThePanelStandsOutAndThePanelUntilItHasSlidOut)
{
    struct Case {
        uint8_t editMode, opening, closing;
        bool outlines, panel;
    } const cases[] = {
        {0, 0, 0, false, false}, {1, 0, 0, true, true},   {1, 1, 0, false, true},
        {0, 0, 1, false, true},  {0, 1, 0, false, false}, {1, 0, 1, false, true},
    };
    for (const Case& c : cases) {
        GameState game;
        game.editMode = c.editMode;
        game.panelOpening = c.opening;
        game.panelClosing = c.closing;
        const EditorSteps steps = EditorStepsOf(game);
        EXPECT_EQ(steps.outlines, c.outlines) << int(c.editMode) << int(c.opening) << int(c.closing);
        EXPECT_EQ(steps.panel, c.panel) << int(c.editMode) << int(c.opening) << int(c.closing);
    }
}

using EditPanel = PanelTest;

// Show(3, 2) opens kind 2 of tab 3; service ticks {1, 0, 1} must come back as the three tick
// boxes' frames.
TEST_F(EditPanel, DrawsTheBackgroundServiceRowTabFrameAndTabButtonsAtThePanelsPlace)
{
    editor->serviceTicks = {1, 0, 1};
    Show(3, 2);
    ASSERT_TRUE(Draw());
    const std::optional<PanelDraw> background = painter.Of(EditorBitmap::PanelBackground);
    ASSERT_TRUE(background);
    EXPECT_FLOAT_EQ(background->x, kPanelX);
    EXPECT_FLOAT_EQ(background->w, 320);
    EXPECT_FLOAT_EQ(background->h, 736);
    EXPECT_TRUE(background->quadCounts);
    const std::optional<PanelDraw> frame = painter.Of(EditorBitmap(int(EditorBitmap::TabFrame0) + 3));
    ASSERT_TRUE(frame);
    EXPECT_FLOAT_EQ(frame->x, kPanelX + 5);
    EXPECT_FLOAT_EQ(frame->y, 155);
    EXPECT_FLOAT_EQ(frame->h, 576);

    const EditorControls& c = editor->controls;
    const float serviceX[] = {76, 152, 228};
    for (int i = 0; i < 3; ++i) {
        ExpectAt(painter.Of(c.serviceTickBoxes[size_t(i)]), serviceX[i], 120, 20);
        EXPECT_EQ(painter.Of(c.serviceTickBoxes[size_t(i)])->frame, editor->serviceTicks[size_t(i)]);
        EXPECT_EQ(painter.Of(c.serviceTickBoxes[size_t(i)])->extra, (std::array<float, 4>{0, 0, 0, 1}));
    }
    ExpectAt(painter.Of(c.testButton), 250, 120, 60);
    // Tab buttons run in two rows of five, 61 pixels apart: tab 7 stands at x 8 + 61 * 2 = 130, y
    // 45 + 25 = 70.
    for (int t = 0; t < 10; ++t) {
        ExpectAt(painter.Of(c.tabButtons[size_t(t)]), 8 + 61 * (t % 5), 45 + 25 * (t / 5), 60);
        EXPECT_EQ(painter.Of(c.tabButtons[size_t(t)])->extra, (std::array<float, 4>{0, 0, 0, 1}));
    }
}

// Kind k takes column k of five in the strip: kind 2 maps u 0.4 to 0.6.
TEST_F(EditPanel, TabsWithKindsShowTheKindStripColumnTheKindButtonsInTheTabsColumnAndTheItem)
{
    Show(3, 2, 1);
    ASSERT_TRUE(Draw());
    const std::optional<PanelDraw> strip = painter.Of(EditorBitmap(int(EditorBitmap::KindStrip0) + 3));
    ASSERT_TRUE(strip);
    EXPECT_FLOAT_EQ(strip->x, kPanelX + 9);
    EXPECT_FLOAT_EQ(strip->y, 210);
    EXPECT_FLOAT_EQ(strip->w, 302);
    EXPECT_FLOAT_EQ(strip->h, 517);
    EXPECT_FLOAT_EQ(strip->uLeft, 0.4f);
    EXPECT_FLOAT_EQ(strip->uRight, 0.6f);
    EXPECT_FALSE(strip->quadCounts);
    const EditorControls& c = editor->controls;
    for (int k = 0; k < 5; ++k) {
        ExpectAt(painter.Of(c.kindButtons[size_t(k)]), 8 + 61 * k, 178, 60);
        // Every kind button draws with frame 3 here, the tab's number; on the reels tab below it
        // is 2.
        EXPECT_EQ(painter.Of(c.kindButtons[size_t(k)])->frame, 3);
    }
    const std::optional<PanelDraw> item = painter.Of(c.commonFields[common_field::kItem]);
    ExpectAt(item, 104, 260, 30);
    EXPECT_EQ(item->text, "1");
    EXPECT_FLOAT_EQ(item->textX, 4);
    ExpectAt(painter.Of(c.commonFields[common_field::kNextItem]), 137, 260, 20);
    ExpectAt(painter.Of(c.commonFields[common_field::kPreviousItem]), 81, 260, 20);
}

TEST_F(EditPanel, TheReelsTabsItemRowShowsItsOneReelWhateverTheKind)
{
    // The reels tab reads its item from slot 0 of its selection, so kind 2 still shows reel 4.
    Show(2, 2, 6);
    editor->selectedIndex[2][0] = 4;
    ASSERT_TRUE(Draw());
    EXPECT_EQ(painter.Of(editor->controls.commonFields[common_field::kItem])->text, "4");
    EXPECT_EQ(painter.Of(editor->controls.kindButtons[0])->frame, 2);
}

TEST_F(EditPanel, ThePublishTabShowsTheServiceRowItsFrameAndTheTabButtonsOnly)
{
    Show(9, 0);
    ASSERT_TRUE(Draw());
    int buttons = 0, pictures = 0;
    for (const PanelDraw& draw : painter.draws) {
        buttons += draw.kind == PanelDraw::Button;
        pictures += draw.kind == PanelDraw::Picture;
    }
    // Three service ticks, the test button and ten tab buttons; the two pictures are the
    // background and tab frame 9.
    EXPECT_EQ(buttons, 3 + 1 + 10);
    EXPECT_EQ(pictures, 2);
    EXPECT_TRUE(painter.Of(EditorBitmap(int(EditorBitmap::TabFrame0) + 9)));
}

// For each failing picture the frame reports failure, its last draw is that picture, and the item
// field after it is never drawn.
TEST_F(EditPanel, AFailedPanelPictureEndsThePanelAndTheControlsAfterItStayHidden)
{
    const EditorBitmap failing[] = {EditorBitmap::PanelBackground, EditorBitmap::TabFrame0,
                                    EditorBitmap::KindStrip0};
    for (EditorBitmap picture : failing) {
        painter.failing = picture;
        EXPECT_FALSE(Draw());
        EXPECT_EQ(painter.draws.back().kind, PanelDraw::Picture);
        EXPECT_FALSE(painter.Of(editor->controls.commonFields[common_field::kItem]));
    }
}

// Kind button 1 is hovered after tab 0's frame; tab 6's frame skips it, and then neither its old
// place nor (0, 0) or (-1, -1) may hit it.
TEST_F(EditPanel, ControlsNotDrawnThisFrameAreNeverHitWhereAnEarlierFrameDrewThem)
{
    Show(0, 0);
    ASSERT_TRUE(Draw());
    ControlState& kind = editor->controls.kindButtons[1];
    const int x = int(kind.x) + 5, y = int(kind.y) + 5;
    UpdateControl(kind, x, y, false, KeptStates::SelectedAndDisabled);
    EXPECT_EQ(kind.hit.state, mouse_state::kHover);

    Show(6, 0);  // Setup: no kind buttons
    ASSERT_TRUE(Draw());
    EXPECT_FALSE(painter.Of(kind));
    for (int mx : {x, 0, -1})
        for (int my : {y, 0, -1}) {
            UpdateControl(kind, mx, my, true, KeptStates::SelectedAndDisabled);
            EXPECT_EQ(kind.hit.state, mouse_state::kIdle) << mx << ", " << my;
        }
}

TEST_F(EditPanel, HidingLeavesThePopUpsControlsAlone)
{
    editor->controls.importCloseButton.w = 60;
    HidePanelControls(editor->controls);
    EXPECT_FLOAT_EQ(editor->controls.importCloseButton.w, 60);
    // Hidden controls get a negative width, which keeps them from being hit; the import pop-up's
    // close button keeps its 60.
    EXPECT_LT(editor->controls.coinsFields[108].w, 0);
    EXPECT_LT(editor->controls.alignAllTick.w, 0);
}

}  // namespace
