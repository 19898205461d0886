// The game screen in the whole program: the demo layout opened from the main menu and the picker, run and left,
// in a copy of the run tree.
#include <SDL.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/app/application.h"
#include "frontend/engine/texture_cache.h"
#include "frontend/game/layout_package.h"
#include "frontend/screens/gfx_management.h"
#include "frontend/screens/offline_game.h"
#include "frontend/screens/screen_state.h"
#include "platform/window.h"
#include "program_runner.h"
#include "program_script.h"
#include "tests/library/test_files.h"

namespace {

namespace fs = std::filesystem;

// Pixels of a rectangle that are not black.
int LitPixels(const std::vector<uint8_t>& rgba, int width, int x, int y, int w, int h)
{
    int count = 0;
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) {
            const uint8_t* p = &rgba[(static_cast<size_t>(row) * width + column) * 4];
            if (p[0] + p[1] + p[2] > 30) ++count;
        }
    return count;
}

TEST(GameScreenProgram, TheDemoLayoutOpensRunsAndSavesItsRamWhenTheProgramEnds)
{
    const std::string program = CopyRunTree({"Layouts/Demo/RAM"});
    const std::string shot = MakeTemporaryFolder() + "/game.png";
    const std::string script = std::string(kOpenDemoScript) + "60 shot " + shot + "\n326 quit\n";
    const ProgramResult result = RunZelkoIn(program, {"ZELKO_INPUT_SCRIPT=" + WriteScript(script)});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(LoggedMessages(result.errorOutput), std::vector<std::string>{}) << result.errorOutput;
    EXPECT_EQ(ReadBytes(program + "/../Layouts/Demo/RAM").size(), 16384u)
        << "the machine's RAM, saved at leaving";
    // The layout's artwork fills the middle of the window (its view rectangle fitted to the height); beside it
    // the window stays black.
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(ReadImage(shot, rgba, width, height));
    EXPECT_GT(LitPixels(rgba, width, 320, 20, 560, 760), 560 * 760 / 2);
    EXPECT_EQ(LitPixels(rgba, width, 0, 300, 100, 400), 0);
}

// Without its sound ROM the demo machine cannot start: the opening fails with the ROM search's message and the
// screen manager's, the picker stays, and the layout's RAM (its credits) is not written over, neither in the
// folder nor in the package.
TEST(GameScreenProgram, AMissingSoundRomFailsTheOpeningAndLeavesTheRamUnchanged)
{
    const std::string program = CopyRunTree({"ROMs/demo/demo_sound.bin"});
    const std::string layout = program + "/../Layouts/Demo/";
    const std::string ram = layout + "RAM";
    std::ofstream(ram, std::ios::binary) << std::string(16384, '\xA5');
    ASSERT_TRUE(LayoutPackage().Write(layout, layout + "TestCmp2.tst"));
    const std::vector<uint8_t> before = ReadBytes(ram);
    const std::vector<uint8_t> package = ReadBytes(layout + "TestCmp2.tst");
    const std::string script = std::string(kOpenDemoScript) + "60 quit\n";
    const ProgramResult result = RunZelkoIn(program, {"ZELKO_INPUT_SCRIPT=" + WriteScript(script)});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(LoggedMessages(result.errorOutput),
              (std::vector<std::string>{"Error: Could not find 1 or more requested sound roms",
                                        "Error: Could not initialize the Offline Game Class object."}))
        << result.errorOutput;
    EXPECT_EQ(ReadBytes(ram), before);
    EXPECT_EQ(ReadBytes(layout + "TestCmp2.tst"), package);
}

