// Lamps under the mouse: the hit list that steps through lamps on top of each other, switch buttons with
// Control, and the right button's lamp-map pop-up and region fit.
#include <algorithm>

#include "frontend/game/mouse_handler.h"
#include "tests/editor_mouse/editor_mouse_fixture.h"

namespace {

class LampTest : public EditorMouseTest {
protected:
    // The lamp selected on tab 0, kind 0.
    int Selected() const { return editor->selectedIndex[0][0]; }
};

// Lamps 2 and 6 cover the same spot, so each plain click steps to the other one, starting with 6.
// Each click selects tab 0 kind 0 and refreshes the lamp fields. A Shift press then keeps lamp 6
// and starts a move instead of stepping.
TEST_F(LampTest, RepeatedClicksStepThroughOverlappingLampsAndShiftKeepsTheCurrentOne)
{
    PlaceLamp(2, {100, 100, 20, 20});  // A
    PlaceLamp(6, {100, 100, 20, 20});  // B
    for (int expected : {6, 2, 6}) {
        panel.calls.clear();
        Click(110, 110);
        EXPECT_EQ(Selected(), expected);
        EXPECT_EQ(panel.calls, (std::vector<std::string>{"SelectEditTab(0,0)", "RefreshLampFields"}));
    }
    Frame(110, 110, true, kShift);
    EXPECT_EQ(Selected(), 6);
    EXPECT_EQ(editor->drag.active, 1u);
    EXPECT_EQ(game->cursorType, cursor_type::kMove);
}

TEST_F(LampTest, TheHitListHoldsTheFirst64LampsAndStartsAgainPastItsEnd)
{
    // Seventy lamps, 100 to 169, all at one spot, which is more than the kLampHitSlots entries the
    // list can hold.
    for (int i = 100; i < 170; ++i) PlaceLamp(i, {300, 300, 10, 10});
    std::vector<int> selected;
    for (int click = 0; click < kLampHitSlots; ++click) {
        Click(305, 305);
        selected.push_back(Selected());
    }
    EXPECT_EQ(editor->lampHitCount, kLampHitSlots);
    // The list holds lamps 100 to 163. Clicks step from its first entry, so click 1 gives 101,
    // click 63 gives 163, and click 64 wraps back to 100.
    EXPECT_EQ(selected.front(), 101);
    EXPECT_EQ(selected[62], 163);
    EXPECT_EQ(selected.back(), 100) << "past the 64th the list starts again";
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected.back(), 163) << "lamps beyond the list are never reached by clicking";

    // A Shift press on a shorter list does not keep a place past its end.
    for (int click = 0; click < 50; ++click) Click(305, 305);
    // Fifty more clicks leave the place in the list at 50.
    ASSERT_EQ(editor->currentLampHit, 50);
    PlaceLamp(7, {500, 500, 10, 10});
    PlaceLamp(9, {500, 500, 10, 10});
    // The Shift press builds a new two-entry list for lamps 7 and 9. Place 50 is past its end, so
    // it resets to 0 and picks lamp 7, and the drag by (10, 10) then moves it.
    Frame(505, 505, true, kShift);
    EXPECT_EQ(editor->currentLampHit, 0);
    EXPECT_EQ(Selected(), 7);
    EXPECT_EQ(editor->drag.active, 1u);
    Frame(515, 515, true, kShift);
    EXPECT_EQ(LampRect(7), (LayoutRect{510, 510, 10, 10}));
}

// MouseHandler needs region actions; these do nothing.
struct NoRegionActions : LampRegionActions {
    void MoveLampRegion() override {}
    void CopyLampRegion() override {}
    void EditLampRegion() override {}
};

TEST_F(LampTest, AControlClickOnASwitchButtonClosesItsSwitchForOneRun)
{
    NoRegionActions regions;
    // Here Control is the left key, held in every frame.
    MouseHandler handler{*game, tech, mouse, regions, "", nullptr, [] {}};
    const auto frame = [&](bool left) {
        uint8_t keys[256] = {};
        keys[InputSnapshot::kLeftControl] = 0x80;
        InputSnapshot input;
        input.keys = keys;
        input.mouseX = ScreenX(110);
        input.mouseY = ScreenY(110);
        input.leftDown = left;
        handler.Frame(input, 16.0f);
        game->machineInput.ApplyTo(game->records, tech);
        return TakeCoreCalls();
    };
    PlaceLamp(8, {100, 100, 20, 20});
    game->records.lamps[8].isSwitchButton = 1;
    game->records.lamps[8].switchNumber = 33;
    game->records.lamps[12].isSwitchButton = 1;  // elsewhere
    game->records.lamps[12].switchNumber = 40;

    using Calls = std::vector<std::string>;
    // Each frame reports every switch button's state. Lamp 8 under the mouse turns switch 33 on
    // for the press frame only, while lamp 12 elsewhere keeps switch 40 off.
    EXPECT_EQ(frame(true), (Calls{"TurnSwitchOn(33)", "TurnSwitchOff(40)"}));
    EXPECT_EQ(game->cursorType, cursor_type::kSwitchButtonPressed);
    EXPECT_EQ(frame(true), (Calls{"TurnSwitchOff(33)", "TurnSwitchOff(40)"})) << "held: not closed again";
    EXPECT_EQ(frame(false), (Calls{"TurnSwitchOff(33)", "TurnSwitchOff(40)"}));
    EXPECT_TRUE(panel.calls.empty()) << "nothing is selected";
}

