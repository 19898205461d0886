// The game screen's opening, frame and closing without a window: a recording stand-in for its GL side, the
// run tree's core library and ROMs, and a copy of the demo layout.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frontend/engine/input.h"
#include "frontend/game/loading_screen_layout.h"
#include "frontend/pictures/spare_bitmaps.h"
#include "frontend/render/layout_graphics.h"
#include "frontend/screens/gfx_management.h"
#include "frontend/screens/offline_game.h"
#include "program_runner.h"
#include "tests/library/block_writes.h"

namespace {

namespace fs = std::filesystem;

// What the game screen asked of its GL side.
struct GraphicsLog {
    std::vector<int> frameProgress;
    std::vector<int> frameStage;
    std::vector<std::string> loaded;  // every path an object was made from
    int groups = 0, outlines = 0;
    bool meters = false;
    std::set<std::string> failing;  // paths whose objects fail
    bool coinsPopUpFails = false;
    bool lampsPopUpFails = false;
};

class FakeGraphics : public GameScreenGraphics {
public:
    FakeGraphics(GraphicsLog& log, GameState& game) : log_(log), game_(game) {}
    bool InitializeLoadingText() override { return true; }
    void DrawLoadingFrame(int progress) override
    {
        log_.frameProgress.push_back(progress);
        log_.frameStage.push_back(game_.loading.stage);
    }
    bool InitializeLayoutImage(int, const std::string& path, float, float) override { return Made(path); }
    bool InitializeLampsFrame() override { return true; }
    bool InitializeLampsCrosshair() override { return true; }
    bool InitializeMeters(const std::string& path, float, float) override { return log_.meters = Made(path); }
    void CreateEditorGroup(int) override { ++log_.groups; }
    bool InitializeEditorControl(int, const std::string& path, float, float) override { return Made(path); }
    bool InitializeOutline(int) override { return ++log_.outlines > 0; }
    bool InitializeEditorBitmap(int, const std::string& path, float, float) override { return Made(path); }
    bool InitializeCoinsPopUp(const std::string&) override { return !log_.coinsPopUpFails; }
    bool InitializeLampsPopUp(const std::string&, const std::string&) override
    {
        return !log_.lampsPopUpFails;
    }
    bool ReloadLayoutImage(int, const std::string& path, float, float) override { return Made(path); }
    bool ReloadControlImage(const ControlState&, const std::string& path, float, float) override
    {
        return Made(path);
    }
    bool Render(TechClass&) override { return true; }
    void Shutdown() override {}

private:
    // As the GL side: a missing file makes no texture.
    bool Made(const std::string& path)
    {
        if (!fs::exists(path) || log_.failing.count(fs::path(path).filename().string())) return false;
        log_.loaded.push_back(path);
        return true;
    }
    GraphicsLog& log_;
    GameState& game_;
};

// Stands in for the screen manager: records the states asked for.
class RecordingGfx : public GfxManagement {
public:
    bool SetState(uint8_t state) override
    {
        asked.push_back(state);
        return true;
    }
    std::vector<uint8_t> asked;
};

std::vector<uint8_t> Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The messages logged while `work` runs, as "title: text".
template <class Work>
std::vector<std::string> Messages(Work work)
{
    testing::internal::CaptureStderr();
    work();
    std::vector<std::string> lines;
    std::string line;
    std::istringstream logged(testing::internal::GetCapturedStderr());
    while (std::getline(logged, line))
        if (line.rfind("Error: ", 0) == 0 || line.rfind("Zelko - Error!: ", 0) == 0) lines.push_back(line);
    return lines;
}

// Runs in the build's run tree (for "../Config.txt", "../ROMs/", "../release64/" and the editor's pictures),
// with a copy of the demo layout of its own.
class GameScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("ZELKO_NO_MESSAGEBOX", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        previous = fs::current_path();
        fs::current_path(ZELKO_RUNTREE_BIN);
        fs::copy(fs::path(ZELKO_RUNTREE_BIN) / "../Layouts/Demo", folder);
        fs::remove(folder + "RAM");
        context.input = &input;
        context.gfx = &gfx;
    }
    void TearDown() override { fs::current_path(previous); }

