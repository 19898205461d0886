// The edit panel's pages without GL: where each control of a page is drawn, what its box shows, and that the
// controls of other pages are never hit.
#include <gtest/gtest.h>

#include "tests/render_editor/panel_fixture.h"

namespace {

using PanelPages = PanelTest;

TEST_F(PanelPages, TheLampPageDrawsEveryControlAtItsPlaceFromThePanelsCorner)
{
    Show(0, 0, 17);
    ASSERT_TRUE(Draw());
    const auto& f = editor->controls.lampFields;
    const auto& common = editor->controls.commonFields;
    // Offsets are from the panel's corner. ExpectAt adds kPanelX and also checks the height of 24.
    const Place places[] = {
        {&common[common_field::kShown], 267, 260, 20},
        {&f[2], 137, 386, 20},   // onImage right
        {&f[1], 81, 386, 20},    // onImage left
        {&f[0], 104, 386, 30},   // onImage
        {&f[7], 81, 428, 30},    // red
        {&f[8], 141, 428, 30},   // green
        {&f[9], 200, 428, 30},   // blue
        {&f[14], 55, 470, 100},  // lightCentreX
        {&f[15], 200, 470, 100},
        {&f[13], 55, 512, 100},  // shaderColour[2]
        {&f[10], 200, 512, 100},
        {&f[11], 55, 554, 100},  // shaderColour[0]
        {&f[12], 200, 554, 100},
        {&f[4], 81, 596, 20},  // isSwitchButton
        {&f[3], 200, 596, 30},
        {&f[6], 81, 638, 20},  // hasKey
        {&f[5], 200, 638, 30},
        {&editor->controls.importButton, 11, 698, 60},
        {&common[common_field::Position(0)], 104, 302, 42},
        {&common[common_field::Subtract(0)], 81, 302, 20},
        {&common[common_field::Add(0)], 148, 302, 20},
        {&common[common_field::Position(1)], 223, 302, 42},
        {&common[common_field::Position(2)], 104, 344, 42},
        {&common[common_field::Add(3)], 267, 344, 20},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
        ExpectAt(painter.Of(*p.control), p.x, p.y, p.w);
        // The control is hit where it was drawn, edges included.
        EXPECT_FLOAT_EQ(p.control->x, kPanelX + p.x);
        EXPECT_FLOAT_EQ(p.control->w, p.w);
    }
    // The h box (Position(2)) draws its text 6 down, unlike the boxes of the first row.
    EXPECT_FLOAT_EQ(painter.Of(common[common_field::Position(2)])->textY, 6);  // w and h texts sit lower
}

TEST_F(PanelPages, BoxesShowTheirValuesTicksTheirFlagsAndFloatBoxesTheirOwnText)
{
    Show(0, 0, 3);
    LampRecord& lamp = game->records.lamps[3];
    // The designated initialiser zeroes every other field, lightCentreX included. Positions show
    // the integer part toward zero: 12.9 gives 12, −0.5 gives 0 and −3.7 gives −3.
    lamp = {.shown = 1, .x = 12.9f, .y = -0.5f, .w = -3.7f, .red = 200};
    lamp.hasKey = 1;
    ControlState& centreX = editor->controls.lampFields[14];
    // The record's lightCentreX stays 0, so a box showing "0.250000" proves float boxes draw their
    // own text, not the record value.
    centreX.text.Set("0.250000");
    ASSERT_TRUE(Draw());
    const auto& common = editor->controls.commonFields;
    EXPECT_EQ(painter.Of(common[common_field::Position(0)])->text, "12");
    EXPECT_EQ(painter.Of(common[common_field::Position(1)])->text, "0");
    EXPECT_EQ(painter.Of(common[common_field::Position(2)])->text, "-3");
    EXPECT_EQ(painter.Of(editor->controls.lampFields[7])->text, "200");
    EXPECT_EQ(painter.Of(centreX)->text, "0.250000");
    // Tick boxes draw frame 1 for a set flag and frame 0 for a clear one.
    EXPECT_EQ(painter.Of(common[common_field::kShown])->frame, 1);
    EXPECT_EQ(painter.Of(editor->controls.lampFields[6])->frame, 1);  // hasKey
    EXPECT_EQ(painter.Of(editor->controls.lampFields[4])->frame, 0);  // isSwitchButton
    // The text is the field's own, which typing then edits.
    EXPECT_STREQ(editor->controls.lampFields[7].text.c_str(), "200");
}

struct LabelCase {
    const char* what;
    int tab, kind;
    void (*set)(LayoutRecords& records, int value);
    ControlState& (*box)(EditorControls& controls);
    int value;
    const char* shown;  // null: the box keeps the text it had
};

// Plain functions, so they convert to the case table's function pointer type.
ControlState& ReelLampKindBox(EditorControls& c)
{
    return c.reelsFields[3];
}
ControlState& PercentBox(EditorControls& c)
{
    return c.setupControls[3];
}
ControlState& StakeBox(EditorControls& c)
{
    return c.setupControls[6];
}
ControlState& PrizeBox(EditorControls& c)
{
    return c.setupControls[9];
}

TEST_F(PanelPages, LabelBoxesShowTheWordOfTheirValueAndKeepTheirTextPastTheList)
{
    // Each label pairs a value that shows a word with one past which the box keeps its text.
    // Percent values 9 and 10 both show "86%".
    const LabelCase cases[] = {
        {"lampKind", 2, 0, [](LayoutRecords& r, int v) { r.reels[0].lampKind = uint8_t(v); }, ReelLampKindBox,
         2, "Flo Tube"},
        {"lampKind", 2, 0, [](LayoutRecords& r, int v) { r.reels[0].lampKind = uint8_t(v); }, ReelLampKindBox,
         3, nullptr},
        {"percent", 6, 0, [](LayoutRecords& r, int v) { r.percentIndex = uint8_t(v); }, PercentBox, 9, "86%"},
        {"percent", 6, 0, [](LayoutRecords& r, int v) { r.percentIndex = uint8_t(v); }, PercentBox, 10,
         "86%"},
        {"percent", 6, 0, [](LayoutRecords& r, int v) { r.percentIndex = uint8_t(v); }, PercentBox, 17,
         nullptr},
        {"stake", 6, 0, [](LayoutRecords& r, int v) { r.stakeIndex = uint8_t(v); }, StakeBox, 7, "1PD"},
        {"stake", 6, 0, [](LayoutRecords& r, int v) { r.stakeIndex = uint8_t(v); }, StakeBox, 8, nullptr},
        {"prize", 6, 0, [](LayoutRecords& r, int v) { r.prizeIndex = uint8_t(v); }, PrizeBox, 15, "Res"},
        {"prize", 6, 0, [](LayoutRecords& r, int v) { r.prizeIndex = uint8_t(v); }, PrizeBox, 16, nullptr},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " " << c.value);
        Show(c.tab, c.kind);
        // The marker text tells a box that was rewritten from one left as it was.
        c.box(editor->controls).text.Set("before");
        c.set(game->records, c.value);
        ASSERT_TRUE(Draw());
        const std::optional<PanelDraw> box = painter.Of(c.box(editor->controls));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text, c.shown ? c.shown : "before");
    }
}

