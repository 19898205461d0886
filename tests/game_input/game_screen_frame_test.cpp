// The game screen's frame logic as a whole, against the fake core: the menu bar, the pop-up menus and the
// layout under them share one mouse, and a press belongs to the one it began on.
#include "frontend/screens/game_screen_logic.h"

#include <algorithm>

#include "frontend/editor/editor_setup.h"
#include "frontend/editor/panel_selection.h"
#include "tests/game_files/temporary_tree.h"
#include "tests/game_input/game_input_fixture.h"

namespace {

class NoPictures : public PictureReloads {
public:
    bool ReloadLayoutImage(int, const std::string&, float, float) override { return true; }
    bool ReloadControlImage(const ControlState&, const std::string&, float, float) override { return true; }
};

class GameScreenFrameTest : public GameInputTest {
protected:
    GameScreenFrameTest()
    {
        state->screenWidth = 1280;
        state->screenHeight = 800;
        SetUpEditor(*state, *edit);
    }

    int Frame(int x, int y, bool left = false, bool right = false)
    {
        return logic.Frame(Snapshot(x, y, left, right), 20.0f);
    }
    // A press and a release at one point.
    void Click(int x, int y)
    {
        Frame(x, y);
        Frame(x, y, true);
        Frame(x, y);
    }
    // The menu bar slid in and the drop-down of the title under x open, the mouse then on (x, y).
    void OpenMenuAt(int x, int y, bool left = false)
    {
        for (int frame = 0; frame < 30; ++frame) Frame(x, 10, left);
        Frame(x, y, left);
    }

    // A component whose screen rectangle is (left, top) to (left + size, top + size) through the fixture's view.
    template <class Record>
    void PlaceOnScreen(Record& record, float left, float top, float size = 20)
    {
        const ViewTransform& view = state->records.view;
        record.x = (left - view.originX) / view.scale - view.panX;
        record.y = (top - view.originY) / view.scale - view.panY;
        record.w = record.h = size / view.scale;
    }
    // The core's calls of the machine's input since the last look: switches, coins and the state load.
    std::vector<std::string> TakeInputCalls()
    {
        std::vector<std::string> calls = TakeCalls();
        std::erase_if(calls, [](const std::string& call) {
            return call.rfind("TurnSwitchOn", 0) != 0 && call.rfind("CoinIn", 0) != 0 &&
                   call.rfind("LoadState", 0) != 0;
        });
        return calls;
    }

