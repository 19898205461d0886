// The editor's drawing read back from an offscreen window: one outline colour per family, crosshairs coloured
// only inside the view rectangle, and the edit panel at its open position with its controls where they show.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/engine/input.h"
#include "frontend/game/tech_class.h"
#include "frontend/render/editor_frame.h"
#include "frontend/render/editor_outlines.h"
#include "frontend/render/editor_renderer.h"
#include "frontend/render/editor_widgets.h"
#include "frontend/render/layout_graphics.h"
#include "tests/frontend/gl_fixture.h"

namespace {

constexpr Rgba kBlack{0, 0, 0, 255};

class EditorDrawing : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        // Blending is off so each probed pixel holds exactly the colour that was drawn and is not
        // mixed with the black clear colour.
        device->TurnOffAlphaBlending();
        // Both line objects cover the whole window with the same origin, size and input. The casts
        // give the braced list a single element type, which a range-for over two different object
        // types needs.
        for (LineObject* line : {static_cast<LineObject*>(&layout.lampsFrame),
                                 static_cast<LineObject*>(&layout.lampsCrosshair)}) {
            line->screenWidth = kWidth;
            line->screenHeight = kHeight;
            line->x = line->y = -1;
            line->width = line->height = 256;
            line->input = &input;
        }
        // The buffers are built only after the sizes above are set. A failed assert in SetUp ends
        // the test before its body runs.
        ASSERT_TRUE(layout.lampsFrame.InitializeBuffers());
        ASSERT_TRUE(layout.lampsCrosshair.InitializeBuffers());
        // Half-pixel origin: the outline of (50, 50, 20, 20) covers pixel rows and columns 50 and 70.
        game->records.view = {0.5f, 0.5f, 1, 0, 0};
        game->records.viewRect = {0, 0, 4096, 4096};
        game->screenWidth = kWidth;
        game->screenHeight = kHeight;
    }
    void TearDown() override { layout.Shutdown(); }

    // Builds a frame from the input context and the colour shader, then draws the current tab's
    // outlines into the window. It returns what RenderEditorOutlines reports.
    bool Outlines()
    {
        EditorFrame frame = MakeEditorFrame(MakeContext(&input), *colorShader);
        return RenderEditorOutlines(frame, game->records, *editor, layout);
    }

    // The tab and kind index the editor's arrays directly, so both must be in range. The selection
    // is written for any tab, including the view-rectangle tab.
    void Show(int tab, int kind, int selected)
    {
        editor->currentTab = tab;
        editor->tabKind[size_t(tab)] = kind;
        editor->selectedIndex[size_t(tab)][size_t(kind)] = selected;
    }

    Input input;
    LayoutGraphics layout;
    std::unique_ptr<GameState> game = std::make_unique<GameState>();
    std::unique_ptr<EditorState> editor = std::make_unique<EditorState>();
};

// Fits any record with x, y, w and h fields. With the half-pixel view, its outline runs along
// pixel rows and columns 50 and 70.
template <class Record>
void Square(Record& r)
{
    r.x = 50;
    r.y = 50;
    r.w = 20;
    r.h = 20;
}

// One row of the family table: the tab and kind that show the family, how to place its record 1,
// and its unselected colour.
struct Family {
    const char* name;
    int tab, kind;
    void (*place)(LayoutRecords& records);  // puts record 1 of the family at (50, 50, 20, 20)
    Rgba colour;
};