TEST_F(PanelPages, TheSetupPageDrawsTheDipRowsWithTheirNames)
{
    Show(6, 0);
    game->records.dipStates[15] = 1;
    game->records.dipNames[15] = "Last DIP";
    ASSERT_TRUE(Draw());
    const std::optional<PanelDraw> toggle = painter.Of(editor->controls.dipToggles[15]);
    // Dip rows are 26 apart from y 180, so row 15 sits at 180 + 26 × 15 = 570. Its toggle draws
    // frame 1 from dipStates.
    ExpectAt(toggle, 21, 180 + 26 * 15, 48);
    EXPECT_EQ(toggle->frame, 1);
    const std::optional<PanelDraw> name = painter.Of(editor->controls.dipNameBoxes[15]);
    ExpectAt(name, 81, 180 + 26 * 15, 208);
    EXPECT_EQ(name->text, "Last DIP");
    EXPECT_FLOAT_EQ(name->textX, 5);
    ExpectAt(painter.Of(editor->controls.setupControls[0]), 21, 662, 20);  // switch 60
    ExpectAt(painter.Of(PrizeBox(editor->controls)), 245, 704, 42);
}

TEST_F(PanelPages, TheSwitchGridDrawsEightyTogglesColumnByColumn)
{
    Show(8, 0);
    // Index 8 × 9 + 7 = 79 sets the last toggle.
    editor->switchToggles[8 * 9 + 7] = 1;
    ASSERT_TRUE(Draw());
    std::vector<const ControlState*> order;
    // Keeps only switch toggle draws, picked by their place in the button array.
    for (const PanelDraw& draw : painter.draws)
        if (draw.control >= &editor->controls.switchToggleButtons[0] &&
            draw.control <= &editor->controls.switchToggleButtons[79])
            order.push_back(draw.control);
    ASSERT_EQ(order.size(), 80u);
    // Buttons are stored 8 per row, but the grid is drawn column by column, 10 per column. So draw
    // 1 is button 8 and draw 10 is button 1.
    EXPECT_EQ(order[1], &editor->controls.switchToggleButtons[8]);  // column 0, row 1
    EXPECT_EQ(order[10], &editor->controls.switchToggleButtons[1]);
    const std::optional<PanelDraw> last = painter.Of(editor->controls.switchToggleButtons[79]);
    // Button 79 is row 9, column 7: x 25 + 38 × 7 = 291 and y 180 + 30 × 9 = 450.
    ExpectAt(last, 25 + 38 * 7, 180 + 30 * 9, 20);
    EXPECT_EQ(last->frame, 1);
}

