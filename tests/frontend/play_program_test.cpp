// Whole-program runs of the demo layout played by the input script: coins by key, a game started by key, the
// credits read from the display in screenshots, the layout saved and left through the File menu and opened
// again. The screenshots stay in the build folder's artefacts/play/ and artefacts/reopen/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "demo_screen_reader.h"
#include "program_runner.h"
#include "program_script.h"

namespace {

namespace fs = std::filesystem;

// The script's frames (the demo opens in frame 26 and its reels have found home by frame 60) and the
// screenshots it takes.
constexpr const char* kPlayScript = R"(
3 shot {dir}/main_menu_before.png
90 keydown 0x07
92 keyup 0x07
110 keydown 0x06
112 keyup 0x06
130 shot {dir}/credits.png
140 keydown SPACE
146 keyup SPACE
150 shot {dir}/spinning_1.png
153 shot {dir}/spinning_2.png
300 shot {dir}/stopped_1.png
305 shot {dir}/stopped_2.png
310 move 20 10
360 move 20 36
362 shot {dir}/file_menu.png
370 press
372 release
380 move 20 60
390 press
392 release
420 shot {dir}/main_menu_after.png
430 quit
)";

Screenshot Shot(const std::string& folder, const std::string& name)
{
    Screenshot shot;
    EXPECT_TRUE(shot.Load(folder + "/" + name)) << name;
    return shot;
}

// The rows of the lower half of the window, where the cursor never goes in this run.
std::vector<uint8_t> LowerHalf(const Screenshot& shot)
{
    const size_t half = shot.rgba.size() / 2;
    return {shot.rgba.begin() + std::ptrdiff_t(half), shot.rgba.end()};
}

// An empty folder of the build's artefacts for a run's screenshots.
std::string FreshShotsFolder(const std::string& name)
{
    const std::string shots = std::string(ZELKO_ARTEFACT_DIR) + "/" + name;
    fs::remove_all(shots);
    fs::create_directories(shots);
    return shots;
}

TEST(PlayProgram, CoinsAndAGameOfTheDemoShowOnItsDisplayAndTheFileMenuSavesAndLeaves)
{
    const std::string program = CopyRunTree({"Layouts/Demo/RAM"});
    const std::string layout = program + "/../Layouts/Demo/";
    const std::string shots = FreshShotsFolder("play");
    for (const char* name : {"TestCmp2.tst", "STATE", "STATECMP"}) ASSERT_FALSE(fs::exists(layout + name));
    const auto savedBefore = fs::last_write_time(layout + "TestSave.tst");

    const std::string script = std::string(kOpenDemoScript) + InFolder(kPlayScript, shots);
    const ProgramResult result = RunZelkoIn(program, {"ZELKO_INPUT_SCRIPT=" + WriteScript(script)});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(LoggedMessages(result.errorOutput), std::vector<std::string>{}) << result.errorOutput;

    // A £1 token and a 20p coin.
    EXPECT_EQ(ReadAlphaDisplay(Shot(shots, "credits.png")), "CREDIT       120");

    // The start key: the reels turn, then stand still, and the stake has come off (a win may add to it).
    const Screenshot spinning[] = {Shot(shots, "spinning_1.png"), Shot(shots, "spinning_2.png")};
    const Screenshot stopped[] = {Shot(shots, "stopped_1.png"), Shot(shots, "stopped_2.png")};
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_NE(ReelWindow(spinning[0], reel), ReelWindow(spinning[1], reel))
            << "reel " << reel << " turns";
        EXPECT_EQ(ReelWindow(stopped[0], reel), ReelWindow(stopped[1], reel))
            << "reel " << reel << " stopped";
    }
    const std::string after = ReadAlphaDisplay(stopped[1]);
    ASSERT_EQ(after.substr(0, 6), "CREDIT") << after;
    EXPECT_GE(std::stoi(after.substr(6)), 110) << after;

    // File > Save wrote the layout, its package and the machine state; File > Main menu left for the main menu.
    EXPECT_NE(fs::last_write_time(layout + "TestSave.tst"), savedBefore);
    for (const char* name : {"TestCmp2.tst", "STATE", "STATECMP"})
        EXPECT_TRUE(fs::exists(layout + name)) << name;
    EXPECT_EQ(LowerHalf(Shot(shots, "main_menu_after.png")), LowerHalf(Shot(shots, "main_menu_before.png")));
}

// A 20p coin, File > Save, a £1 token, File > Main menu, the demo opened again: the credits kept when the layout
// was left are there, though the layout's package was saved with fewer.
constexpr const char* kReopenScript = R"(
90 keydown 0x06
92 keyup 0x06
130 shot {dir}/saved.png
150 move 20 10
200 move 20 36
210 press
212 release
240 keydown 0x07
242 keyup 0x07
280 shot {dir}/left.png
300 move 20 10
350 move 20 36
380 move 20 60
390 press
392 release
405 move 576 112
408 press
410 release
414 move 900 760
422 move 128 100
424 press
426 release
540 shot {dir}/reopened.png
560 quit
)";

TEST(PlayProgram, CreditsKeptAtLeavingSurviveTheNextOpening)
{
    const std::string program = CopyRunTree({"Layouts/Demo/RAM"});
    const std::string layout = program + "/../Layouts/Demo/";
    const std::string shots = FreshShotsFolder("reopen");

    const std::string script = std::string(kOpenDemoScript) + InFolder(kReopenScript, shots);
    const ProgramResult result = RunZelkoIn(program, {"ZELKO_INPUT_SCRIPT=" + WriteScript(script)});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(LoggedMessages(result.errorOutput), std::vector<std::string>{}) << result.errorOutput;
    ASSERT_TRUE(fs::exists(layout + "TestCmp2.tst")) << "File > Save wrote the package";

    EXPECT_EQ(ReadAlphaDisplay(Shot(shots, "saved.png")), "CREDIT        20");
    EXPECT_EQ(ReadAlphaDisplay(Shot(shots, "left.png")), "CREDIT       120");
    EXPECT_EQ(ReadAlphaDisplay(Shot(shots, "reopened.png")), "CREDIT       120");
}

}  // namespace