// The program's application object in this process, in a copy of the run tree, with a small window (so that
// the loading frames are quick).
class InProcessProgram : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ZELKO_NO_MESSAGEBOX", "1", 1);
        previous = fs::current_path();
        fs::current_path(CopyRunTree({}));
        ASSERT_TRUE(platform::InitializeVideo());
        window = std::make_unique<platform::Window>();
        ASSERT_TRUE(window->Create("game screen", 320, 200, false));
        application = Application::Instance();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(application->Initialize(window.get(), 320, 200, 0, 1, 1));
        gfx = application->GetGfx();
    }
    void TearDown() override
    {
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LoggedMessages(errors), std::vector<std::string>{}) << errors;
        application->Shutdown();
        Application::Destroy();
        window.reset();
        platform::ShutdownVideo();
        fs::current_path(previous);
    }

    fs::path previous;
    std::unique_ptr<platform::Window> window;
    Application* application = nullptr;
    GfxManagement* gfx = nullptr;
};

// What is alive in the program: the textures of its texture cache, the game screen's image slots in use (none
// on another screen) and the copies of the core library loaded in the process.
struct Alive {
    size_t textures = 0;
    int imageSlots = 0;
    int coreLibraries = 0;
    bool operator==(const Alive&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Alive& alive)
{
    return out << alive.textures << " textures, " << alive.imageSlots << " image slots, "
               << alive.coreLibraries << " core libraries";
}

int LoadedCoreLibraries()
{
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (fs::path(info->dlpi_name).filename() == "libVantrel.so") ++*static_cast<int*>(data);
            return 0;
        },
        &count);
    return count;
}

Alive AliveIn(GfxManagement& gfx)
{
    Alive alive{SharedTextures().LiveCount(), 0, LoadedCoreLibraries()};
    if (auto* game = dynamic_cast<OfflineGameClass*>(gfx.CurrentScreen()))
        alive.imageSlots = game->ImageSlots().SlotsInUse();
    return alive;
}

// Opening and leaving the demo layout again and again in one run leaves nothing of an opening alive: every
// opening holds what the first held, and after every leaving what is alive is what the main menu held before
// the first opening.
TEST_F(InProcessProgram, AnOpeningOfTheDemoLayoutLeavesNothingAliveOnceLeft)
{
    const Alive onTheMenu = AliveIn(*gfx);
    EXPECT_EQ(onTheMenu.coreLibraries, 0);
    Alive firstOpen;
    for (int opening = 1; opening <= 3; ++opening) {
        ASSERT_TRUE(gfx->OpenLayout("../Layouts/Demo/", "Demo.mlf")) << opening;
        ASSERT_EQ(gfx->State(), screen_state::kOfflineGame) << opening;
        for (int frame = 0; frame < 3; ++frame) ASSERT_EQ(application->Frame(), FrameOutcome::GoOn);
        const Alive open = AliveIn(*gfx);
        if (opening == 1) firstOpen = open;
        EXPECT_EQ(open, firstOpen) << "opening " << opening;
        ASSERT_TRUE(gfx->SetState(screen_state::kMainMenu));
        ASSERT_EQ(application->Frame(), FrameOutcome::GoOn);
        EXPECT_EQ(AliveIn(*gfx), onTheMenu) << "after opening " << opening;
    }
    EXPECT_EQ(firstOpen.coreLibraries, 1);
    EXPECT_EQ(firstOpen.imageSlots, 0) << "the opening gives back the slot of each picture it has read";
    EXPECT_GT(firstOpen.textures, onTheMenu.textures) << "the layout's pictures are textures of the cache";
}

// A window closed while the layout loads is taken from the queue by a loading frame, kept, and ends the program
// once the layout has opened.
TEST_F(InProcessProgram, AWindowClosedWhileLoadingEndsTheProgramOnceLoadingIsOver)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_TRUE(gfx->OpenLayout("../Layouts/Demo/", "Demo.mlf")) << "the layout still opens";
    EXPECT_EQ(gfx->State(), screen_state::kOfflineGame);
    EXPECT_EQ(application->Frame(), FrameOutcome::Ended);
    EXPECT_EQ(window->PollEvent(), platform::WindowEvent::None) << "the close was taken while loading";
}

}  // namespace