TEST_F(PanelPages, TheDetailsTabShowsTheViewRectangleHigherUp)
{
    Show(5, 0);
    game->records.viewRect = {10, 20, 300, 400};
    ASSERT_TRUE(Draw());
    const auto& common = editor->controls.commonFields;
    // On this tab the height box shows the view rectangle's 400, at y 243 rather than the lamp
    // page's rows.
    ExpectAt(painter.Of(common[common_field::Position(3)]), 223, 243, 42);
    EXPECT_EQ(painter.Of(common[common_field::Position(3)])->text, "400");
    ExpectAt(painter.Of(common[common_field::Subtract(1)]), 200, 201, 20);
    EXPECT_FALSE(painter.Of(common[common_field::kItem]));
    EXPECT_FALSE(painter.Of(common[common_field::kShown]));
}

TEST_F(PanelPages, AKindWithoutComponentsShowsEmptyValueRowsAndNoPage)
{
    Show(0, 0);
    // The first draw leaves "5" in the x box. The draw on tab 3, kind 0 (a kind the outline walk
    // finds empty) must clear it to "".
    game->records.lamps[0].x = 5;
    ASSERT_TRUE(Draw());
    Show(3, 0);
    ASSERT_TRUE(Draw());
    const auto& common = editor->controls.commonFields;
    ExpectAt(painter.Of(common[common_field::Position(0)]), 104, 302, 42);
    EXPECT_EQ(painter.Of(common[common_field::Position(0)])->text, "");
    EXPECT_FALSE(painter.Of(common[common_field::kShown]));
}

TEST_F(PanelPages, ControlsOfThePageShownBeforeAreNotHitOnTheNextPage)
{
    Show(0, 0);
    ASSERT_TRUE(Draw());
    ControlState& red = editor->controls.lampFields[7];
    // A point 2 pixels inside the red box where the lamp page placed it.
    const int x = int(red.x) + 2, y = int(red.y) + 2;
    Show(0, 3);  // prisms: no colour row
    ASSERT_TRUE(Draw());
    EXPECT_FALSE(painter.Of(red));
    // HidePanelControls ran before the second draw and the prism page never drew red, so a press
    // at its old place stays idle.
    UpdateControl(red, x, y, true, KeptStates::SelectedOnly);
    EXPECT_EQ(red.hit.state, mouse_state::kIdle);
}

}  // namespace
