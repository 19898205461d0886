// The mouse in play mode against the fake core: switch buttons held, one coin per press, the coin pop-up,
// and the menu bar's choices acting on the game state, the core and the layout files.
#include "frontend/game/mouse_handler.h"

#include <signal.h>
#include <sys/resource.h>

#include "tests/game/messages_during.h"
#include "tests/game_files/temporary_tree.h"
#include "tests/game_input/game_input_fixture.h"

namespace {

constexpr int kInside = 40;  // a screen point inside every placed component

class MouseTest : public GameInputTest {
protected:
    void Frame(int x, int y, bool left = false, bool right = false)
    {
        handler.Frame(Snapshot(x, y, left, right), 20.0f);
        ApplyMachineInput();
    }

    TemporaryTree tree;
    std::string folder = tree.Folder("layout");
    MouseHandler handler{*state, tech, editor, editor, folder, nullptr, leave};
};

TEST_F(MouseTest, ASwitchButtonIsClosedAtEveryRunWhileHeldAndOpensWhenLetGo)
{
    for (int i : {7, 9}) {
        state->records.lamps[i].isSwitchButton = 1;  // shown or not
        state->records.lamps[i].switchNumber = uint8_t(20 + i);
    }
    Place(state->records.lamps[9]);

    Frame(kInside, kInside);
    EXPECT_EQ(state->cursorType, cursor_type::kSwitchButton);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"TurnSwitchOff(27)", "TurnSwitchOff(29)"}));
    for (int frame = 0; frame < 2; ++frame) {
        Frame(kInside, kInside, true);
        EXPECT_EQ(state->cursorType, cursor_type::kSwitchButtonPressed);
        EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"TurnSwitchOff(27)", "TurnSwitchOn(29)"}));
    }
    Frame(kInside, kInside);  // the release
    EXPECT_EQ(state->cursorType, cursor_type::kSwitchButtonPressed);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"TurnSwitchOff(27)", "TurnSwitchOff(29)"}));
    EXPECT_EQ(state->mouseLatch, 0);
    Frame(kInside, kInside);
    EXPECT_EQ(state->cursorType, cursor_type::kSwitchButton);

    // The rectangle's edges are inside, the next pixel is not.
    struct Case {
        int x, y;
        uint8_t cursor;
    };
    for (const Case& c : {Case{30, 30, cursor_type::kSwitchButton}, Case{50, 50, cursor_type::kSwitchButton},
                          Case{51, 40, cursor_type::kNormal}, Case{40, 29, cursor_type::kNormal}}) {
        Frame(c.x, c.y);
        EXPECT_EQ(state->cursorType, c.cursor) << c.x << "," << c.y;
    }
}

TEST_F(MouseTest, ACoinSlotInsertsOneCoinPerPressIntoEveryWiredInput)
{
    CoinLampRecord& coinLamp = state->records.coinLamps[4];
    Place(coinLamp);
    coinLamp.coin = 2;
    Wire(6, 1, 4);
    Wire(2, 0, 4);

    Frame(kInside, kInside);
    EXPECT_EQ(state->cursorType, cursor_type::kNormal) << "a coin lamp that is not shown is no slot";
    coinLamp.shown = 1;
    Frame(kInside, kInside);
    EXPECT_EQ(state->cursorType, cursor_type::kCoinSlot);
    TakeCalls();
    for (int press = 0; press < 2; ++press) {
        for (int frame = 0; frame < 3; ++frame) Frame(kInside, kInside, true);
        EXPECT_EQ(state->cursorType, cursor_type::kCoinSlotPressed);
        Frame(kInside, kInside);
        EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"CoinIn(2,2,12)", "CoinIn(6,2,12)"}));
    }

    // A switch button over the coin slot wins.
    state->records.lamps[3].isSwitchButton = 1;
    Place(state->records.lamps[3]);
    Frame(kInside, kInside, true);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"TurnSwitchOn(0)"}));
}

TEST_F(MouseTest, ARightClickOnAShownCoinLampOpensTheCoinPopUpThereAndElsewhereHidesIt)
{
    Place(state->records.coinLamps[6]);
    state->records.coinLamps[6].shown = 1;
    state->mouseLatch = 1;
    state->cursorType = cursor_type::kCoinSlotPressed;

    Frame(33, 44, false, true);
    EXPECT_EQ(state->coinsPopUp.shown, 1u);
    EXPECT_EQ(state->coinsPopUp.x, 33.0f);
    EXPECT_EQ(state->coinsPopUp.y, 44.0f);
    EXPECT_EQ(state->coinsPopUp.coinLamp, 6);
    EXPECT_EQ(state->mouseLatch, 1) << "the rest of the frame does not run";
    EXPECT_EQ(state->cursorType, cursor_type::kCoinSlotPressed);
    Frame(35, 46, false, true);
    EXPECT_EQ(state->coinsPopUp.x, 35.0f) << "it follows the mouse while the button is held";

    Frame(100, 100, false, true);
    EXPECT_EQ(state->coinsPopUp.shown, 0u);
    EXPECT_EQ(state->mouseLatch, 0) << "the release of the left button ran";
}