    std::unique_ptr<OfflineGameClass> MakeGame(CoreModuleOpener opener = OpenCoreLibrary)
    {
        auto factory = [this](GameState& game, EditorState&) {
            return std::make_unique<FakeGraphics>(log, game);
        };
        return std::make_unique<OfflineGameClass>(context, factory, folder, "Demo.mlf", 0, opener);
    }

    void ReplaceInMachineFile(const std::string& from, const std::string& to)
    {
        std::ifstream in(folder + "Demo.mlf");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text.replace(text.find(from), from.size(), to);
        std::ofstream(folder + "Demo.mlf") << text;
    }

    fs::path previous;
    std::string folder = MakeTemporaryFolder() + "/Demo/";
    GraphicsLog log;
    Input input;
    RecordingGfx gfx;
    ScreenContext context;
};

TEST_F(GameScreenTest, OpeningTheDemoLayoutTakes667StepsWithoutAMessage)
{
    auto game = MakeGame();
    bool opened = false;
    EXPECT_EQ(Messages([&] { opened = game->Initialize(nullptr, 1280, 800); }), std::vector<std::string>{});
    ASSERT_TRUE(opened);
    const LoadingProgress& loading = game->Game().loading;
    EXPECT_EQ(loading.progress, 667);
    EXPECT_EQ(loading.stage, loading_stage::kStarting);
    EXPECT_EQ(loading.layoutBitmapsLoaded, 90);
    // Every step draws one frame first, but for the loading screen's own two pictures; the +5 steps draw after
    // adding; the first frame and the first of the layout graphics draw without a step.
    ASSERT_EQ(log.frameProgress.size(), 659u);
    EXPECT_EQ(log.frameProgress.front(), 0);
    EXPECT_EQ(log.frameProgress.back(), 666);
    EXPECT_EQ(log.groups, 28);
    EXPECT_EQ(log.outlines, 41);
    EXPECT_EQ(log.loaded.size(), 90u + 508u + 1u) << "layout pictures, editor pictures, meter digits";
    EXPECT_TRUE(log.meters);
    // The layout graphics: 88 steps from the frame naming the lamps-off picture; each lamp picture's frame
    // names the next picture.
    const auto lampsOff = std::find(log.frameStage.begin(), log.frameStage.end(), loading_stage::kLampsOff);
    ASSERT_NE(lampsOff, log.frameStage.end());
    const size_t first = lampsOff - log.frameStage.begin();
    EXPECT_EQ(loading.progress - log.frameProgress[first], 88);
    for (int stage = loading_stage::kLampsOn0; stage <= loading_stage::kGraphics; ++stage)
        EXPECT_EQ(log.frameStage[first + 1 + stage - loading_stage::kLampsOn0], stage);
    EXPECT_EQ(log.frameStage.back(), loading_stage::kGraphics);
    // The editor was set up: the panel starts closed at the screen's right edge.
    EXPECT_EQ(game->Editor().panel.x, 1280);
    EXPECT_EQ(game->Game().records.scaling, 1) << "SCALING of the run tree's Config.txt";
}

// The large buffers the layout's pictures were decoded in are given back once the last picture is loaded, not
// kept for the layout's life.
TEST_F(GameScreenTest, TheSpareBitmapsAreGivenBackOnceTheLayoutIsLoaded)
{
    GiveBackBitmap(TakeBitmap(4096, 4096));  // as the decoding of a 4096 x 4096 picture leaves it
    ASSERT_EQ(SpareBitmapCount(), 1u);
    auto game = MakeGame();
    ASSERT_TRUE(game->Initialize(nullptr, 1280, 800));
    EXPECT_EQ(SpareBitmapCount(), 0u);
}

