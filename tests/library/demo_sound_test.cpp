// The demo machine plays its coin sound through the library's audio output, here SDL's disk driver
// (SDL_AUDIODRIVER=disk, set by CTest), which writes what it plays to a file.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "demo_fixture.h"

namespace {

// Samples louder than 1000 in what the device has written to `path` so far.
size_t LoudSamples(const fs::path& path)
{
    const Bytes bytes = ReadBytes(path);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    size_t loud = 0;
    for (int16_t s : samples) loud += std::abs(int(s)) > 1000;
    return loud;
}

}  // namespace

TEST_F(DemoTest, CoinSoundReachesTheAudioDevice)
{
    const fs::path played = temp.Path() / "played.raw";
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    OpenLayout();
    ASSERT_TRUE(PowerOnReady());
    ASSERT_EQ(core.SYSTEM6CoinIn(0, 1, demo::hopper_coin_code), 1);
    // The device plays in real time, behind the queue the machine keeps filled: the frames run at about their
    // own pace until the coin sound has reached the device, with a deadline generous enough for a loaded
    // machine.
    constexpr size_t kCoinSound = 2000;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (LoudSamples(played) <= kCoinSound && std::chrono::steady_clock::now() < deadline) {
        core.SYSTEM6Run(frame_cycles);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    dlclose(library);  // closes the device
    library = nullptr;
    EXPECT_GT(LoudSamples(played), kCoinSound) << ReadBytes(played).size() / 2 << " samples played";
}