TEST_F(MouseTest, EditModeHandsTheMouseToTheEditorAfterTheSwitchRelease)
{
    state->records.lamps[1].isSwitchButton = 1;
    Place(state->records.lamps[1]);
    state->editMode = 1;
    Frame(kInside, kInside, true);
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"HandleEditMouse"}));
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"TurnSwitchOff(0)"}));
}

// The menu bar opened fully with the mouse on (x, y).
class MenuTest : public MouseTest {
protected:
    void OpenAt(int x, int y)
    {
        for (int frame = 0; frame < 30; ++frame) Frame(x, 10);
        Frame(x, y);
        editor.calls.clear();
        TakeCalls();
    }
    // A press on one item and a release on another.
    void Click(int x, int pressY, int releaseY)
    {
        OpenAt(x, pressY);
        Frame(x, pressY, true);
        if (releaseY != pressY) Frame(x, releaseY, true);
        Frame(x, releaseY);
    }
};

constexpr int kFileItem1 = 30, kFileItem2 = 55, kFileItem3 = 80;

TEST_F(MenuTest, FileItemTwoLeavesForTheMainMenu)
{
    Click(20, kFileItem1, kFileItem2);  // pressed over item 1, released over item 2
    EXPECT_EQ(leaves, 1);
}

TEST_F(MenuTest, AReleaseOutsideEveryItemDoesNothing)
{
    Click(20, kFileItem2, 10);
    Click(20, kFileItem2, 120);
    EXPECT_EQ(leaves, 0);
    EXPECT_FALSE(fs::exists(folder + "TestSave.tst"));
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(MenuTest, FileItemThreeLoadsTheMachineState)
{
    Click(20, kFileItem3, kFileItem3);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"LoadState()"}));
}

// The Edit item switches edit mode; the rest of that frame still follows the mode it started with.
TEST_F(MenuTest, EditItemTogglesEditModeForTheNextFrame)
{
    Click(60, 30, 30);
    EXPECT_EQ(state->editMode, 1);
    EXPECT_EQ(state->panelOpening, 1);
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"RefreshLampFields"}));
    EXPECT_EQ(state->mouseLatch, 0) << "the press was the menu's: the layout never saw it";

    Click(60, 30, 30);
    EXPECT_EQ(state->editMode, 0);
    EXPECT_EQ(state->panelClosing, 1);
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"HandleEditMouse", "HandleEditMouse"}));
}

// The Edit drop-down answers to its right edge, under its own title; beside it Options answers, whose items
// do nothing.
TEST_F(MenuTest, TheEditDropDownAnswersToItsRightEdgeAndOptionsBeside)
{
    Click(124, 30, 30);
    EXPECT_EQ(state->editMode, 0);
    EXPECT_TRUE(editor.calls.empty());
    Click(123, 30, 30);
    EXPECT_EQ(state->editMode, 1);
}

TEST_F(MenuTest, FileItemOneSavesTheLayout)
{
    Click(20, kFileItem1, kFileItem1);
    EXPECT_EQ(ReadBytes(folder + "TestSave.tst").size(), 49220u);
    EXPECT_TRUE(fs::exists(folder + "TestCmp2.tst"));
    const std::vector<std::string> calls = TakeCalls();
    EXPECT_EQ(calls.back(), "SaveState()");
}

// A save that cannot write its files (here the file size limit of a full disk) says so, and the previous
// layout's files stay as they were.
TEST_F(MenuTest, AFailedSaveIsReportedAndKeepsThePreviousLayout)
{
    // Bytes that do not compress, so that neither the stream nor the package fits under the limit.
    Bytes previousStream(5000);
    uint32_t seed = 12345;
    for (uint8_t& byte : previousStream) byte = uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
    WriteBytes(folder + "TestSave.tst", previousStream);
    const std::string package = "previous package";
    WriteText(folder + "TestCmp2.tst", package);
    OpenAt(20, kFileItem1);
    Frame(20, kFileItem1, true);

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1000;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    sigaction(SIGXFSZ, &ignore, &previous);
    setrlimit(RLIMIT_FSIZE, &small);
    const std::vector<std::string> messages = MessagesDuring([&] { Frame(20, kFileItem1); });
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);

    // The fake core writes no RAM nor state: those are named too, in the save's order.
    EXPECT_EQ(messages, (std::vector<std::string>{"Could not write " + folder + "RAM\nCould not write " +
                                                  folder + "TestSave.tst\nCould not write " + folder +
                                                  "TestCmp2.tst\nCould not write " + folder + "STATE"}));
    EXPECT_EQ(ReadBytes(folder + "TestSave.tst"), previousStream);
    EXPECT_EQ(ReadBytes(folder + "TestCmp2.tst"), Bytes(package.begin(), package.end()));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos) << entry.path();
}

}  // namespace
