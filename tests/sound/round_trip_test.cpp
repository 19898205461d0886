// Our encoder against the chip's decoder, and the demo machine's sound ROM.
#include "adpcm_encoder.h"
#include "sound_rom_builder.h"
#include "sound_test_support.h"
#include "wav_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

std::vector<int16_t> Tone(double hz, double amplitude, uint32_t rate, size_t count)
{
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * hz * double(i) / rate)));
    return out;
}

std::unique_ptr<SoundChip> DecodeOne(const std::vector<int16_t>& samples, uint32_t divider)
{
    std::vector<uint8_t> rom;
    std::string error;
    EXPECT_TRUE(BuildSoundRom({{EncodeSample(samples, divider)}}, rom, error)) << error;
    auto chip = std::make_unique<SoundChip>();
    chip->sound_rom = rom;
    chip->rom_length = static_cast<uint32_t>(rom.size());
    chip->DecodeRom();
    return chip;
}

struct Errors {
    double rms;
    int peak;  // from sample `settle` on
};

Errors Compare(const std::vector<int16_t>& a, const std::vector<int16_t>& b, size_t settle = 0)
{
    double sum = 0;
    int peak = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const int error = std::abs(int(a[i]) - int(b[i]));
        sum += double(error) * error;
        if (i >= settle) peak = std::max(peak, error);
    }
    return {std::sqrt(sum / double(a.size())), peak};
}

// The stated bounds, for half a second of a tone at half of full scale at 16,000 Hz, as a share of
// full scale (32,768): a 440 Hz tone comes back with an RMS error below 1% and no sample more than
// 3% off; a 1 kHz tone (steeper, so coarser steps) below 2% RMS and 4% at any sample. The decoder
// starts every sample from its smallest step, so the peak is taken from the 8th sample on.
TEST(AdpcmRoundTrip, TonesWithinStatedError)
{
    struct Case {
        double hz;
        double rms_bound;
        int peak_bound;
    };
    for (const Case c : {Case{440, 328, 983}, Case{1000, 655, 1311}}) {
        SCOPED_TRACE(c.hz);
        const std::vector<int16_t> tone = Tone(c.hz, 16384, 16000, 8000);
        const auto chip = DecodeOne(tone, NearestRateDivider(16000));
        EXPECT_EQ(chip->rate[1], 16000u);
        ASSERT_EQ(chip->length[1], tone.size());
        const Errors errors = Compare(tone, chip->pcm[1], 8);
        EXPECT_LT(errors.rms, c.rms_bound);
        EXPECT_LT(errors.peak, c.peak_bound);
    }
}

TEST(AdpcmRoundTrip, QuietStretchBecomesExactSilenceAndKeepsTheLength)
{
    std::vector<int16_t> sound = Tone(500, 8000, 16000, 1000);
    sound.insert(sound.end(), 1234, 0);
    const std::vector<int16_t> tail = Tone(700, 8000, 16000, 777);
    sound.insert(sound.end(), tail.begin(), tail.end());
    const std::vector<uint8_t> body = EncodeSample(sound, 9);
    const auto chip = DecodeOne(sound, 9);
    ASSERT_EQ(chip->length[1], sound.size());
    EXPECT_LT(body.size(), (1000 + 777) / 2 + 100);  // the gap costs a few bytes, not 617
    for (size_t i = 1000 + 20; i < 1000 + 1220; ++i) ASSERT_EQ(chip->pcm[1][i], 0) << i;
    EXPECT_LT(Compare(sound, chip->pcm[1]).rms, 328.0);
}

TEST(AdpcmRoundTrip, NearestRateDivider)
{
    EXPECT_EQ(NearestRateDivider(16000), 9u);
    EXPECT_EQ(NearestRateDivider(44100), 3u);    // 40,000 Hz
    EXPECT_EQ(NearestRateDivider(1000000), 0u);  // 160,000 Hz
    EXPECT_EQ(NearestRateDivider(100), 31u);     // 5,000 Hz
}

TEST(WavFile, StereoEightBitIsMixedToMono)
{
    // 2 channels, 8 bits, 11,025 Hz: frames (0x80, 0xC0) and (0x00, 0xFF).
    const std::vector<uint8_t> wav = {
        'R', 'I', 'F', 'F', 40,  0,   0,   0,   'W',  'A',  'V', 'E', 'f',  'm',  't',  ' ',
        16,  0,   0,   0,   1,   0,   2,   0,   0x11, 0x2B, 0,   0,   0x22, 0x56, 0,    0,
        2,   0,   8,   0,   'd', 'a', 't', 'a', 4,    0,    0,   0,   0x80, 0xC0, 0x00, 0xFF,
    };
    MonoSound sound;
    std::string error;
    ASSERT_TRUE(ParseWav(wav, sound, error)) << error;
    EXPECT_EQ(sound.rate, 11025u);
    EXPECT_EQ(sound.samples, (std::vector<int16_t>{0x2000, -128}));
    std::vector<uint8_t> truncated(wav.begin(), wav.begin() + 30);
    EXPECT_FALSE(ParseWav(truncated, sound, error));
}

// The demo machine's ROM, as its README lists it: bank 0, samples 0 to 2 at 32,000 Hz.
TEST(DemoSoundRom, HoldsTheListedSamples)
{
    std::ifstream file(DEMO_SOUND_ROM, std::ios::binary);
    ASSERT_TRUE(file) << DEMO_SOUND_ROM;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    auto chip = std::make_unique<SoundChip>();
    chip->sound_rom = bytes;
    chip->rom_length = static_cast<uint32_t>(bytes.size());
    chip->DecodeRom();
    const uint32_t seconds_tenths[] = {4, 10, 12};  // at least this long: coin drop, reel spin, win jingle
    for (uint8_t number = 0; number < 3; ++number) {
        const uint8_t slot = chip->slot_map[0][number];
        ASSERT_NE(slot, 0) << int(number);
        EXPECT_EQ(chip->rate[slot], 32000u);
        EXPECT_GE(chip->length[slot], seconds_tenths[number] * 3200);
    }
}

}  // namespace