TEST_F(GameScreenTest, ClosingSavesTheRamUnloadsTheCoreAndResetsTheCursor)
{
    auto game = MakeGame();
    ASSERT_TRUE(game->Initialize(nullptr, 1280, 800));
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(game->Frame(16), frame_result::kGoOn);
    // The mouse over the first coin slot: the play-mode mouse picks the coin slot cursor.
    const LayoutRecords& records = game->Game().records;
    const CoinLampRecord& slot = records.coinLamps[0];
    input.mouseX = int(records.view.ToScreenX(slot.x + slot.w / 2));
    input.mouseY = int(records.view.ToScreenY(slot.y + slot.h / 2));
    game->Frame(16);
    EXPECT_EQ(input.cursorType, cursor_type::kCoinSlot) << "the screen's cursor reaches the input";
    auto coreMapped = [] {
        std::ifstream maps("/proc/self/maps");
        const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
        return text.find("release64/libVantrel.so") != std::string::npos;
    };
    EXPECT_TRUE(coreMapped());
    game->Shutdown();
    EXPECT_EQ(Bytes(folder + "RAM").size(), 16384u);
    EXPECT_EQ(game->Tech(), nullptr);
    EXPECT_FALSE(coreMapped()) << "the next opening loads the library afresh: a new machine";
    EXPECT_EQ(input.cursorType, cursor_type::kNormal);
    game->Shutdown();  // twice is harmless
}

// A RAM the core cannot save when the layout is left is reported, not lost in silence: the core's own save
// gives no result.
TEST_F(GameScreenTest, ARamThatCannotBeSavedAtLeavingIsReported)
{
    const struct {
        const char* name;
        void (*arrange)(const std::string& folder);
    } cases[] = {
        {"RAM a folder", [](const std::string& folder) { fs::create_directory(folder + "RAM"); }},
        {"no file the core can create",
         [](const std::string& folder) {
             for (const char* name : {"RAM", "RAM.saved"}) BlockWrites(folder + name);
         }},
    };
    for (const auto& c : cases) {
        auto game = MakeGame();
        ASSERT_TRUE(game->Initialize(nullptr, 1280, 800)) << c.name;
        EXPECT_EQ(game->Frame(16), frame_result::kGoOn);
        c.arrange(folder);
        EXPECT_EQ(Messages([&] { game->Shutdown(); }),
                  std::vector<std::string>{"Error: Could not write " + folder +
                                           "RAM: the next opening does not have the machine's RAM as it was "
                                           "left."})
            << c.name;
        fs::remove_all(folder + "RAM");
    }
}

// The game screen leaves as every screen does: it asks the screen manager for the main menu, which switches
// once Frame has returned; the frame itself goes on to its end.
TEST_F(GameScreenTest, EscapeInEditModeAndTheFileMenuAskForTheMainMenu)
{
    auto game = MakeGame();
    ASSERT_TRUE(game->Initialize(nullptr, 1280, 800));
    auto frame = [&](int x, int y, bool left = false) {
        input.mouseX = x;
        input.mouseY = y;
        input.mouseState.buttons[0] = left ? 0x80 : 0;
        EXPECT_EQ(game->Frame(16), frame_result::kGoOn);
    };
    // File > Main menu: the bar slides in, the File drop-down opens, its second item is clicked.
    for (int i = 0; i < 30; ++i) frame(20, 10);
    frame(20, 55);
    frame(20, 55, true);
    EXPECT_TRUE(gfx.asked.empty());
    frame(20, 55);
    EXPECT_EQ(gfx.asked, std::vector<uint8_t>{2});

    // Escape in edit mode, once it has rested for 200 ms.
    gfx.asked.clear();
    game->Game().editMode = 1;
    frame(600, 600);
    input.keys[0x01] = 0x80;
    frame(600, 600);
    EXPECT_EQ(gfx.asked, std::vector<uint8_t>{2});
}

