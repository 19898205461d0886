// The SDL output, run on SDL's disk driver (SDL_AUDIODRIVER=disk, set by CTest), which writes what the
// device plays to a file.
#include "sdl_audio_out.h"
#include "sound_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <unistd.h>

namespace {

// Opens an SDL output whose device writes to its own file.
class SdlOutput : public testing::Test {
protected:
    void SetUp() override
    {
        path = std::filesystem::temp_directory_path() /
               ("sound_test_" + std::to_string(getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
        ASSERT_TRUE(out.Open());
        ASSERT_TRUE(out.CreateStream());
    }
    void TearDown() override
    {
        out.Close();
        std::filesystem::remove(path);
    }

    // Waits until the device has taken the whole queue (with a deadline generous enough for a loaded machine),
    // then closes it and reads the frames it wrote: closing waits for the device's thread, which writes the
    // last frames it took before it ends.
    std::vector<int16_t> PlayedFrames()
    {
        out.SetFrequency(0);  // at the device's own rate the queue is counted in whole device frames
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (out.QueuedBytes() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(out.QueuedBytes(), 0u) << "the device did not play the queue";
        out.Close();
        std::ifstream file(path, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    std::filesystem::path path;
    SdlAudioOut out;
};

// Left = 1000 + 8 i and right its negative: linear in i, so every resampled frame is exact.
std::vector<int16_t> Ramp(int count)
{
    std::vector<int16_t> frames;
    for (int i = 0; i < count; ++i)
        frames.insert(frames.end(), {int16_t(1000 + 8 * i), int16_t(-1000 - 8 * i)});
    return frames;
}

TEST_F(SdlOutput, PlaysTheStreamResampledToTheDeviceRate)
{
    ASSERT_EQ(out.DeviceRate(), 64000u);
    struct Case {
        uint32_t frequency;
        double step;  // input frames per device frame
    };
    // Each case plays on a fresh device: close this one, open one per case.
    for (const Case c : {Case{0, 1.0}, Case{32000, 0.5}, Case{16000, 0.25}, Case{80000, 1.25}}) {
        SCOPED_TRACE(c.frequency);
        out.Close();
        ASSERT_TRUE(out.Open());
        out.Play();
        out.SetFrequency(c.frequency);
        const int count = 1601;
        const std::vector<int16_t> ramp = Ramp(count);
        out.Put(ramp.data(), count * 4);
        const std::vector<int16_t> played = PlayedFrames();

        size_t first = 0;  // the device played silence before the stream's first frame
        while (first < played.size() && played[first] == 0) ++first;
        const size_t expected_frames = static_cast<size_t>(std::ceil((count - 1) / c.step));
        ASSERT_GE(played.size(), first + 2 * expected_frames);
        for (size_t k = 0; k < expected_frames; ++k) {
            const int16_t left = static_cast<int16_t>(1000 + std::lround(8 * c.step * double(k)));
            ASSERT_EQ(played[first + 2 * k], left) << k;
            ASSERT_EQ(played[first + 2 * k + 1], -left) << k;
        }
        for (size_t i = first + 2 * expected_frames; i < played.size(); ++i)
            ASSERT_EQ(played[i], 0) << "after the stream, at " << i;
    }
}

TEST_F(SdlOutput, QueuedBytesCountStreamFramesAtTheCurrentFrequency)
{
    out.Stop();  // paused: nothing is played
    out.SetFrequency(16000);
    const std::vector<int16_t> ramp = Ramp(1001);
    out.Put(ramp.data(), 1001 * 4);  // 4,000 device frames; the last stream frame waits for the next
    EXPECT_EQ(out.QueuedBytes(), 1000u * 4);
    out.Play();
    EXPECT_EQ(out.QueuedBytes(), 0u);
}

// Without an audio device the library gets the silent output, and a chip on it plays to the end in
// emulated time.
TEST(NoAudioDevice, TheMachineRunsOnSilent)
{
    const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::unique_ptr<AudioOut> audio = OpenAudioOut();
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    ASSERT_NE(dynamic_cast<NullAudioOut*>(audio.get()), nullptr);

    TestRom rom;
    rom.AddBank({{0x00, 0x41, 0x11}, {0x00}});
    const auto chip = rom.Decode();
    chip->AttachAudio(audio.get());
    chip->Start();
    chip->CountBusy(15);
    chip->WriteSampleNumber(0);
    chip->Feed();
    chip->CountBusy(15);
    EXPECT_EQ(chip->ReadReady(), 1);
}

}  // namespace
