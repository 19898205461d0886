// The machine's input of a frame: the mouse and the keyboard hand their switches and coins to one per-frame
// input, applied to the fake core once at the frame's end, so the order of the two handlers does not matter.
#include "frontend/game/keyboard_handler.h"
#include "frontend/game/mouse_handler.h"

#include <map>

#include "tests/game_input/game_input_fixture.h"

namespace {

constexpr uint8_t kKeyA = 0x1E;
constexpr uint8_t kKeyF = 0x21;

// What a frame does: the keys held and the left button over (x, y).
struct Step {
    const char* name;
    std::vector<uint8_t> keys;
    int x, y;
    bool left;
};

class MachineInputTest : public GameInputTest {
protected:
    MachineInputTest()
    {
        LampRecord& keyed = state->records.lamps[40];  // a switch button with a key, not on the screen
        keyed.isSwitchButton = keyed.hasKey = 1;
        keyed.keyCode = kKeyA;
        keyed.switchNumber = 17;
        state->records.lamps[7].isSwitchButton = 1;  // neither clicked nor keyed
        state->records.lamps[7].switchNumber = 27;
        LampRecord& clicked = state->records.lamps[9];
        clicked.isSwitchButton = 1;
        clicked.switchNumber = 29;
        Place(clicked);  // (30, 30) to (50, 50) on the screen
        CoinLampRecord& coinLamp = state->records.coinLamps[2];
        coinLamp.hasKey = coinLamp.shown = 1;
        coinLamp.keyCode = kKeyF;
        coinLamp.coin = 4;
        coinLamp.x = 20;  // (60, 50) to (80, 70) on the screen
        coinLamp.y = 20;
        coinLamp.w = coinLamp.h = 10;
        Wire(3, 1, 2);
        Wire(1, 0, 2);
    }

    // The core's calls of every step, with the keyboard handled before or after the mouse.
    std::vector<std::vector<std::string>> Run(const std::vector<Step>& steps, bool keyboardFirst)
    {
        state = std::make_unique<GameState>();
        *state = reference;
        MouseHandler mouse{*state, tech, editor, editor, "", nullptr, leave};
        KeyHoldTimers timers;
        KeyboardHandler keyboard{*state, editor, leave, timers};
        std::vector<std::vector<std::string>> calls;
        TakeCalls();
        for (const Step& step : steps) {
            std::fill(std::begin(keys), std::end(keys), 0);
            for (uint8_t code : step.keys) keys[code] = 0x80;
            const InputSnapshot input = Snapshot(step.x, step.y, step.left);
            if (keyboardFirst) keyboard.Frame(input, 16.0f);
            mouse.Frame(input, 16.0f);
            if (!keyboardFirst) keyboard.Frame(input, 16.0f);
            ApplyMachineInput();
            calls.push_back(TakeCalls());
        }
        return calls;
    }

    // The switches closed after each step's calls, and the coins of each step.
    static std::vector<std::string> Effects(const std::vector<std::vector<std::string>>& calls)
    {
        std::map<std::string, bool> closed;
        std::vector<std::string> effects;
        for (const std::vector<std::string>& frame : calls) {
            std::string effect;
            for (const std::string& call : frame) {
                const std::string number = call.substr(call.find('(') + 1, call.size() - call.find('(') - 2);
                if (call.rfind("TurnSwitchOn", 0) == 0) closed[number] = true;
                if (call.rfind("TurnSwitchOff", 0) == 0) closed[number] = false;
                if (call.rfind("CoinIn", 0) == 0) effect += call + " ";
            }
            effect += "closed:";
            for (const auto& [number, on] : closed)
                if (on) effect += " " + number;
            effects.push_back(effect);
        }
        return effects;
    }

    GameState reference = *state;
};

TEST_F(MachineInputTest, TheMouseAndTheKeyboardGiveTheSameCallsInEitherOrder)
{
    reference = *state;
    const std::vector<Step> steps = {
        {"the key and the button held", {kKeyA}, 40, 40, true},
        {"the key let go, the button held", {}, 40, 40, true},
        {"the button held, the key again", {kKeyA}, 40, 40, true},
        {"both let go", {}, 40, 40, false},
        {"the coin key and a press on the coin slot", {kKeyF}, 60, 60, true},
        {"both held", {kKeyF}, 60, 60, true},
        {"the key held alone", {kKeyF}, 60, 60, false},
        {"nothing", {}, 60, 60, false},
    };
    const auto mouseFirst = Run(steps, false);
    const auto keyboardFirst = Run(steps, true);
    EXPECT_EQ(mouseFirst, keyboardFirst);

    const std::vector<std::string> expected = {
        "closed: 17 29",
        "closed: 29",
        "closed: 17 29",
        "closed:",
        // The key inserts a coin every frame it is held, the slot one per press.
        "CoinIn(1,4,14) CoinIn(3,4,14) CoinIn(1,4,14) CoinIn(3,4,14) closed:",
        "CoinIn(1,4,14) CoinIn(3,4,14) closed:",
        "CoinIn(1,4,14) CoinIn(3,4,14) closed:",
        "closed:",
    };
    for (const auto& calls : {mouseFirst, keyboardFirst}) {
        const std::vector<std::string> effects = Effects(calls);
        for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(effects[i], expected[i]) << steps[i].name;
    }
}

// Each switch of a switch button gets one call a frame: closed while something holds it, else opened.
TEST_F(MachineInputTest, EverySwitchButtonsSwitchIsSetOnceAFrame)
{
    state->records.lamps[41] = state->records.lamps[40];  // a second button on switch 17
    reference = *state;
    const auto calls = Run({{"the key and the button held", {kKeyA}, 40, 40, true}}, false);
    EXPECT_EQ(calls[0],
              (std::vector<std::string>{"TurnSwitchOn(17)", "TurnSwitchOff(27)", "TurnSwitchOn(29)"}));
}

// The edit panel runs after the mouse and the keyboard: what it sets stands over what they held, for switch
// buttons and other switches alike.
TEST_F(MachineInputTest, TheEditPanelsSwitchesStandOverWhatIsHeld)
{
    MachineInput& input = state->machineInput;
    input.HoldSwitch(17);  // the buttons' switches held by the mouse and a key
    input.HoldSwitch(29);
    input.SetSwitch(29, true);  // then the panel's settings
    input.SetSwitch(29, false);
    input.SetSwitch(27, true);
    input.SetSwitch(40, true);
    TakeCalls();
    ApplyMachineInput();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"TurnSwitchOn(17)", "TurnSwitchOn(27)",
                                                     "TurnSwitchOff(29)", "TurnSwitchOn(40)"}));
}

}  // namespace