// A coin lamp drawn inside the view rectangle is lit in full from then on; the polling after a drawn frame keeps
// that, and a frame that is polled but not drawn lights nothing.
TEST_F(GameScreenTest, OnlyADrawnFrameLightsTheCoinLampsItShowedInsideTheView)
{
    auto game = MakeGame();
    ASSERT_TRUE(game->Initialize(nullptr, 1280, 800));
    LayoutRecords& records = game->Game().records;
    for (CoinMechRecord& mech : records.coinMechs) mech.lampEnable[0] = mech.lampEnable[1] = 0;  // kept on
    CoinLampRecord& lamp = records.coinLamps[9];
    lamp = {.on = 1, .shown = 1, .x = records.viewRect.x, .y = records.viewRect.y, .w = 10, .h = 10};
    EXPECT_EQ(game->Frame(16), frame_result::kGoOn);
    EXPECT_EQ(game->Frame(16), frame_result::kGoOn);
    EXPECT_EQ(lamp.brightness, 0.0f) << "polled, never drawn";
    ASSERT_TRUE(game->Render(nullptr));
    EXPECT_EQ(lamp.brightness, 0.0f) << "drawing leaves the records alone";
    EXPECT_EQ(game->Frame(16), frame_result::kGoOn);
    EXPECT_EQ(lamp.brightness, 1.0f);
    game->Shutdown();
}

// An opening that fails (its sound ROM missing, or no core library) never saves over the layout's RAM: its
// credits stay for the next opening.
TEST_F(GameScreenTest, AFailedOpeningLeavesTheLayoutsRamAsItWas)
{
    const std::vector<uint8_t> ram(16384, 0xA5);
    const struct {
        const char* name;
        const char* soundRoms;
        bool withCore;
        const char* message;  // the start of one of the messages shown
    } cases[] = {
        {"missing sound ROM", "SNDROM:missing.bin:NULL:NULL:NULL;", true,
         "Error: Could not find 1 or more requested sound roms"},
        {"no core library", "SNDROM:demo_sound.bin:NULL:NULL:NULL;", false,
         "Error: ../release64/libVantrel.so: "},
    };
    for (const auto& c : cases) {
        log = GraphicsLog{};
        ReplaceInMachineFile("SNDROM:demo_sound.bin:NULL:NULL:NULL;", c.soundRoms);
        std::ofstream(folder + "RAM", std::ios::binary)
            .write(reinterpret_cast<const char*>(ram.data()), ram.size());
        CoreModuleOpener none = [](const char*, std::string&) { return std::unique_ptr<CoreModule>(); };
        auto game = MakeGame(c.withCore ? OpenCoreLibrary : none);
        bool opened = true;
        const std::vector<std::string> messages = Messages([&] {
            opened = game->Initialize(nullptr, 1280, 800);
            game->Shutdown();
        });
        EXPECT_FALSE(opened) << c.name;
        EXPECT_NE(std::find_if(messages.begin(), messages.end(),
                               [&](const std::string& m) { return m.rfind(c.message, 0) == 0; }),
                  messages.end())
            << c.name;
        EXPECT_EQ(Bytes(folder + "RAM"), ram) << c.name;
        ReplaceInMachineFile(c.soundRoms, "SNDROM:demo_sound.bin:NULL:NULL:NULL;");
    }
}

