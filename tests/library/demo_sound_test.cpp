// The demo machine plays its coin sound through the library's audio output, here SDL's disk driver
// (SDL_AUDIODRIVER=disk, set by CTest), which writes what it plays to a file.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "demo_fixture.h"

TEST_F(DemoTest, CoinSoundReachesTheAudioDevice)
{
    const fs::path played = temp.Path() / "played.raw";
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    OpenLayout();
    ASSERT_TRUE(PowerOnReady());
    ASSERT_EQ(core.SYSTEM6CoinIn(0, 1, demo::hopper_coin_code), 1);
    // The device plays in real time: run the frames at about their own pace.
    for (int frame = 0; frame < 50; ++frame) {
        core.SYSTEM6Run(frame_cycles);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    dlclose(library);  // closes the device
    library = nullptr;

    Bytes bytes = ReadBytes(played);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    size_t loud = 0;
    for (int16_t s : samples) loud += std::abs(int(s)) > 1000;
    EXPECT_GT(loud, 2000u) << samples.size() << " samples played";
}
