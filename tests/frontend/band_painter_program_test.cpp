// One whole-program run of the reel band painter on a copy of the demo layout: the editor's Reels tab opens the
// reel import pop-up for reel 0, Load Symbol takes a picture from the scripted file dialog, a press on the band
// strip paints it into the fourth cell, the pop-up closes, File saves and leaves, and the layout opens again.
// The band file holds the painted symbol; the program's own artwork is untouched. The screenshots stay in the
// build folder's artefacts/popups/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_runner.h"
#include "program_script.h"
#include "tests/editor_tools/artwork_fixture.h"

namespace {

// The window is 1280 x 800: the edit panel, fully out, stands at x 960 with the Reels tab's button at (1090, 45)
// and the reel edit button at (971, 698). The reel window's corner is at (128, 16): Load Symbol at (414, 186),
// the band strip from (134, 36), 704 pixels high, in 12 cells of 58 for the demo's reels; close at (1086, 752).
constexpr const char* kPaintScript = R"(
60 move 60 10
100 move 60 36
110 press
112 release
150 move 1120 57
160 press
162 release
180 move 1000 710
190 press
192 release
210 move 444 198
220 press
222 release
240 move 174 239
250 press
260 shot {dir}/painting.png
270 release
290 move 1116 764
300 press
302 release
320 move 20 10
370 move 20 36
380 press
382 release
390 move 20 60
400 press
402 release
430 move 576 112
440 press
442 release
450 move 900 760
460 move 128 100
470 press
472 release
530 shot {dir}/reopened.png
540 quit
)";

constexpr Bgra kSymbol{220, 200, 20, 255};
constexpr int kCellRows = 1536 / 12;
constexpr int kPaintedCell = 3;

TEST(BandPainterProgram, ASymbolPaintedIntoTheBandIsInItsFileWhenTheLayoutOpensAgain)
{
    const std::string program = CopyRunTree({"Layouts/Demo/RAM"});
    const fs::path layout = program + "/../Layouts/Demo/";
    const fs::path components = program + "/../Components/";
    const Decoded band = Decode(layout / "Band0.png");
    ASSERT_EQ(band.picture.height, 12 * kCellRows);
    const auto componentsBefore = Snapshot(components);
    const auto maskBefore = ReadBytes(layout / "MaskBackBand0.png");

    const std::string symbols = MakeTemporaryFolder();
    const std::string symbol = symbols + "/symbol.png";
    WriteBytes(symbol, Encode(Picture(band.picture.width, kCellRows, kSymbol)));
    const auto symbolsBefore = Snapshot(symbols);
    const std::string dialog = WriteScript("open " + symbol + "\n");
    const std::string shots = std::string(ZELKO_ARTEFACT_DIR) + "/popups";
    fs::remove_all(shots);
    fs::create_directories(shots);

    const std::string script = std::string(kOpenDemoScript) + InFolder(kPaintScript, shots);
    const ProgramResult result = RunZelkoIn(
        program, {"ZELKO_INPUT_SCRIPT=" + WriteScript(script), "ZELKO_FILE_DIALOG=script:" + dialog});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(LoggedMessages(result.errorOutput), std::vector<std::string>{}) << result.errorOutput;

    Picture expected = band.picture;
    expected.Paint([](int, int y) { return y / kCellRows == kPaintedCell; }, kSymbol);
    const Decoded painted = Decode(layout / "Band0.png");
    EXPECT_EQ(painted.picture == expected, true) << "the fourth cell holds the symbol, the rest is as it was";
    EXPECT_EQ(ReadBytes(layout / "MaskBackBand0.png"), maskBefore);
    EXPECT_EQ(Snapshot(symbols), symbolsBefore) << "the symbol picture is only read";
    EXPECT_EQ(Snapshot(components), componentsBefore) << "the program's artwork is only read";
    for (const char* name : {"painting.png", "reopened.png"})
        EXPECT_TRUE(fs::exists(shots + "/" + name)) << name;
}

}  // namespace
