// The silent output that plays in emulated time.
#include "null_audio_out.h"

#include <gtest/gtest.h>

namespace {

// Each case puts 200 frames and checks how many the given frequency drains in its feeds. At 8,000
// Hz one feed plays 2 frames. At 5,000 Hz one feed is 1.25 frames: three feeds play 3 and four
// play 5, so the fraction carries from feed to feed. Frequency 0 drains 16 frames per feed, which
// is 64,000 Hz.
TEST(NullAudioOut, DrainsWhatTheFrequencyPlaysIn2000Cycles)
{
    struct Case {
        uint32_t frequency;
        uint32_t feeds;
        uint32_t played;
    };
    // 2,000 cycles at 8 MHz are 1/4,000 s.
    for (const Case c :
         {Case{8000, 1, 2}, Case{5000, 4, 5}, Case{5000, 3, 3}, Case{0, 1, 16}, Case{160000, 2, 80}}) {
        SCOPED_TRACE(c.frequency);
        NullAudioOut out;
        out.Play();
        out.SetFrequency(c.frequency);
        const int16_t frames[200 * 2] = {};
        // Frames are stereo pairs of int16_t, so 200 frames are 800 bytes.
        out.Put(frames, 200 * 4);
        for (uint32_t i = 0; i < c.feeds; ++i) out.ElapseCycles(2000);
        EXPECT_EQ(out.QueuedBytes(), (200 - c.played) * 4);
    }
}

// Before Play, cycles drain nothing and the 10 frames (40 bytes) stay queued. Play empties the
// queue, and after that cycles drain.
TEST(NullAudioOut, StoppedDrainsNothingAndPlayDropsTheQueue)
{
    NullAudioOut out;
    const int16_t frames[10 * 2] = {};
    out.Put(frames, sizeof frames);
    out.ElapseCycles(2000);
    EXPECT_EQ(out.QueuedBytes(), 40u);
    out.Play();
    EXPECT_EQ(out.QueuedBytes(), 0u);
    out.Put(frames, sizeof frames);
    out.ElapseCycles(200000);
    EXPECT_EQ(out.QueuedBytes(), 0u);
}

}  // namespace
