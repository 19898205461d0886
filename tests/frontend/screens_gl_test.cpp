// The intro and credits hand-overs, with their pictures made here and a screen manager that only records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "frontend/engine/input.h"
#include "frontend/screens/credits.h"
#include "frontend/screens/intro.h"
#include "frontend/screens/gfx_management.h"
#include "frontend/screens/offline_menu.h"
#include "gl_fixture.h"

namespace {

// Stands in for the screen manager: SetState records each requested state and reports success, so
// a test can read which hand-over a screen asked for.
class RecordingGfx : public GfxManagement {
public:
    bool SetState(uint8_t newState) override
    {
        states.push_back(newState);
        return true;
    }
    std::vector<uint8_t> states;
};

class HandOver : public GlTest {
protected:
    static void SetUpTestSuite()
    {
        // Runs once per suite after the GL fixture's own setup and writes 4 x 5 mid-grey pictures
        // under root/data for the intro and credits screens to load.
        GlTest::SetUpTestSuite();
        std::filesystem::create_directories(root + "/data");
        for (const char* name :
             {"DemoButton.dds", "Zelkoname.dds", "logo.dds", "zelkoHEXAGONS.dds", "Credits.dds"})
            WriteImage(root + "/data/" + name, 4, 5, [](int, int) { return Rgba{90, 90, 90, 255}; });
    }
    void SetUp() override
    {
        GlTest::SetUp();
        // Every screen built from this context reports its state requests to the recording
        // manager.
        context.gfx = &gfx;
    }
    Input input;
    RecordingGfx gfx;
    // Declared after input, whose address MakeContext takes while the fixture is constructed.
    ScreenContext context = MakeContext(&input);
};

TEST_F(HandOver, IntroGivesWayToTheMainMenuAfter900Frames)
{
    IntroClass intro(context);
    ASSERT_TRUE(intro.Initialize(window, kWidth, kHeight));
    // 899 frames without a Render must each return 1 and request no state; the 900th Frame, after
    // a Render, must ask for state 2.
    for (int frame = 1; frame < 900; ++frame) {
        ASSERT_EQ(intro.Frame(16.7f), 1);
        if (frame == 150) {
            EXPECT_EQ(intro.SlidePosition(), -284);  // sliding starts at frame 150
        }
    }
    // The slide must stop at or below 0.40875 x kHeight, by less than 8 pixels.
    EXPECT_GE(intro.SlidePosition(), 0.40875f * kHeight);  // and stops where the name stands
    EXPECT_LT(intro.SlidePosition(), 0.40875f * kHeight + 8);
    EXPECT_TRUE(gfx.states.empty());
    ASSERT_TRUE(intro.Render(device->GetDeviceContext()));
    EXPECT_EQ(intro.Frame(16.7f), 1);
    EXPECT_EQ(gfx.states, std::vector<uint8_t>{2});
    intro.Shutdown();
}

TEST_F(HandOver, CreditsGiveWayToTheIntroAfter2500Milliseconds)
{
    CreditsClass credits(context);
    ASSERT_TRUE(credits.Initialize(window, kWidth, kHeight));
    ASSERT_TRUE(credits.Render(device->GetDeviceContext()));
    // The frame times add up: 1000 + 1499.5 = 2499.5 ms requests nothing, and 0.5 more reaches
    // 2500 ms, where state 1 must be requested.
    credits.Frame(1000);
    credits.Frame(1499.5f);
    EXPECT_TRUE(gfx.states.empty());
    credits.Frame(0.5f);
    EXPECT_EQ(gfx.states, std::vector<uint8_t>{1});
    credits.Shutdown();
}

class Picker : public HandOver {
protected:
    static void SetUpTestSuite()
    {
        HandOver::SetUpTestSuite();
        const std::string images = root + "/Components/Menu/Offline Layout Menu/";
        std::filesystem::create_directories(images);
        const Rgba grey{90, 90, 90, 255};
        for (const char* name : {"Background2.dds", "ScrollDown.dds", "ScrollUp.dds", "Back.dds",
                                 "OfflineMenu1.dds", "OfflineMenu2.dds", "OfflineMenu3.dds",
                                 "OfflineMenu4.dds", "OfflineMenu5.dds", "ButtonPlain.dds"})
            WriteImage(images + name, 4, 5, [&](int, int) { return grey; });
        // A logo that is red but wholly transparent: it only shows when blending is off.
        WriteImage(images + "ZelkoMenuLogo.dds", 4, 4, [](int, int) { return Rgba{255, 0, 0, 0}; });
        // Twelve layouts, L10 to L21, each with a .mlf holding only a NAME. With ten rows per
        // page, scrolling down one page leaves two.
        for (int i = 0; i < 12; ++i) {
            const std::string folder = root + "/Layouts/L" + std::to_string(10 + i);
            std::filesystem::create_directories(folder);
            std::ofstream(folder + "/m.mlf") << "NAME:Layout " << 10 + i << ";END:";
        }
    }
    // One frame with the mouse at (x, y) and the left button as given.
    void Step(OfflineMenuClass& picker, int x, int y, bool down)
    {
        input.mouseX = x;
        input.mouseY = y;
        // The button byte is 0x80 while held and 0 when released.
        input.mouseState.buttons[0] = down ? 0x80 : 0;
        ASSERT_EQ(picker.Frame(16.7f), 1);
    }
};

TEST_F(Picker, RowsPastTheLastLayoutAreEmptiedAndTheLogoIsBlended)
{
    OfflineMenuClass picker(context);
    ASSERT_TRUE(picker.Initialize(window, kWidth, kHeight));
    // One idle frame fills the table before any cell is read.
    Step(picker, 0, 0, false);
    EXPECT_STREQ(picker.CellText(0, 0), "Layout 21");  // the first sort is descending
    EXPECT_STREQ(picker.CellText(9, 0), "Layout 12");
    // Scroll down (at 0.5 w, 0.9 h, 16 x 16 pixels here): layouts 10 and 11 of the order, then nothing.
    Step(picker, 168, 188, true);
    Step(picker, 168, 188, false);
    EXPECT_EQ(picker.ScrollPosition(), 10u);
    EXPECT_STREQ(picker.CellText(0, 0), "Layout 11");
    EXPECT_STREQ(picker.CellText(1, 0), "Layout 10");
    for (int row = 2; row < 10; ++row) EXPECT_STREQ(picker.CellText(row, 0), "") << row;

    // Blending is switched off beforehand. Grey at (310, 190) therefore shows that Render blended
    // the wholly transparent red logo over the grey background instead of drawing it red.
    device->TurnOffAlphaBlending();
    device->TurnZBufferOn();
    ASSERT_TRUE(picker.Render(device->GetDeviceContext()));
    const Rgba logo = Pixel(310, 190);
    EXPECT_EQ(logo.r, 90);
    EXPECT_EQ(logo.g, 90);
    picker.Shutdown();
}

}  // namespace
