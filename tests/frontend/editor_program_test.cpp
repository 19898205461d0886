// One whole-program run of the editor on a copy of the demo layout: the Edit menu opens the editor, a click
// selects the INSERT COIN lamp, its x and y step buttons and a Shift-drag move it, its width is typed anew, the
// File menu saves and leaves; the layout opened again and saved again holds the lamp where it was put. The
// screenshots stay in the build folder's artefacts/editor/.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "demo_devices.h"
#include "demo_placement.h"
#include "demo_records.h"
#include "frontend/game/layout_stream.h"
#include "frontend/game/layout_stream_fields.h"
#include "program_runner.h"
#include "program_script.h"
#include "tests/library/test_files.h"

namespace {

namespace fs = std::filesystem;

// The window is 1280 x 800 and shows the layout at 800 / 2048 of its size: 25 pixels are 64 layout units. The
// edit panel, fully out, stands at x 960; its x, y and width rows are at y 302 and 344 (the add buttons 44
// right of their fields).
constexpr const char* kEditScript = R"(
60 move 60 10
100 move 60 36
110 press
112 release
130 move 600 720
150 press
152 release
170 move 1118 314
180 press
182 release
190 press
192 release
200 move 1237 314
210 press
212 release
230 move 600 720
240 keydown LEFT_SHIFT
250 press
260 move 612 732
270 move 625 745
280 release
290 keyup LEFT_SHIFT
300 move 1085 356
310 press
312 release
330 keydown 0x0E
332 keyup 0x0E
360 keydown 0x0E
362 keyup 0x0E
390 keydown 0x0E
392 keyup 0x0E
420 keydown 0x04
422 keyup 0x04
450 keydown 0x0B
452 keyup 0x0B
480 keydown 0x0B
482 keyup 0x0B
500 shot {dir}/edited.png
510 move 20 10
560 move 20 36
570 press
572 release
580 move 20 60
590 press
592 release
620 move 576 112
630 press
632 release
640 move 900 760
650 move 128 100
660 press
662 release
700 shot {dir}/reopened.png
710 move 20 10
760 move 20 36
770 press
772 release
780 move 20 60
790 press
792 release
820 quit
)";

// The demo layout's stream with `change` made to its records, saved as the game screen saves it.
template <class Change>
std::vector<uint8_t> DemoStreamWith(Change change)
{
    auto records = std::make_unique<LayoutRecords>();
    demogen::fillDemoRecords(*records);
    change(*records);
    demogen::DemoDevices devices;
    std::vector<uint8_t> stream;
    LayoutStreamWriter writer(stream);
    WalkLayoutStream(writer, *records, devices, kCoreImpact, {});
    return stream;
}

TEST(EditorProgram, ALampMovedAndResizedInTheEditorIsSavedThereAndOpensThereAgain)
{
    const std::string program = CopyRunTree({"Layouts/Demo/RAM"});
    const std::string stream = program + "/../Layouts/Demo/TestSave.tst";
    ASSERT_EQ(ReadBytes(stream), DemoStreamWith([](LayoutRecords&) {})) << "the demo layout as built";
    const std::string shots = std::string(ZELKO_ARTEFACT_DIR) + "/editor";
    fs::remove_all(shots);
    fs::create_directories(shots);

    const std::string script = std::string(kOpenDemoScript) + InFolder(kEditScript, shots);
    const ProgramResult result = RunZelkoIn(program, {"ZELKO_INPUT_SCRIPT=" + WriteScript(script)});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(LoggedMessages(result.errorOutput), std::vector<std::string>{}) << result.errorOutput;

    // Only the lamp's x (two steps and 64 units of drag), y (one step and 64) and width (typed) changed. The
    // coin lamps' lit flags are the machine's outputs, which a save keeps: both slots light at power on.
    demo_layout::Rect placed{};
    for (const demo_layout::LampPlace& p : demo_layout::kLamps)
        if (p.lamp == demo::lamp_insert_coin) placed = p.rect;
    const std::vector<uint8_t> expected = DemoStreamWith([&](LayoutRecords& r) {
        LampRecord& lamp = r.lamps[demo::lamp_insert_coin];
        lamp.x = placed.x + 2 + 64;
        lamp.y = placed.y + 1 + 64;
        lamp.w = 300;
        for (const demo_layout::CoinSlotPlace& slot : demo_layout::kCoinSlots)
            r.coinLamps[slot.coinLamp].on = 1;
    });
    EXPECT_EQ(ReadBytes(stream), expected);
    for (const char* name : {"edited.png", "reopened.png"})
        EXPECT_TRUE(fs::exists(shots + "/" + name)) << name;
}

}  // namespace