TEST_F(EditorDrawing, EachFamilysOutlinesReachTheScreenInTheirColourAndTheSelectedOneInWhite)
{
    // Alphanumeric displays are outlined cell by cell, so a character of 20 by 20 puts cell 0 on
    // the square. A meter is eight digits wide, so w 2.5 gives 2.5 × 8 = 20.
    const Family families[] = {
        {"lamps", 0, 0, [](LayoutRecords& r) { Square(r.lamps[1]); }, {255, 255, 0, 255}},
        {"always-lit lamps", 0, 1, [](LayoutRecords& r) { Square(r.alwaysLitLamps[1]); }, {0, 255, 0, 255}},
        {"Flo tubes", 0, 2, [](LayoutRecords& r) { Square(r.floTubes[1]); }, {0, 255, 255, 255}},
        {"prisms", 0, 3, [](LayoutRecords& r) { Square(r.prisms[1]); }, {0, 0, 255, 255}},
        {"coin lamps", 0, 4, [](LayoutRecords& r) { Square(r.coinLamps[1]); }, {255, 0, 255, 255}},
        {"digits", 1, 0, [](LayoutRecords& r) { Square(r.segmentDigits[1]); }, {255, 0, 0, 255}},
        {"reels", 2, 0, [](LayoutRecords& r) { Square(r.reels[1]); }, {0, 255, 0, 255}},
        {"alphanumeric displays",
         3,
         3,
         [](LayoutRecords& r) { r.alphaDisplays[1] = {.x = 50, .y = 50, .charWidth = 20, .charHeight = 20}; },
         {0, 255, 255, 255}},
        {"meters",
         4,
         4,
         [](LayoutRecords& r) { r.meters[1] = {.x = 50, .y = 50, .w = 2.5f, .h = 20}; },
         {0, 255, 255, 255}},
        {"view rectangle",
         5,
         0,
         [](LayoutRecords& r) {
             // This family has no record 1. Its outline is the view rectangle itself, moved onto
             // the square.
             r.viewRect = {50, 50, 20, 20};
         },
         {178, 178, 178, 255}},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        // Record 1 is the placed one, so selecting 1 draws it white and selecting 0 leaves it in
        // the family colour.
        for (int selected : {0, 1}) {
            // Clearing each pass stops the previous family's pixels from satisfying this pass's
            // probes.
            device->BeginScene(0, 0, 0, 1);
            // The reset wipes the previous family's record, and the view with it, so the
            // half-pixel view is set again on the next line.
            game->records = LayoutRecords{};
            game->records.view = {0.5f, 0.5f, 1, 0, 0};
            family.place(game->records);
            Show(family.tab, family.kind, selected);
            ASSERT_TRUE(Outlines());
            // The view rectangle keeps its grey even when selected.
            const bool white = selected == 1 && family.tab != 5;
            const Rgba colour = white ? Rgba{255, 255, 255, 255} : family.colour;
            // (60, 50) lies mid-way along the top edge, (50, 62) on the left edge, and (62, 68)
            // well inside the 20-pixel square.
            EXPECT_PIXEL(60, 50, colour);  // top edge
            EXPECT_PIXEL(50, 62, colour);  // left edge
            EXPECT_PIXEL(62, 68, kBlack);  // inside stays clear
        }
    }
}

TEST_F(EditorDrawing, ALampsCrosshairIsColouredOnlyWhenTheLampStandsInsideTheViewRectangle)
{
    LampRecord& lamp = game->records.lamps[3];
    Square(lamp);
    // A light centre of 0.5 on the 20-pixel square at 50 puts the crosshair at (60, 60). Lamp 3 is
    // not the selected lamp 0.
    lamp.lightCentreX = lamp.lightCentreY = 0.5f;
    lamp.red = 128;
    Show(0, 0, 0);
    for (const bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "inside" : "outside");
        device->BeginScene(0, 0, 0, 1);
        // Visibility follows the lamp's corner (50, 50), not its light centre. The centre (60, 60)
        // lies inside both rectangles, but the corner falls left of x 51.
        game->records.viewRect = inside ? LayoutRect{40, 40, 100, 100} : LayoutRect{51, 40, 100, 100};
        ASSERT_TRUE(Outlines());
        // Unselected lamp outlines are yellow whatever the lamp's own colour; only the crosshair
        // takes the lamp's bytes.
        EXPECT_PIXEL(60, 50, (Rgba{255, 255, 0, 255}));  // the outline either way
        // The crosshair's arms through (60, 60), drawn at full red for a byte of 128.
        const Rgba arm = inside ? Rgba{255, 0, 0, 255} : kBlack;
        // Three pixels from the centre along the horizontal arm and along the vertical arm. A
        // hidden crosshair leaves them at the clear colour.
        EXPECT_PIXEL(57, 60, arm);
        EXPECT_PIXEL(60, 63, arm);
    }
}

// The panel's pictures and the images of a few controls in flat colours; a tick box's set column is green.
class EditPanelDrawing : public EditorDrawing {
protected:
    // Each picture and control gets a distinct flat colour, so a probed pixel tells which one
    // covered it.
    static constexpr Rgba kBackground{40, 40, 40, 255}, kFrame{0, 0, 160, 255}, kTab{255, 255, 0, 255},
        kTickClear{200, 0, 0, 255}, kTickSet{0, 200, 0, 255}, kTest{0, 200, 200, 255};

