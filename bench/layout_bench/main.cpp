// Opens the demo layout in the program's own application object without a display (a copy of the build's run
// tree, found by itself, so the bench starts from any folder) in a 1280 x 800 window, runs and draws 600
// frames with every lamp lit and the reels turning, closes it, and prints the time to open, the processor
// time of each frame's Frame (the emulation step and polling) alone and of Frame and Render with its
// presentation (mean and 95th percentile), on the program's thread and on all the process's threads (Mesa's
// software renderer draws on threads of its own), the draw calls per frame, and the resident memory.
// With --menus the demo is reached as a user reaches it: the program's own frames (scripted input, frame,
// drawing, presentation and frame pace) click through the main menu and the layout menu, then run 600 more
// frames with the demo open; it prints the resident memory on the main menu, with the demo open, and the peak.
// Then it leaves the demo for the main menu and opens it again, 100 times, and prints the resident memory with
// the layout open early on and at the end: what each opening leaves behind adds up there.
//   layout_bench [frames, default 600]
//   layout_bench --menus [frames, default 600] [openings, default 100, at least 20]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/files/safe_file.h"
#include "frontend/app/application.h"
#include "frontend/engine/device_context.h"
#include "frontend/screens/offline_game.h"
#include "frontend/screens/screen_state.h"
#include "platform/gl.h"
#include "platform/window.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280, kHeight = 800;

double CpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Every lamp of the layout lit at full brightness and the reels turning, over what the machine shows.
void LightEverything(LayoutRecords& records, int frame)
{
    for (LampRecord& lamp : records.lamps) lamp.on = 1, lamp.brightness = 1;
    for (SegmentLampRecord& segment : records.segmentLamps) segment.on = 1, segment.brightness = 1;
    for (CoinLampRecord& lamp : records.coinLamps) lamp.on = 1;
    for (ReelRecord& reel : records.reels)
        if (reel.steps != 0) reel.position = (frame * 3) % int32_t(reel.steps);
}

// Mean and 95th percentile of a sample.
struct Spread {
    double mean = 0, p95 = 0;
};
Spread SpreadOf(std::vector<double> values)
{
    Spread spread;
    for (double v : values) spread.mean += v;
    spread.mean /= double(values.size());
    std::sort(values.begin(), values.end());
    spread.p95 = values[std::min(values.size() - 1, values.size() * 95 / 100)];
    return spread;
}

long StatusKilobytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
    return 0;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The clicks that take the main menu to the layout menu and the layout menu to the demo, as frames of the input
// script; the demo opens within the frame of the last one.
constexpr char kMenuClicks[] =
    "5 move 576 112\n8 press\n10 release\n14 move 900 760\n22 move 128 100\n24 press\n26 release\n";
constexpr int kMainMenuShownFrame = 4;
constexpr int kFramesToOpenAtMost = 120;

// Runs the program's own frames through the menus to the demo and `frames` more; false when the demo did not
// open or a frame failed.
bool RunThroughMenus(Application& application, GfxManagement& gfx, int frames)
{
    long menuKilobytes = 0;
    int frame = 0;
    for (; frame < kFramesToOpenAtMost && dynamic_cast<OfflineGameClass*>(gfx.CurrentScreen()) == nullptr;
         ++frame) {
        if (application.Frame() != FrameOutcome::GoOn) return false;
        if (frame + 1 == kMainMenuShownFrame) menuKilobytes = StatusKilobytes("VmRSS:");
    }
    if (dynamic_cast<OfflineGameClass*>(gfx.CurrentScreen()) == nullptr) {
        std::fprintf(stderr, "layout_bench: the menus did not open the demo layout\n");
        return false;
    }
    for (int more = 0; more < frames; ++more)
        if (application.Frame() != FrameOutcome::GoOn) return false;
    std::printf("demo layout through the menus, %d x %d, the program's own frames: open after %d frames\n",
                kWidth, kHeight, frame);
    std::printf(
        "resident memory: %.0f MiB on the main menu, %.0f MiB with the layout open %d frames, peak %.0f "
        "MiB\n",
        menuKilobytes / 1024.0, StatusKilobytes("VmRSS:") / 1024.0, frames, PeakKilobytes() / 1024.0);
    return true;
}

// Leaves the demo for the main menu and opens it again `openings` times, with a few frames each time; prints the
// resident memory with the layout open, the least of ten openings early on and of the last ten. The software
// renderer gives a closed layout's large pictures back at a time of its own, sometimes only after the next
// layout has opened, so one opening may count two layouts' pictures: the least of ten is what a leak raises.
bool ReopenDemo(Application& application, GfxManagement& gfx, int openings)
{
    constexpr int kWindow = 10,
                  kSettled = 5;  // the first openings fill the allocator's and the driver's pools
    long early = LONG_MAX, late = LONG_MAX;
    for (int opening = 1; opening <= openings; ++opening) {
        if (!gfx.SetState(screen_state::kMainMenu) || application.Frame() != FrameOutcome::GoOn) return false;
        if (!gfx.OpenLayout("../Layouts/Demo/", "Demo.mlf") ||
            dynamic_cast<OfflineGameClass*>(gfx.CurrentScreen()) == nullptr) {
            std::fprintf(stderr, "layout_bench: opening %d of the demo layout failed\n", opening);
            return false;
        }
        for (int frame = 0; frame < 3; ++frame)
            if (application.Frame() != FrameOutcome::GoOn) return false;
        const long kilobytes = StatusKilobytes("VmRSS:");
        if (opening > kSettled && opening <= kSettled + kWindow) early = std::min(early, kilobytes);
        if (opening > openings - kWindow) late = std::min(late, kilobytes);
    }
    std::printf(
        "resident memory with the layout open, %d openings: openings %d to %d at least %.0f MiB, %d to %d at "
        "least %.0f MiB, peak %.0f MiB\n",
        openings, kSettled + 1, kSettled + kWindow, early / 1024.0, openings - kWindow + 1, openings,
        late / 1024.0, PeakKilobytes() / 1024.0);
    return true;
}

