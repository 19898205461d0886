// The pop-up menus' items in the game screen's frame: press, move and release rules, what a chosen item
// does, and the lamp-map menu's second column.
#include "frontend/game/pop_up_frame.h"

#include "tests/game_input/game_input_fixture.h"

namespace {

class PopUpTest : public GameInputTest {
protected:
    void Frame(int x, int y, bool left = false) { RunPopUpMenus(*state, Snapshot(x, y, left), editor); }
    // Presses at one point and releases at another: the item there sees the button up in its first frame.
    void PressRelease(int x, int y, int toX, int toY)
    {
        Frame(x, y);
        Frame(x, y, true);
        Frame(toX, toY);
    }
};

TEST_F(PopUpTest, CellsAndStepsComeFromTheImageSizes)
{
    const CoinsPopUpState& coins = state->coinsPopUp;
    EXPECT_EQ(coins.cellWidth, 68.0f);
    EXPECT_EQ(coins.cellHeight, 24.0f);
    EXPECT_FLOAT_EQ(coins.codeStep, 1.0f / 13);
    EXPECT_FLOAT_EQ(coins.stateStep, 1.0f / 3);
    EXPECT_EQ(coins.items, 6);
    const LampsPopUpState& lamps = state->lampsPopUp;
    EXPECT_EQ(lamps.cellWidth, 68.0f);
    EXPECT_EQ(lamps.cellHeight, 24.0f);
    EXPECT_EQ(lamps.cellWidth2, 68.0f);
    EXPECT_EQ(lamps.rowHeight2, 24.0f);
    EXPECT_FLOAT_EQ(lamps.layerStep, 1.0f / 8);
    EXPECT_EQ(lamps.items1 + lamps.items2, 10);
}

// The menu at (100, 200): coin item k spans y 200 + 24 k to 224 + 24 k.
TEST_F(PopUpTest, ACoinItemPressedAndReleasedOverItSetsTheCoinOfTheLampItWasOpenedOn)
{
    struct Case {
        const char* name;
        int pressY, releaseX, releaseY;
        int coin;  // of coin lamp 3 afterwards; -1: unchanged and the menu still shown
    };
    const Case cases[] = {
        {"item 4", 290, 120, 290, 3},
        {"item 1, released on its bottom edge", 210, 168, 224, 0},
        {"pressed on item 2, released on item 3", 230, 120, 250, -1},
        {"pressed on an item, released outside", 230, 300, 230, -1},
        {"pressed outside, released on an item", 400, 120, 250, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->records.coinLamps[3].coin = 9;
        state->coinsPopUp.Open(100, 200, 3);
        PressRelease(120, c.pressY, c.releaseX, c.releaseY);
        EXPECT_EQ(state->records.coinLamps[3].coin, c.coin < 0 ? 9 : c.coin);
        EXPECT_EQ(state->coinsPopUp.shown, c.coin < 0 ? 1u : 0u);
        state->coinsPopUp.Hide();
    }
}

TEST_F(PopUpTest, AHiddenCoinMenuTakesNoClicks)
{
    state->coinsPopUp.x = 100;
    state->coinsPopUp.y = 200;
    PressRelease(120, 210, 120, 210);
    EXPECT_EQ(state->records.coinLamps[0].coin, 0);
    EXPECT_EQ(state->coinsPopUp.hits[0].state, mouse_state::kIdle);
}

TEST_F(PopUpTest, ClickedItemsAreTakenOnceTheLastWinning)
{
    CoinsPopUpState& coins = state->coinsPopUp;
    coins.hits[1].clicked = coins.hits[4].clicked = 1;
    EXPECT_EQ(coins.GetClickedItem(), 5);
    EXPECT_EQ(coins.GetClickedItem(), 0);
    coins.SetChecked(2, 11);
    coins.SetChecked(6, 12);
    coins.SetChecked(-1, 12);
    EXPECT_EQ(coins.coinCodes[2], 11);
    EXPECT_EQ(coins.coinCodes[5], 0);
}

TEST_F(PopUpTest, OpeningTheLampMenuListsTheOtherSevenLayers)
{
    state->lampsPopUp.Open(50, 60, 1234, 567, 3);
    const LampsPopUpState& lamps = state->lampsPopUp;
    EXPECT_EQ(lamps.shown, 1u);
    EXPECT_EQ(lamps.regionX, 1234);
    EXPECT_EQ(lamps.regionY, 567);
    EXPECT_EQ(lamps.sourceLayer, 3);
    EXPECT_EQ(std::vector<uint8_t>(lamps.targetLayers, lamps.targetLayers + 7),
              (std::vector<uint8_t>{0, 1, 2, 4, 5, 6, 7}));
}

// The menu at (100, 200): first column x 100..168, items 200..224, 224..248, 248..272; the second column at
// x 168..236 starts at y 200 in mode 0 (move) and 224 in mode 1 (copy).
TEST_F(PopUpTest, TheLampMenuActsOnALayerByItsModeAndOnItsThirdItem)
{
    struct Case {
        const char* name;
        uint8_t mode;
        int x, y;
        std::vector<std::string> calls;
        int targetIndex;  // -1: the menu stays shown
    };
    const Case cases[] = {
        {"move to the third layer", 0, 200, 260, {"MoveLampRegion"}, 2},
        {"copy: the column one row lower", 1, 200, 260, {"CopyLampRegion"}, 1},
        {"copy to the first layer", 1, 200, 230, {"CopyLampRegion"}, 0},
        {"edit the region", 0, 120, 260, {"EditLampRegion"}, -1},
        {"move item", 0, 120, 210, {}, -1},
        {"copy item", 1, 120, 230, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.calls.clear();
        state->lampsPopUp.Open(100, 200, 0, 0, 0);
        state->lampsPopUp.mode = c.mode;
        state->lampsPopUp.targetIndex = 99;
        PressRelease(c.x, c.y, c.x, c.y);
        EXPECT_EQ(editor.calls, c.calls);
        const bool layerChosen = c.targetIndex >= 0;
        EXPECT_EQ(state->lampsPopUp.targetIndex, layerChosen ? c.targetIndex : 99);
        EXPECT_EQ(state->lampsPopUp.shown, c.calls.empty() ? 1u : 0u);
        state->lampsPopUp.Hide();
    }
}

// Both menus open at the mouse, moved back as far as needed to lie inside the 1280 x 800 window whole: the
// coin menu is 68 x 144, the lamp menu 136 x 192 with its second column at the copy item's row.
TEST_F(PopUpTest, AMenuOpeningNearAnEdgeIsMovedInsideTheWindow)
{
    struct Case {
        const char* name;
        int mouseX, mouseY;
        float coinsX, coinsY, lampsX, lampsY;
    };
    const Case cases[] = {
        {"clear of the edges", 100, 200, 100, 200, 100, 200},
        {"top left corner", 0, 0, 0, 0, 0, 0},
        {"right edge", 1250, 300, 1212, 300, 1144, 300},
        {"bottom edge, a coin slot of the demo", 400, 760, 400, 656, 400, 608},
        {"bottom right corner", 1279, 799, 1212, 656, 1144, 608},
        {"just fits", 1212, 656, 1212, 656, 1144, 608},
        {"left of and above the window", -7, -3, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoinsPopUpState& coins = state->coinsPopUp;
        coins.Open(c.mouseX, c.mouseY, 2);
        EXPECT_EQ(coins.x, c.coinsX);
        EXPECT_EQ(coins.y, c.coinsY);
        LampsPopUpState& lamps = state->lampsPopUp;
        lamps.Open(c.mouseX, c.mouseY, 0, 0, 0);
        EXPECT_EQ(lamps.x, c.lampsX);
        EXPECT_EQ(lamps.y, c.lampsY);

        std::vector<PopUpCell> cells;
        for (int k = 0; k < kCoinPopUpItems; ++k) cells.push_back(coins.Item(k));
        for (int j = 0; j < kLampsPopUpItems1; ++j) cells.push_back(lamps.FirstColumnItem(j));
        for (uint8_t mode : {0, 1}) {
            lamps.mode = mode;
            for (int i = 0; i < kLampsPopUpItems2; ++i) cells.push_back(lamps.SecondColumnItem(i));
        }
        for (const PopUpCell& cell : cells) {
            EXPECT_GE(cell.x, 0);
            EXPECT_GE(cell.y, 0);
            EXPECT_LE(cell.x + cell.w, 1280);
            EXPECT_LE(cell.y + cell.h, 800);
        }
        lamps.mode = 0;

        // Each coin item is chosen where it is drawn.
        for (int k = 0; k < kCoinPopUpItems; ++k) {
            coins.Open(c.mouseX, c.mouseY, 2);
            const PopUpCell item = coins.Item(k);
            const int x = int(item.x + item.w / 2), y = int(item.y + item.h / 2);
            PressRelease(x, y, x, y);
            EXPECT_EQ(state->records.coinLamps[2].coin, k);
        }
        coins.Hide();
        lamps.Hide();
    }
}

// The mode follows the first-column item last hovered; the second column shows while one of them or one of
// its own items is under the mouse.
TEST_F(PopUpTest, TheSecondColumnFollowsMoveAndCopy)
{
    LampsPopUpState& lamps = state->lampsPopUp;
    lamps.Open(100, 200, 0, 0, 0);
    struct Step {
        int x, y;
        uint8_t mode;
        bool secondColumn;
    };
    const Step steps[] = {
        {120, 230, 1, true},   // copy
        {200, 230, 1, true},   // a layer
        {120, 260, 1, false},  // the edit item
        {120, 210, 0, true},   // move
        {400, 400, 0, false},
    };
    for (const Step& step : steps) {
        Frame(step.x, step.y);
        EXPECT_EQ(lamps.SettleMode(), step.secondColumn) << step.x << "," << step.y;
        EXPECT_EQ(lamps.mode, step.mode);
        EXPECT_EQ(lamps.SecondColumnItem(0).x, 168.0f);
    }
}

}  // namespace