    std::unique_ptr<EditorState> edit = std::make_unique<EditorState>();
    ImageSlotPool pool;
    TemporaryTree tree;
    NoPictures pictures;
    GameScreenLogic logic{*state,  *edit,      tech,     pool, tree.Folder("layout"),
                          nullptr, [](int) {}, pictures, leave};
};

// A coin slot and a switch button lie under the coin pop-up's first item.
class PlayPopUpTest : public GameScreenFrameTest {
protected:
    PlayPopUpTest()
    {
        CoinLampRecord& slot = state->records.coinLamps[4];
        PlaceOnScreen(slot, 400, 300);
        slot.shown = 1;
        slot.coin = 5;
        Wire(6, 1, 4);
        LampRecord& button = state->records.lamps[12];
        PlaceOnScreen(button, 430, 300);
        button.isSwitchButton = 1;
        button.switchNumber = 33;
        Frame(405, 305, false, true);  // a right click on the slot opens the pop-up there
        Frame(405, 305);
        EXPECT_EQ(state->coinsPopUp.shown, 1u);
        TakeCalls();
    }
};

TEST_F(PlayPopUpTest, ChoosingACoinOverACoinSlotInsertsNoCoin)
{
    Click(410, 310);  // item 1 of the pop-up, over the £1 slot
    EXPECT_EQ(state->records.coinLamps[4].coin, 0) << "the item was chosen";
    EXPECT_EQ(state->coinsPopUp.shown, 0u);
    EXPECT_EQ(TakeInputCalls(), std::vector<std::string>{});
    Click(410, 310);  // the pop-up is gone: now the slot takes the press
    EXPECT_EQ(TakeInputCalls(), std::vector<std::string>{"CoinIn(6,0,10)"});
}

TEST_F(PlayPopUpTest, AButtonUnderThePopUpIsNotPressedWhileAnItemIsHeld)
{
    Frame(435, 315);
    for (int frame = 0; frame < 3; ++frame) Frame(435, 315, true);
    Frame(435, 315);
    EXPECT_EQ(state->records.coinLamps[4].coin, 0);
    EXPECT_EQ(TakeInputCalls(), std::vector<std::string>{});
}

// A press that began on the layout stays the layout's: released over an item it chooses nothing.
TEST_F(PlayPopUpTest, APressFromTheLayoutDoesNotChooseAnItem)
{
    Frame(402, 302, true);  // on the slot, left of the pop-up
    Frame(420, 320, true);  // dragged onto item 1
    Frame(420, 320);
    EXPECT_EQ(state->records.coinLamps[4].coin, 5);
    EXPECT_EQ(state->coinsPopUp.shown, 1u);
    EXPECT_EQ(TakeInputCalls(), std::vector<std::string>{"CoinIn(6,5,15)"});
}

// File > Load state lies over a coin slot.
TEST_F(GameScreenFrameTest, AMenuItemOverACoinSlotInsertsNoCoin)
{
    CoinLampRecord& slot = state->records.coinLamps[2];
    PlaceOnScreen(slot, 0, 70, 30);
    slot.shown = 1;
    Wire(1, 0, 2);
    OpenMenuAt(20, 80);
    TakeCalls();
    Frame(20, 80, true);
    Frame(20, 80);
    EXPECT_EQ(TakeInputCalls(), std::vector<std::string>{"LoadState()"});
}

class EditPopUpTest : public GameScreenFrameTest {
protected:
    EditPopUpTest()
    {
        state->editMode = 1;
        edit->selectedIndex[0][0] = 3;
        PlaceOnScreen(state->records.lamps[3], 100, 100);
        PlaceOnScreen(state->records.lamps[7], 400, 300, 100);
    }
};

// The lamps pop-up's items lie over lamp 7; lamp 3 is selected.
TEST_F(EditPopUpTest, ChoosingALampsPopUpItemLeavesTheSelectedLamp)
{
    state->lampsPopUp.Open(420, 320, 0, 0, 0);
    for (int y : {325, 350}) {  // move and copy: their clicks open the second column only
        Click(425, y);
        EXPECT_EQ(edit->selectedIndex[0][0], 3) << y;
        EXPECT_EQ(state->lampsPopUp.shown, 1u);
    }
    state->lampsPopUp.Hide();
    Click(425, 325);
    EXPECT_EQ(edit->selectedIndex[0][0], 7) << "without the pop-up the lamp is picked";
}

// An import pop-up takes the whole frame and the presses that start while it is open, even one still held
// when it closes.
TEST_F(EditPopUpTest, APressOnAnImportPopUpStaysItsOwnAfterItCloses)
{
    edit->graphicImport.open = 1;
    Frame(425, 325);
    Frame(425, 325, true);
    edit->graphicImport.open = 0;
    Frame(425, 325, true);
    Frame(425, 325);
    EXPECT_EQ(edit->selectedIndex[0][0], 3);
    Click(425, 325);
    EXPECT_EQ(edit->selectedIndex[0][0], 7);
}

// Edit > edit mode, over lamp 7: edit mode ends and the selection stays.
TEST_F(EditPopUpTest, TheEditMenusItemOverALampLeavesTheSelection)
{
    PlaceOnScreen(state->records.lamps[7], 40, 20, 60);
    OpenMenuAt(60, 30);
    Frame(60, 30, true);
    Frame(60, 30);
    EXPECT_EQ(state->editMode, 0);
    EXPECT_EQ(edit->selectedIndex[0][0], 3);
}

// A press on a lamp, dragged up into the menu bar and let go over File > Main menu, stays on the layout.
TEST_F(EditPopUpTest, ADragFromTheLayoutEndsOverTheMenuWithoutChoosingAnItem)
{
    Frame(110, 110);
    Frame(110, 110, true);
    OpenMenuAt(20, 55, true);
    EXPECT_EQ(Frame(20, 55), frame_result::kGoOn);
    EXPECT_EQ(leaves, 0);
    EXPECT_EQ(state->topMenu.openMenu, 1) << "the menu was open under the mouse";
}

// The edit panel runs after the mouse and the keyboard, so a switch it sets is set so for the core's next run,
// even the switch of a switch button that nothing holds; from the next frame on the button's switch is open
// again, as every frame opens it. A switch that is no button's stays as the panel left it.
TEST_F(GameScreenFrameTest, ASwitchTickedOnThePanelIsClosedForTheNextRunEvenUnderASwitchButton)
{
    LampRecord& button = state->records.lamps[5];
    PlaceOnScreen(button, 100, 100);
    button.isSwitchButton = 1;
    button.switchNumber = 12;
    state->editMode = 1;
    SelectEditTab(state->records, *edit, 8, 0);  // the Switches tab
    const struct {
        int number;
        std::vector<std::string> press, release, after;
    } cases[] = {
        {12, {"TurnSwitchOff(12)"}, {"TurnSwitchOn(12)"}, {"TurnSwitchOff(12)"}},
        {13, {}, {"TurnSwitchOn(13)"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ControlState& toggle = edit->controls.switchToggleButtons[size_t(c.number)];
        toggle.x = 1000;  // where the panel drew it
        toggle.y = 400;
        toggle.w = toggle.h = 20;
        const std::string called = "(" + std::to_string(c.number) + ")";
        auto switchCalls = [&] {
            std::vector<std::string> calls = TakeCalls();
            std::erase_if(calls, [&](const std::string& call) {
                return !call.starts_with("TurnSwitch") || !call.ends_with(called);
            });
            return calls;
        };
        Frame(1005, 405);
        TakeCalls();
        Frame(1005, 405, true);
        EXPECT_EQ(switchCalls(), c.press);
        Frame(1005, 405);
        EXPECT_EQ(edit->switchToggles[size_t(c.number)], 1);
        EXPECT_EQ(switchCalls(), c.release);
        Frame(1005, 405);
        EXPECT_EQ(switchCalls(), c.after);
    }
}

// The core hears a frame's switches and coins, then the enabled flag of the meter page the edit panel shows:
// the order in which it got them when the flag went out from the panel's drawing after the frame.
TEST_F(GameScreenFrameTest, AShownMetersPageSendsItsEnableLastInTheFrame)
{
    LoadCore(tech, kCoreEpoch);
    LampRecord& button = state->records.lamps[12];
    PlaceOnScreen(button, 430, 300);
    button.isSwitchButton = 1;
    button.switchNumber = 33;
    state->records.meters[3].enabled = 1;
    state->editMode = 1;
    edit->currentTab = 4;
    edit->tabKind[4] = 4;
    edit->selectedIndex[4][4] = 3;
    TakeCalls();
    Frame(2000, 2000);
    const std::vector<std::string> calls = TakeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "SetMeterEnable(3,1)");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "TurnSwitchOff(33)"), calls.end());

    edit->tabKind[4] = 3;  // the coin mechanisms' page
    Frame(2000, 2000);
    const std::vector<std::string> others = TakeCalls();
    EXPECT_TRUE(std::none_of(others.begin(), others.end(),
                             [](const std::string& call) { return call.starts_with("SetMeterEnable"); }));
}

}  // namespace