    // Writes a picture under the menu folder with `at` giving each pixel, and returns the path for
    // the widget loaders.
    static std::string Write(const char* name, int width, int height, const std::function<Rgba(int, int)>& at)
    {
        const std::string path = "../Components/Menu/General/" + std::string(name);
        WriteImage(path, width, height, at);
        return path;
    }

    void SetUp() override
    {
        EditorDrawing::SetUp();
        // The widgets share the window and the editor's controls, and lay out for a kWidth by
        // kHeight screen.
        widgets = std::make_unique<EditorWidgets>(MakeContext(&input), window, *editor);
        widgets->SetScreenSize(kWidth, kHeight);
        // Groups run from 1 to kEditorGroups inclusive.
        for (int group = 1; group <= kEditorGroups; ++group) widgets->CreateGroup(group);
        // Turns a colour into a pixel function that returns it for every x and y.
        const auto flat = [](Rgba c) { return [c](int, int) { return c; }; };
        // A 32 by 32 picture is drawn at 320 by 736. Being one colour, it reads the same wherever
        // the stretch samples it.
        ASSERT_TRUE(widgets->InitializeBitmap(int(EditorBitmap::PanelBackground),
                                              Write("EditPanelBackground.png", 32, 32, flat(kBackground)),
                                              320, 736));
        ASSERT_TRUE(widgets->InitializeBitmap(
            int(EditorBitmap::TabFrame0), Write("EditPanelLampFrame.png", 31, 32, flat(kFrame)), 310, 576));
        const std::string tab = Write("CmpSelectLamps.png", 6, 10, flat(kTab));
        const std::string tick =
            Write("TickBoxBack.png", 4, 10, [](int x, int) { return x < 2 ? kTickClear : kTickSet; });
        const std::string test = Write("TestButton.png", 6, 10, flat(kTest));
        // Every tab button but the last (its image missing), the service ticks and the test button.
        const std::vector<EditorControl> controls = ListEditorControls(editor->controls);
        // The index i is the control's place in ListEditorControls, which InitializeControl takes
        // as the control number.
        for (size_t i = 0; i < controls.size(); ++i) {
            const ControlState* state = controls[i].state;
            const EditorControls& c = editor->controls;
            const char* path = nullptr;
            // Pointer range over tab buttons 0 to 8 (9 is excluded). The service tick range on the
            // next line includes 2.
            if (state >= &c.tabButtons[0] && state < &c.tabButtons[9]) path = tab.c_str();
            if (state >= &c.serviceTickBoxes[0] && state <= &c.serviceTickBoxes[2]) path = tick.c_str();
            if (state == &c.testButton) path = test.c_str();
            // This file is never written here, and the test expects its load to fail, leaving tab
            // button 9 without an image.
            if (state == &c.tabButtons[9]) path = "../Components/Menu/General/CmpSelectPublish.png";
            if (path == nullptr) continue;
            EXPECT_EQ(widgets->InitializeControl(int(i), path, 6, 10), state != &c.tabButtons[9]) << path;
        }
    }
    void TearDown() override
    {
        // The widgets are released before the layout the base fixture shuts down.
        widgets->Shutdown();
        EditorDrawing::TearDown();
    }

    bool Render()
    {
        // Draws the whole editor frame, panel included, and returns false when a step fails.
        return RenderEditor(MakeContext(&input), *colorShader, layout, *widgets, *game, *editor, tech);
    }

    std::unique_ptr<EditorWidgets> widgets;
    TechClass tech;
};

