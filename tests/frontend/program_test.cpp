/*
 * Runs the whole program as a child process with scripted input and checks its ending, its
 * standard error and its screenshots. Each test writes frame-numbered script lines (shot, move,
 * press, release, quit) into a temporary folder and passes the file through ZELKO_INPUT_SCRIPT.
 * ZELKO_EXIT_AFTER_FRAMES bounds runs that have no quit line. Tests that change Config.txt or a
 * menu picture work on a run-tree copy from CopyRunTree. The picker test reads its screenshot with
 * ReadImage and compares table rows by average pixel difference and by bright-pixel count.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "program_runner.h"
#include "program_script.h"

namespace {

// Unlike the one-argument WriteScript of program_script.h, this one writes into a folder the test
// already holds, next to its screenshot.
std::string WriteScript(const std::string& folder, const std::string& text)
{
    const std::string path = folder + "/script.txt";
    std::ofstream(path) << text;
    return path;
}

TEST(Program, OpensItsWindowRendersFramesAndEndsByItself)
{
    const std::string folder = MakeTemporaryFolder();
    const std::string shot = folder + "/frame.png";
    // Frame 8 comes before ZELKO_EXIT_AFTER_FRAMES=12 ends the run, so the shot is due.
    const std::string script = WriteScript(folder, "8 shot " + shot + "\n");
    const ProgramResult result = RunZelko({"ZELKO_EXIT_AFTER_FRAMES=12", "ZELKO_INPUT_SCRIPT=" + script});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    // Any "Error" anywhere in standard error fails the test, which is stricter than the two
    // prefixes LoggedMessages looks for.
    EXPECT_EQ(result.errorOutput.find("Error"), std::string::npos) << result.errorOutput;
    int width = 0, height = 0;
    ImageSize(shot, width, height);  // the back buffer has the SCREENSIZE of the shipped Config.txt
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 800);
}

// A missing Config.txt, or a folder of that name, leaves the defaults.
TEST(Program, WithoutAReadableConfigTxtItStartsWithTheDefaults)
{
    // There are two cases: Config.txt deleted, and a directory made in its place; both must give
    // the 1280 x 800 default.
    for (const bool folderInItsPlace : {false, true}) {
        const std::string folder = MakeTemporaryFolder();
        const std::string shot = folder + "/frame.png";
        const std::string program = CopyRunTree({"Config.txt"});
        // program is the tree's Zelko folder, so ../Config.txt is the tree's top-level file that
        // CopyRunTree removed.
        if (folderInItsPlace) std::filesystem::create_directory(program + "/../Config.txt");
        const ProgramResult result = RunZelkoIn(
            program,
            {"ZELKO_EXIT_AFTER_FRAMES=4", "ZELKO_INPUT_SCRIPT=" + WriteScript(folder, "2 shot " + shot)});
        EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
        // The machine-file error is required, yet the run must still exit with 0.
        EXPECT_NE(result.errorOutput.find("Error: Could not load Machine File"), std::string::npos)
            << result.errorOutput;
        int width = 0, height = 0;
        ImageSize(shot, width, height);
        EXPECT_EQ(width, 1280) << folderInItsPlace;
        EXPECT_EQ(height, 800);
    }
}

TEST(Program, AMainMenuThatCannotStartEndsStartUp)
{
    const std::string folder = MakeTemporaryFolder();
    const std::string shot = folder + "/frame.png";
    // With this one picture gone, the run must report menu button 5 and then the main menu as
    // failing, and exit with 1.
    const std::string program = CopyRunTree({"Components/Menu/MainMenu/MainMenu6.dds"});
    const ProgramResult result = RunZelkoIn(
        program,
        {"ZELKO_EXIT_AFTER_FRAMES=4", "ZELKO_INPUT_SCRIPT=" + WriteScript(folder, "1 shot " + shot)});
    EXPECT_EQ(result.exitCode, 1) << "a failed start-up is a failure";
    EXPECT_NE(result.errorOutput.find("Error: Could not initialize the menu button 5 object."),
              std::string::npos)
        << result.errorOutput;
    EXPECT_NE(result.errorOutput.find("Error: Could not initialize the Main Menu Class object."),
              std::string::npos)
        << result.errorOutput;
    // The shot was due at frame 1; the missing file shows that no frame ran.
    EXPECT_FALSE(std::ifstream(shot).good()) << "no frame may run without the main menu";
}

// A SCREENSIZE that the window system refuses ends start-up with a box that says which size and why.
TEST(Program, AScreenSizeNoWindowCanHaveEndsStartUpWithABox)
{
    // SCOPED_TRACE tags any failure with the fullscreen flag, so the two loop cases can be told
    // apart.
    for (const char* fullscreen : {"0", "1"}) {
        SCOPED_TRACE(fullscreen);
        const std::string program = CopyRunTree({"Config.txt"});
        // A 65535 x 65535 SCREENSIZE is refused by the offscreen window system for both window
        // modes.
        std::ofstream(program + "/../Config.txt")
            << "FULLSCREEN:" << fullscreen << ";\nSCREENSIZE:65535:65535;\nEND:\n";
        const ProgramResult result = RunZelkoIn(program, {"ZELKO_EXIT_AFTER_FRAMES=4"});
        EXPECT_EQ(result.exitCode, 1) << "a failed start-up is a failure";
        // Exactly this one logged line is allowed; the message must name the size, the config path
        // as the program sees it, and the window system's reason.
        EXPECT_EQ(LoggedMessages(result.errorOutput),
                  std::vector<std::string>{"Error: Could not create a window of 65535 x 65535 (SCREENSIZE in "
                                           "../Config.txt): Window is too large."})
            << result.errorOutput;
    }
}

TEST(Program, ScriptedQuitEndsTheLoopCleanly)
{
    const std::string folder = MakeTemporaryFolder();
    // There is no frame limit here, so the run can end only through the script's quit at frame 3.
    const ProgramResult result = RunZelko({"ZELKO_INPUT_SCRIPT=" + WriteScript(folder, "3 quit\n")});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(result.errorOutput.find("Error"), std::string::npos) << result.errorOutput;
}

}  // namespace

namespace {

// Average difference of the colour channels over a rectangle of two pictures' pixels.
double Difference(const std::vector<uint8_t>& rgba, int width, int x, int y, int w, int h, int dy)
{
    // All pixels come from one picture: the rectangle at rows y.. is compared with the one dy rows
    // lower. For example, dy 60 compares a picker row with the row below it. The sum covers three
    // channels per pixel, so it is divided by w * h * 3. Both rectangles must lie inside the
    // picture.
    double sum = 0;
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column)
            for (int channel = 0; channel < 3; ++channel) {
                const size_t a = (static_cast<size_t>(row) * width + column) * 4 + channel;
                const size_t b = (static_cast<size_t>(row + dy) * width + column) * 4 + channel;
                sum += std::abs(int(rgba[a]) - int(rgba[b]));
            }
    return sum / (w * h * 3);
}

// The main menu at 1280 x 800 (design space halved): button i at x 320, y (0.1 + 0.15 i) x 800, 512 x 64.
// The picker: back button at (32, 720), 64 x 64; table rows 64 high from y 68, 60 apart.
// Pixels of a rectangle brighter than any of the menus' dark backgrounds.
int BrightPixels(const std::vector<uint8_t>& rgba, int width, int x, int y, int w, int h)
{
    int count = 0;
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) {
            const uint8_t* p = &rgba[(static_cast<size_t>(row) * width + column) * 4];
            // A pixel counts only when R, G and B all exceed 200; alpha is ignored.
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++count;
        }
    return count;
}

TEST(Program, MainMenuOpensThePickerWhichListsTheDemoLayout)
{
    const std::string folder = MakeTemporaryFolder();
    const std::string picker = folder + "/picker.png";
    const std::string late = folder + "/still-running.png";
    // The picker is opened, shot and left through its back button, and then the last main-menu
    // button is pressed. The shot scheduled at frame 300 exists only if the program kept running.
    const std::string script = WriteScript(folder,
                                           "5 move 576 112\n"  // first main-menu button
                                           "8 press\n"
                                           "10 release\n"
                                           "14 move 900 760\n"  // away from the table
                                           "20 shot " +
                                               picker +
                                               "\n"
                                               "40 move 64 752\n"  // back
                                               "42 press\n"
                                               "44 release\n"
                                               "50 move 576 712\n"  // last main-menu button
                                               "52 press\n"
                                               "54 release\n"
                                               "300 shot " +
                                               late + "\n");  // only if still running
    // The 600-frame limit ends a run whose quit button failed, late enough for the frame-300 shot
    // to be taken first.
    const ProgramResult result = RunZelko({"ZELKO_EXIT_AFTER_FRAMES=600", "ZELKO_INPUT_SCRIPT=" + script});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(result.errorOutput.find("Error"), std::string::npos) << result.errorOutput;
    EXPECT_FALSE(std::ifstream(late).good()) << "the last main-menu button did not end the program";

    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(ReadImage(picker, rgba, width, height));
    ASSERT_EQ(width, 1280);
    // Row 0 shows the demo layout's name, TECH and year; row 1 is empty: the same button picture without text.
    EXPECT_GT(Difference(rgba, width, 18, 74, 230, 50, 60), 8.0) << "name cell";
    EXPECT_GT(Difference(rgba, width, 274, 74, 230, 50, 60), 8.0) << "TECH cell";
    // Rows 1 and 2 (y 134 and 194) must match within an average of 1 per channel.
    EXPECT_LT(Difference(rgba, width, 18, 134, 230, 50, 60), 1.0) << "rows 1 and 2 are both empty";
    // The 600 x 60 area at (128, 320) must hold no near-white pixel.
    EXPECT_EQ(BrightPixels(rgba, width, 128, 320, 600, 60), 0);
}

}  // namespace
