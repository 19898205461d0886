// The input script of test runs: keys by code or name and both mouse buttons reach the input, frame by frame;
// a line that names no key is refused.
#include "frontend/app/input_script.h"

#include <gtest/gtest.h>

#include "frontend/engine/input.h"
#include "frontend/engine/render_device.h"
#include "tests/game_files/temporary_tree.h"

namespace {

// Each Load writes the text into the temporary tree and loads it into a fresh InputScript, so one
// case's lines never carry into the next.
class InputScriptTest : public testing::Test {
protected:
    bool Load(const std::string& text)
    {
        const std::string path = tree.Folder() + "script.txt";
        WriteText(path, text);
        script = InputScript();
        return script.Load(path);
    }
    void Apply(long frame) { script.Apply(frame, input, renderDevice); }

    TemporaryTree tree;
    InputScript script;
    Input input;
    RenderDevice renderDevice;
};

TEST_F(InputScriptTest, KeysAndTheRightButtonGoDownAndUpOnTheirFrames)
{
    ASSERT_TRUE(
        Load("2 keydown ESCAPE\n"
             "2 keydown left_shift\n"
             "2 keydown 0xD1\n"
             "2 rpress\n"
             "3 keydown 30\n"
             "4 keyup Escape\n"
             "4 rrelease\n"
             "4 keydown PageUp\n"
             "5 keydown Up\n"));
    struct Expected {
        std::vector<int> down;
        bool right;
    };
    // Every line starts at frame 2, so frame 1 is empty. Keys stay down until their keyup. ESCAPE
    // and Escape are the same key (0x01), 30 is decimal (0x1E), and the right button stays held
    // from rpress to rrelease.
    const Expected frames[] = {
        {{}, false},
        {{0x01, 0x2A, 0xD1}, true},
        {{0x01, 0x1E, 0x2A, 0xD1}, true},
        {{0x1E, 0x2A, 0xC9, 0xD1}, false},
        {{0x1E, 0x2A, 0xC8, 0xC9, 0xD1}, false},
    };
    // 0x50 is absent from every expected frame, so the script's keys replace whatever was in the
    // array.
    input.keys[0x50] = 0x80;  // the real keyboard is not read while a script runs
    for (long frame = 1; frame <= 5; ++frame) {
        Apply(frame);
        std::vector<int> down;
        for (int code = 0; code < 256; ++code)
            if (input.keys[code] == 0x80) down.push_back(code);
        EXPECT_EQ(down, frames[frame - 1].down) << "frame " << frame;
        EXPECT_EQ(input.mouseState.buttons[1] != 0, frames[frame - 1].right) << "frame " << frame;
        EXPECT_EQ(input.mouseState.buttons[0], 0);
    }
}

TEST_F(InputScriptTest, ALineThatNamesNoKeyIsRefused)
{
    // Each line fails for one reason: no key, a code outside 1 to 255, trailing characters, an
    // unknown name, a sign, or a command with junk after it.
    for (const char* line : {"1 keydown", "1 keydown 0", "1 keydown 256", "1 keydown 0x100", "1 keyup 12abc",
                             "1 keydown NoSuchKey", "1 keydown -1", "1 rpress2"}) {
        EXPECT_FALSE(Load(std::string(line) + "\n")) << line;
    }
    EXPECT_TRUE(Load("1 keydown 127\n1 keyup 0x7f\n1 keydown 010\n"));
    Apply(1);
    EXPECT_EQ(input.keys[10], 0x80) << "a leading zero is still decimal";
    // Frame 1 applies its lines in order, so keyup 0x7f releases the key that keydown 127 pressed.
    EXPECT_EQ(input.keys[127], 0);
}

}  // namespace