TEST_F(EditPanelDrawing, TheOpenPanelStandsAtTheRightEdgeWithItsControlsWhereTheyShow)
{
    game->editMode = 1;
    editor->panelOffset = 320;  // fully out on a 320-pixel screen: x 0
    // The panel is the background picture's 320 by 736. The tab frame starts 5 pixels in and 155
    // down.
    editor->panel = {0, 0, 320, 736};
    editor->tabFrame = {5, 155, 310, 576};
    // Only service tick 1 is set, so ticks 0 and 1 show different columns of the tick picture.
    editor->serviceTicks = {0, 1, 0};
    ASSERT_TRUE(Render());
    EXPECT_EQ(editor->panelDrawn, 1);
    EXPECT_EQ(editor->panel.x, 0);
    EXPECT_PIXEL(2, 2, kBackground);
    // (160, 160) lies inside the tab frame (x 5 to 315, y 155 to 731), where the frame picture
    // covers the background.
    EXPECT_PIXEL(160, 160, kFrame);
    EXPECT_PIXEL(8 + 30, 45 + 12, kTab);           // tab 0
    // Tab buttons sit 61 pixels apart, and tab 8 is on the second row at y 70. That puts it three
    // steps right of the row's first button at x 8.
    EXPECT_PIXEL(8 + 61 * 3 + 30, 70 + 12, kTab);  // tab 8
    EXPECT_PIXEL(76 + 10, 120 + 12, kTickClear);   // service tick 0
    EXPECT_PIXEL(152 + 10, 120 + 12, kTickSet);    // service tick 1: set
    EXPECT_PIXEL(250 + 30, 120 + 12, kTest);
    const ControlState& tab8 = editor->controls.tabButtons[8];
    EXPECT_FLOAT_EQ(tab8.x, 8 + 61 * 3);
    EXPECT_FLOAT_EQ(tab8.y, 70);

    // The tab button whose image failed to load is neither drawn nor hit.
    const ControlState& publish = editor->controls.tabButtons[9];
    EXPECT_TRUE(publish.noImage);
    // Where a fifth button of that row would stand, only the background shows.
    EXPECT_PIXEL(8 + 61 * 4 + 30, 70 + 12, kBackground);
    // A copy, so the hit test leaves the editor's own button state unchanged.
    ControlState probe = publish;
    UpdateControl(probe, 8 + 61 * 4 + 30, 70 + 12, true, KeptStates::SelectedAndDisabled);
    EXPECT_EQ(probe.hit.state, mouse_state::kIdle);

    // Without its background picture the panel is not there for the editor mouse.
    widgets->EditorBitmapOf(EditorBitmap::PanelBackground).Shutdown();
    ASSERT_TRUE(Render());
    EXPECT_EQ(editor->panelDrawn, 0);
}

TEST_F(EditPanelDrawing, ThePanelHalfOutMovesWithItsOffsetAndAClosedPanelDrawsNothingAndIsNeverHit)
{
    editor->panel = {0, 0, 320, 736};
    editor->tabFrame = {5, 155, 310, 576};
    // A closing panel with an offset of 100 is still partly out: x = 320 − 100 = 220.
    game->panelClosing = 1;
    editor->panelOffset = 100;
    ASSERT_TRUE(Render());
    EXPECT_EQ(editor->panelDrawn, 1) << "a sliding panel is drawn and keeps its clicks";
    EXPECT_EQ(editor->panel.x, 220);
    // One pixel either side of the panel's left edge at 220: black outside, background inside.
    EXPECT_PIXEL(219, 2, kBlack);
    EXPECT_PIXEL(221, 2, kBackground);
    // Controls move with the panel, so tab 0 goes from x 8 to 220 + 8 = 228.
    EXPECT_PIXEL(228 + 30, 45 + 12, kTab);
    EXPECT_FLOAT_EQ(editor->controls.tabButtons[0].x, 228);

    // A fresh clear, so pixels left by the half-out panel cannot pass the next probe.
    device->BeginScene(0, 0, 0, 1);
    game->panelClosing = 0;
    // Not closing and no offset: the panel is shut and its x is pushed to the screen width.
    editor->panelOffset = 0;
    ASSERT_TRUE(Render());
    EXPECT_EQ(editor->panelDrawn, 0) << "a closed panel keeps no click from the layout";
    EXPECT_EQ(editor->panel.x, kWidth);
    EXPECT_PIXEL(300, 2, kBlack);
    ControlState& tab = editor->controls.tabButtons[0];
    // The button keeps its last place at x 228, yet a click there stays idle because the closed
    // panel drew nothing.
    UpdateControl(tab, 228 + 30, 45 + 12, false, KeptStates::SelectedAndDisabled);
    EXPECT_EQ(tab.hit.state, mouse_state::kIdle);
}

}  // namespace
