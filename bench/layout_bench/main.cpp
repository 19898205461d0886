// Opens the demo layout in the program's own application object without a display (a copy of the build's run
// tree, found by itself, so the bench starts from any folder), runs and draws 600 frames, closes it, and prints
// the time to open, the processor time of each frame's emulation step and output polling (mean and 95th
// percentile) and the peak resident memory.
//   layout_bench [frames, default 600]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/app/application.h"
#include "frontend/screens/offline_game.h"
#include "frontend/screens/screen_state.h"
#include "platform/window.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280, kHeight = 800;

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long StatusKilobytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
    return 0;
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

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ZELKO_NO_MESSAGEBOX", "1", 1);
    const fs::path tree = CopyRunTree();
    if (tree.empty()) return 1;
    fs::current_path(tree / "Zelko");

    if (!platform::InitializeVideo()) return 1;
    auto window = std::make_unique<platform::Window>();
    Application* application = Application::Instance();
    if (!window->Create("layout bench", kWidth, kHeight, false) ||
        !application->Initialize(window.get(), kWidth, kHeight, 0, 1, 1)) {
        std::fprintf(stderr, "layout_bench: the program could not start\n");
        return 1;
    }
    GfxManagement& gfx = *application->GetGfx();

    const auto openStart = std::chrono::steady_clock::now();
    gfx.OpenLayout("../Layouts/Demo/", "Demo.mlf");
    const double openSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - openStart).count();
    auto* game = dynamic_cast<OfflineGameClass*>(gfx.CurrentScreen());
    if (game == nullptr) {
        std::fprintf(stderr, "layout_bench: the demo layout did not open\n");
        return 1;
    }

    // Frame is, for now, the emulation step and the output polling; Render draws and presents at 60 a second.
    std::vector<double> stepMs;
    stepMs.reserve(frames);
    for (int frame = 0; frame < frames; ++frame) {
        const double start = ThreadCpuMs();
        game->Frame(1000.0f / 60);
        stepMs.push_back(ThreadCpuMs() - start);
        if (!gfx.Render()) {
            std::fprintf(stderr, "layout_bench: a frame failed to draw\n");
            return 1;
        }
    }
    const long openKilobytes = StatusKilobytes("VmRSS:");
    gfx.SetState(screen_state::kMainMenu);

    double sum = 0;
    for (double ms : stepMs) sum += ms;
    std::sort(stepMs.begin(), stepMs.end());
    const double p95 = stepMs[std::min(stepMs.size() - 1, stepMs.size() * 95 / 100)];
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("demo layout: open %.2f s\n", openSeconds);
    std::printf(
        "emulation step + polling over %d frames: mean %.3f ms, 95th percentile %.3f ms (processor time)\n",
        frames, sum / frames, p95);
    std::printf("resident memory: %.0f MB with the layout open, peak %.0f MB\n", openKilobytes / 1024.0,
                usage.ru_maxrss / 1024.0);

    application->Shutdown();
    Application::Destroy();
    window.reset();
    platform::ShutdownVideo();
    fs::current_path(tree.parent_path().parent_path());
    fs::remove_all(tree.parent_path());
    return 0;
}