// A private copy of the run tree: the layout writes its RAM when it closes.
fs::path CopyRunTree()
{
    std::string pattern = (fs::temp_directory_path() / "layout-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    const fs::path tree = fs::path(pattern) / "runtree";
    fs::copy(RUNTREE_DIR, tree, fs::copy_options::recursive);
    return tree;
}

// Closes the program and removes the run tree's copy.
void Close(Application& application, std::unique_ptr<platform::Window> window, const fs::path& tree)
{
    application.Shutdown();
    Application::Destroy();
    window.reset();
    platform::ShutdownVideo();
    fs::current_path(tree.parent_path().parent_path());
    fs::remove_all(tree.parent_path());
}

}  // namespace

int main(int argc, char** argv)
{
    const bool throughMenus = argc > 1 && std::string(argv[1]) == "--menus";
    const int framesArgument = throughMenus ? 2 : 1;
    const int frames = argc > framesArgument ? std::max(1, std::atoi(argv[framesArgument])) : 600;
    const int openings = argc > framesArgument + 1 ? std::max(20, std::atoi(argv[framesArgument + 1])) : 100;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ZELKO_NO_MESSAGEBOX", "1", 1);
    const fs::path tree = CopyRunTree();
    if (tree.empty()) return 1;
    fs::current_path(tree / "Zelko");
    if (throughMenus) {
        const std::string script = (tree / "menu-clicks.txt").string();
        if (!files::ReplaceFile(script, reinterpret_cast<const uint8_t*>(kMenuClicks),
                                sizeof kMenuClicks - 1))
            return 1;
        setenv("ZELKO_INPUT_SCRIPT", script.c_str(), 1);
    }

    if (!platform::InitializeVideo()) return 1;
    auto window = std::make_unique<platform::Window>();
    Application* application = Application::Instance();
    if (!window->Create("layout bench", kWidth, kHeight, false) ||
        !application->Initialize(window.get(), kWidth, kHeight, 0, 1, 1)) {
        std::fprintf(stderr, "layout_bench: the program could not start\n");
        return 1;
    }
    GfxManagement& gfx = *application->GetGfx();
    if (throughMenus) {
        const bool ran =
            RunThroughMenus(*application, gfx, frames) && ReopenDemo(*application, gfx, openings);
        Close(*application, std::move(window), tree);
        return ran ? 0 : 1;
    }

    const auto openStart = std::chrono::steady_clock::now();
    const bool opened = gfx.OpenLayout("../Layouts/Demo/", "Demo.mlf");
    const double openSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - openStart).count();
    auto* game = dynamic_cast<OfflineGameClass*>(gfx.CurrentScreen());
    if (!opened || game == nullptr) {
        std::fprintf(stderr, "layout_bench: the demo layout did not open\n");
        return 1;
    }

    const DeviceContext& context = *application->GetRenderDevice()->GetDeviceContext();
    std::vector<double> stepMs, threadMs, processMs, draws;
    for (int frame = 0; frame < frames; ++frame) {
        const double threadStart = CpuMs(CLOCK_THREAD_CPUTIME_ID),
                     processStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const uint64_t drawsBefore = context.DrawCount();
        game->Frame(1000.0f / 60);
        stepMs.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - threadStart);
        LightEverything(game->Game().records, frame);
        if (!gfx.Render()) {
            std::fprintf(stderr, "layout_bench: a frame failed to draw\n");
            return 1;
        }
        // The software renderer queues frames and draws several at once; finishing each frame charges it with
        // its own drawing.
        glFinish();
        threadMs.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - threadStart);
        processMs.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processStart);
        draws.push_back(double(context.DrawCount() - drawsBefore));
    }
    const long openKilobytes = StatusKilobytes("VmRSS:");
    gfx.SetState(screen_state::kMainMenu);

    const Spread step = SpreadOf(stepMs), thread = SpreadOf(threadMs), process = SpreadOf(processMs),
                 drawn = SpreadOf(draws);
    std::printf("demo layout, %d x %d, every lamp lit, reels turning: open %.2f s\n", kWidth, kHeight,
                openSeconds);
    // Without input or the editor, Frame is the emulation step and the polling of the machine's outputs.
    std::printf(
        "emulation step + polling (Frame), over %d frames, processor time per frame: mean %.3f ms, 95th "
        "percentile %.3f ms\n",
        frames, step.mean, step.p95);
    std::printf("Frame + Render with the presentation, over %d frames, processor time per frame:\n", frames);
    std::printf("  the program's thread: mean %.3f ms, 95th percentile %.3f ms\n", thread.mean, thread.p95);
    std::printf("  all threads (the software renderer's too): mean %.3f ms, 95th percentile %.3f ms\n",
                process.mean, process.p95);
    std::printf("draw calls per frame: mean %.1f\n", drawn.mean);
    std::printf("resident memory: %.0f MiB with the layout open, peak %.0f MiB\n", openKilobytes / 1024.0,
                PeakKilobytes() / 1024.0);
    Close(*application, std::move(window), tree);
    return 0;
}