class RightButtonTest : public LampTest {
protected:
    RightButtonTest()
    {
        // Lamp 5 uses on-image 3, which becomes the pop-up's source layer below, and the click
        // makes it the current hit lamp. The layer-3 region spans x 104 to 134, past the lamp's
        // right edge at 120, and y 104 to 113.
        PlaceLamp(5, {100, 100, 20, 20});
        game->records.lamps[5].onImage = 3;
        Click(110, 110);                             // lamp 5 becomes the current hit lamp
        maps.regions[3] = IntRect{104, 104, 30, 9};  // reaches beyond the lamp's right edge
        panel.calls.clear();
    }
};

TEST_F(RightButtonTest, ALampPixelOnTheCurrentLampOpensTheLampsPopUpThere)
{
    game->cursorType = cursor_type::kSwitchButton;  // stays as it was
    // The right button on a region pixel of the current lamp opens the pop-up at the mouse's
    // screen point. The region point is truncated to (106, 107), and the map is asked only once,
    // at that point. The target layers are the seven layers other than 3.
    Frame(106.5f, 107.5f, false, kPlain, true);
    const LampsPopUpState& popUp = game->lampsPopUp;
    EXPECT_EQ(popUp.shown, 1u);
    EXPECT_EQ(popUp.x, float(ScreenX(106.5f)));
    EXPECT_EQ(popUp.y, float(ScreenY(107.5f)));
    EXPECT_EQ(popUp.regionX, 106);
    EXPECT_EQ(popUp.regionY, 107);
    EXPECT_EQ(popUp.sourceLayer, 3);
    EXPECT_TRUE(std::equal(popUp.targetLayers, popUp.targetLayers + 7, std::begin({0, 1, 2, 4, 5, 6, 7})));
    EXPECT_EQ(maps.asked, (std::vector<FakeLampMaps::Question>{{3, 106, 107}}));
    EXPECT_EQ(game->cursorType, cursor_type::kSwitchButton);
}

TEST_F(RightButtonTest, TheRightButtonElsewhere)
{
    struct Case {
        const char* what;
        int tab;
        int keys;
        float x, y;
        uint32_t shownAfter;  // shown before each case
        uint8_t cursor;       // kSwitchButton: as it was
        LayoutRect lamp;
    };
    const LayoutRect placed{100, 100, 20, 20};
    // (115, 116) lies below the region, since 116 > 104 + 9. (125, 107) is in the region but right
    // of the lamp, so the pop-up stays shown. On tab 1 the right button does nothing to lamps.
    const Case cases[] = {
        {"a pixel of no region hides the pop-up", 0, kPlain, 115, 116, 0, cursor_type::kNormal, placed},
        {"a lamp pixel beside the current lamp leaves it", 0, kPlain, 125, 107, 1, cursor_type::kNormal,
         placed},
        {"Shift fits the lamp to its region",
         0,
         kShift,
         106,
         107,
         1,
         cursor_type::kSwitchButton,
         {104, 104, 30, 9}},
        {"Shift off every region changes nothing", 0, kShift, 115, 116, 1, cursor_type::kNormal, placed},
        {"a tab without lamps", 1, kPlain, 106, 107, 1, cursor_type::kNormal, placed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceLamp(5, placed);
        editor->currentTab = c.tab;
        game->lampsPopUp.shown = 1;
        game->cursorType = cursor_type::kSwitchButton;
        Frame(c.x, c.y, false, c.keys, true);
        EXPECT_EQ(game->lampsPopUp.shown, c.shownAfter);
        EXPECT_EQ(game->cursorType, c.cursor);
        EXPECT_EQ(LampRect(5), c.lamp);
        // The mouse latch is clear after every case.
        EXPECT_EQ(game->mouseLatch, 0);
    }
}

}  // namespace
