// The keyboard: play keys against the fake core, and in edit mode the order and timing of what the editor is
// asked, the view keys and leaving the screen.
#include "frontend/game/keyboard_handler.h"

#include "tests/game_input/game_input_fixture.h"

namespace {

constexpr uint8_t kKeyA = 0x1E;
constexpr uint8_t kKeyF = 0x21;
constexpr uint8_t kKey1 = 0x02;
constexpr uint8_t kKeyQ = 0x10;
constexpr uint8_t kUp = 0xC8;
constexpr uint8_t kPageUp = 0xC9;
constexpr uint8_t kPageDown = 0xD1;

class KeyboardTest : public GameInputTest {
protected:
    void Frame(float ms = 25.0f)
    {
        handler.Frame(Snapshot(), ms);
        ApplyMachineInput();
    }
    void Hold(std::initializer_list<uint8_t> codes)
    {
        for (uint8_t code : codes) keys[code] = 0x80;
    }
    // Timers as after a long time with no key acting.
    void Rested()
    {
        for (float& timer : timers.ms) timer = 1000.0f;
    }

    KeyHoldTimers timers;
    KeyboardHandler handler{*state, editor, leave, timers};
};

TEST_F(KeyboardTest, PlayKeysPressSwitchesAndInsertCoinsEveryFrameWithoutModifiers)
{
    LampRecord& button = state->records.lamps[40];
    button.hasKey = button.isSwitchButton = 1;
    button.keyCode = kKeyA;
    button.switchNumber = 17;
    LampRecord& notAButton = state->records.lamps[41];
    notAButton.hasKey = 1;
    notAButton.keyCode = kKeyA;
    notAButton.switchNumber = 18;
    CoinLampRecord& coinLamp = state->records.coinLamps[2];
    coinLamp.hasKey = 1;
    coinLamp.keyCode = kKeyF;
    coinLamp.coin = 4;
    Wire(3, 1, 2);
    Wire(1, 0, 2);
    Wire(5, 0, 7);  // another coin lamp's

    struct Case {
        const char* name;
        std::vector<uint8_t> held;
        std::vector<std::string> calls;  // per frame
    };
    const Case cases[] = {
        {"switch key", {kKeyA}, {"TurnSwitchOn(17)"}},
        {"coin key, both mechanisms in order",
         {kKeyF},
         {"TurnSwitchOff(17)", "CoinIn(1,4,14)", "CoinIn(3,4,14)"}},
        {"both", {kKeyA, kKeyF}, {"TurnSwitchOn(17)", "CoinIn(1,4,14)", "CoinIn(3,4,14)"}},
        {"with Shift", {kKeyA, kKeyF, InputSnapshot::kLeftShift}, {"TurnSwitchOff(17)"}},
        {"with right Shift", {kKeyA, kKeyF, InputSnapshot::kRightShift}, {"TurnSwitchOff(17)"}},
        {"with Control", {kKeyA, kKeyF, InputSnapshot::kRightControl}, {"TurnSwitchOff(17)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(keys), std::end(keys), 0);
        for (uint8_t code : c.held) keys[code] = 0x80;
        for (int frame = 0; frame < 2; ++frame) {
            Frame();
            EXPECT_EQ(TakeCalls(), c.calls) << "frame " << frame;
        }
    }
    EXPECT_TRUE(editor.calls.empty());
}

// Coin lamp records come from layout files: a coin slot past the mechanism's six selects no coin value.
TEST_F(KeyboardTest, ACoinSlotBeyondTheSixInsertsNothing)
{
    CoinLampRecord& coinLamp = state->records.coinLamps[0];
    coinLamp.hasKey = 1;
    coinLamp.keyCode = kKeyF;
    Wire(0, 0, 0);
    Hold({kKeyF});
    for (uint8_t slot : {5, 6, 255}) {
        coinLamp.coin = slot;
        Frame();
        EXPECT_EQ(TakeCalls(),
                  slot == 5 ? std::vector<std::string>{"CoinIn(0,5,15)"} : std::vector<std::string>{})
            << int(slot);
    }
}

TEST_F(KeyboardTest, EscapeInEditModeLeavesAndNothingElseRuns)
{
    state->editMode = 1;
    Rested();
    Hold({0x01, 0x0F, kKeyQ, kUp});
    Frame();
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(editor.calls.empty());
    EXPECT_EQ(state->records.view.originY, 20.0f) << "unmoved";
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(KeyboardTest, ControlInEditModeDisablesEveryKey)
{
    for (uint8_t control : {InputSnapshot::kLeftControl, InputSnapshot::kRightControl}) {
        state->editMode = 1;
        Rested();
        std::fill(std::begin(keys), std::end(keys), 0);
        Hold({control, 0x01, kKeyQ, 0x0E, kUp});
        Frame();
        EXPECT_EQ(leaves, 0);
        EXPECT_TRUE(editor.calls.empty());
        EXPECT_EQ(state->records.view.originY, 20.0f) << "unmoved";
    }
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(KeyboardTest, HeldTypedKeysRepeatOnceTheirTimerPassesTwoHundredMilliseconds)
{
    state->editMode = 1;
    Hold({kKeyF});
    std::vector<int> typedAt;
    for (int frame = 1; frame <= 40; ++frame) {
        Frame(25.0f);
        if (!editor.calls.empty()) typedAt.push_back(frame);
        editor.calls.clear();
    }
    // The timers start at 0 with the program: 225 ms is the first time above 200.
    EXPECT_EQ(typedAt, (std::vector<int>{9, 18, 27, 36}));

    // A key that was up for more than 200 ms types at once.
    keys[kKeyF] = 0;
    for (int frame = 0; frame < 9; ++frame) Frame(25.0f);
    Hold({kKeyF});
    Frame(25.0f);
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"TypeKey(33)"}));
}

TEST_F(KeyboardTest, KeysTypeInScanCodeOrderWithShiftTypedToo)
{
    state->editMode = 1;
    Rested();
    Hold({InputSnapshot::kLeftShift, kKeyF, kKey1});
    Frame();
    EXPECT_EQ(editor.calls,
              (std::vector<std::string>{"TypeKey(2,shift)", "TypeKey(33,shift)", "TypeKey(42,shift)"}));
    EXPECT_EQ(timers.ms[kKeyF], 0.0f);
    EXPECT_EQ(timers.ms[InputSnapshot::kLeftShift], 0.0f);
}

// TAB ends the call: keys below it were typed, keys above it wait, and only the keys that acted start again.
TEST_F(KeyboardTest, TabMovesTheFocusAfterTheLowerKeysAndEndsTheCall)
{
    state->editMode = 1;
    Rested();
    Hold({kKey1, 0x0F, kKeyQ});
    Frame();
    EXPECT_EQ(editor.calls, (std::vector<std::string>{"TypeKey(2)", "FocusNextField"}));
    EXPECT_EQ(timers.ms[kKey1], 0.0f);
    EXPECT_EQ(timers.ms[0x0F], 0.0f);
    EXPECT_EQ(timers.ms[kKeyQ], 1025.0f);
}

TEST_F(KeyboardTest, ViewKeysActEveryFrameAndLeaveEveryTimerRunning)
{
    state->editMode = 1;
    state->records.view = ViewTransform{0, 0, 1.0f, 0, 0};
    Rested();
    Hold({kKeyA, kUp});
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(state->records.view.originY, -1.5f);
    // The typed key below the view key was typed in each of those frames, its timer never set back.
    EXPECT_EQ(editor.calls, std::vector<std::string>(3, "TypeKey(30)"));
    EXPECT_EQ(timers.ms[kKeyA], 1075.0f);

    struct Case {
        uint8_t key;
        float originX, originY, scale;  // after one frame from (0, 0, 1)
    };
    const Case cases[] = {
        {0xC8, 0, -0.5f, 1.0f}, {0xD0, 0, 0.5f, 1.0f},  {0xCB, -0.5f, 0, 1.0f},
        {0xCD, 0.5f, 0, 1.0f},  {kPageUp, 0, 0, 1.01f}, {kPageDown, 0, 0, 0.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.key));
        state->records.view = ViewTransform{0, 0, 1.0f, 0, 0};
        std::fill(std::begin(keys), std::end(keys), 0);
        Hold({c.key});
        Frame();
        EXPECT_EQ(state->records.view.originX, c.originX);
        EXPECT_EQ(state->records.view.originY, c.originY);
        EXPECT_FLOAT_EQ(state->records.view.scale, c.scale);
    }
}

// Zooming out stops at 0.01 instead of reaching 0 (the layout vanishes) or going negative (it turns over).
TEST_F(KeyboardTest, PageDownKeepsTheScaleAtLeastOneHundredth)
{
    state->editMode = 1;
    Rested();
    Hold({kPageDown});
    for (float start : {1.0f, 0.015f, 0.005f}) {
        state->records.view.scale = start;
        for (int frame = 0; frame < 150; ++frame) Frame();
        EXPECT_EQ(state->records.view.scale, std::min(start, 0.01f)) << start;
    }
}

TEST_F(KeyboardTest, BackspaceAndCode127UseTheBackspaceTimer)
{
    state->editMode = 1;
    for (uint8_t code : {0x0E, 0x7F}) {
        Rested();
        std::fill(std::begin(keys), std::end(keys), 0);
        editor.calls.clear();
        Hold({code});
        for (int frame = 0; frame < 10; ++frame) Frame(25.0f);
        EXPECT_EQ(editor.calls, (std::vector<std::string>{"Backspace", "Backspace"})) << int(code);
        EXPECT_EQ(timers.ms[0x0E], 0.0f);
    }
}

}  // namespace