// Without the core library a layout that names no sound ROM still opens, after one box that names the library
// and why it is missing; its machine does not run.
TEST_F(GameScreenTest, WithoutTheCoreLibraryOneBoxNamesItAndTheLayoutOpens)
{
    ReplaceInMachineFile("SNDROM:demo_sound.bin:NULL:NULL:NULL;", "SNDROM:NULL:NULL:NULL:NULL;");
    auto game = MakeGame([](const char*, std::string& error) {
        error = "cannot open shared object file: No such file or directory";
        return std::unique_ptr<CoreModule>();
    });
    bool opened = false;
    const std::vector<std::string> messages =
        Messages([&] { opened = game->Initialize(nullptr, 1280, 800); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(messages,
              std::vector<std::string>{"Error: ../release64/libVantrel.so: cannot open shared object "
                                       "file: No such file or directory"});
    EXPECT_EQ(game->Game().loading.progress, 667);
    EXPECT_EQ(game->Frame(16), frame_result::kGoOn);
}

// A missing picture costs the pool's message and the loader's; an object that cannot be made costs the
// loader's; loading goes on and every step is still taken.
TEST_F(GameScreenTest, LoadersReportWhatTheyCouldNotMakeAndGoOn)
{
    fs::remove(folder + "Band3.png");
    fs::remove(folder + "MeterNumbers.png");
    log.failing = {"TickBoxBack.png", "CMPTypeSelect2.png", "EditPanelSetupFrame.png"};
    auto game = MakeGame();
    bool opened = false;
    const std::vector<std::string> messages =
        Messages([&] { opened = game->Initialize(nullptr, 1280, 800); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(game->Game().loading.progress, 667);
    auto count = [&](const std::string& text) { return std::count(messages.begin(), messages.end(), text); };
    int tickBoxes = 0;
    for (const EditorControl& control : ListEditorControls(game->Editor().controls))
        tickBoxes += control.look.image == GameScreenImage::TickBoxBack;
    EXPECT_EQ(tickBoxes, 121);
    EXPECT_EQ(count("Error: Could not initialise Menu Button: TickBoxBack.png"), tickBoxes);
    EXPECT_EQ(count("Error: Could not initialise Menu Button: CMPTypeSelect2.png"), 1);
    EXPECT_EQ(count("Error: Could not initialise object: EditPanelSetupFrame.png"), 1);
    EXPECT_EQ(count("Error: Could not initialise object: Band3.png"), 1);
    EXPECT_EQ(count("Zelko - Error!: " + folder + "Band3.png is missing"), 1);
    EXPECT_EQ(count("Zelko - Error!: " + folder + "MeterNumbers.png is missing"), 1);
    EXPECT_EQ(count("Error: Could not initialize the Meters object."), 1);
    EXPECT_EQ(messages.size(), static_cast<size_t>(tickBoxes) + 6);
}

// A picture that is not there is named as missing, by its path, and the loader names the object it could not
// make: a lamp layer's lit picture, and one of the loading screen's own, which are loaded before the rest.
TEST_F(GameScreenTest, AMissingPictureIsNamedAsMissing)
{
    fs::remove(folder + "LampsOn4.png");
    fs::remove(folder + "LoadBar.png");
    auto game = MakeGame();
    bool opened = false;
    const std::vector<std::string> messages =
        Messages([&] { opened = game->Initialize(nullptr, 1280, 800); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(messages, (std::vector<std::string>{"Zelko - Error!: " + folder + "LoadBar.png is missing",
                                                  "Error: Could not initialise object: LoadBar.png",
                                                  "Zelko - Error!: " + folder + "LampsOn4.png is missing",
                                                  "Error: Could not initialise object: LampsOn4.png"}));
}

// A picture the image pool refuses is reported by it and by the loader, as a missing one is, and never made
// into an object: the texture loader is not asked to draw what the pool refused (a TGA under a PNG's name), and
// a crafted PSD is read by no decoder.
TEST_F(GameScreenTest, APictureThePoolRefusesIsNeverMadeIntoAnObject)
{
    FIBITMAP* image = FreeImage_Allocate(64, 64, 32);
    ASSERT_TRUE(FreeImage_Save(FIF_TARGA, image, (folder + "LampsOff.png").c_str(), 0));
    FreeImage_Unload(image);
    fs::copy_file(fs::path(BAD_PICTURES_DIR) / "psd-channel-depth-39688.psd", folder + "AlphaSeg0.png",
                  fs::copy_options::overwrite_existing);
    auto game = MakeGame();
    bool opened = false;
    const std::vector<std::string> messages =
        Messages([&] { opened = game->Initialize(nullptr, 1280, 800); });
    EXPECT_TRUE(opened);
    const std::string notValid =
        "Zelko - Error!: This is not a valid bitmap file. You must use a .png, .bmp, or .psd file";
    EXPECT_EQ(messages,
              (std::vector<std::string>{notValid, "Error: Could not initialise object: LampsOff.png",
                                        notValid, "Error: Could not initialise object: AlphaSeg0.png"}));
    for (const std::string& path : log.loaded) {
        EXPECT_NE(path, folder + "LampsOff.png");
        EXPECT_NE(path, folder + "AlphaSeg0.png");
    }
    EXPECT_EQ(log.loaded.size(), 90u + 508u + 1u - 2u);
}

// With every working-image slot taken nothing can be measured: each loader fails with its own message, makes
// no object and reads no picture; the pool itself is left alone.
TEST_F(GameScreenTest, AFullImagePoolIsAFailedLoadWithTheLoadersMessage)
{
    auto game = MakeGame();
    for (int slot = 0; slot < ImageSlotPool::kSlotCount; ++slot)
        ASSERT_EQ(game->ImageSlots().TakeSlot(), slot);
    bool opened = false;
    const std::vector<std::string> messages =
        Messages([&] { opened = game->Initialize(nullptr, 1280, 800); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(game->Game().loading.progress, 667);
    EXPECT_TRUE(log.loaded.empty());
    EXPECT_EQ(messages.size(), 2u + 508u + 88u + 1u);
    EXPECT_EQ(messages.front(), "Error: Could not initialise object: LoadBack.png");
    EXPECT_EQ(messages.back(), "Error: Could not initialize the Meters object.");
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.rfind("Zelko - Error!", 0) == 0; }),
              0);
}

// A pop-up menu that cannot be made ends the editor's construction with its message; the layout still opens
// and the layout graphics are loaded.
TEST_F(GameScreenTest, APopUpMenuThatCannotBeMadeEndsTheEditorsConstruction)
{
    for (const bool coins : {true, false}) {
        log = GraphicsLog{};
        (coins ? log.coinsPopUpFails : log.lampsPopUpFails) = true;
        auto game = MakeGame();
        bool opened = false;
        const std::vector<std::string> messages =
            Messages([&] { opened = game->Initialize(nullptr, 1280, 800); });
        EXPECT_TRUE(opened);
        EXPECT_EQ(messages, std::vector<std::string>{
                                coins ? "Error: Could not initialize the Coins Pop Up Menu object."
                                      : "Error: Could not initialize the Lamps Pop Up Menu object."});
        EXPECT_EQ(game->Game().loading.progress, 667 - 508 + 7)
            << "the menu bar's six pictures and the panel's";
        EXPECT_TRUE(log.meters);
    }
}

}  // namespace

namespace {

// The GL side loads the 88 pictures into distinct bitmaps in the order of their names.
TEST(LayoutGraphicsOrder, EightyEightDistinctBitmaps)
{
    auto graphics = std::make_unique<LayoutGraphics>();
    const auto order = graphics->InLoadOrder();
    const std::set<Bitmap*> distinct(order.begin(), order.end());
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kLayoutImageCount));
    EXPECT_EQ(distinct.count(nullptr), 0u);
    EXPECT_EQ(order[0], &graphics->lampsOff);
    EXPECT_EQ(order[8], &graphics->lampsOn[7]);
    EXPECT_EQ(order[25], &graphics->alphaBack);
    EXPECT_EQ(order[66], &graphics->prisms[10][0]);
    EXPECT_EQ(order[87], &graphics->prisms[15][1]);
}

}  // namespace
