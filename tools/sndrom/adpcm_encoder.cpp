/*
 * Turns 16-bit mono PCM into the chip's byte stream. EncodeSample walks the samples, alternating
 * between runs of quiet samples, which become silence bytes, and data runs, which EncodeDataRun
 * splits into blocks of 4-bit codes. One AdpcmDecoder models the chip's state through the whole
 * sample: each chosen code is fed to it, so the next choice starts from what the chip will hold.
 */
#include "adpcm_encoder.h"

#include "adpcm.h"
#include "linear_resampler.h"
#include "sound_rom_format.h"

#include <algorithm>
#include <cstdlib>

using namespace sound_rom;

namespace {

// A sample that the decoder's value rounds to 0.
bool IsQuiet(int16_t sample)
{
    return std::abs(int32_t(sample)) < AdpcmDecoder::pcm_scale / 2;
}

// The end of the run of data samples from `begin`: where the next quiet stretch long enough for a
// silence byte starts, or the end.
size_t DataRunEnd(const std::vector<int16_t>& samples, size_t begin)
{
    size_t quiet = 0;
    for (size_t i = begin; i < samples.size(); ++i) {
        quiet = IsQuiet(samples[i]) ? quiet + 1 : 0;
        // quiet counts the latest consecutive quiet samples; when it reaches silence_unit at index
        // i, the quiet stretch began at i + 1 - silence_unit, and that ends the data run.
        if (quiet == silence_unit) return i + 1 - silence_unit;
    }
    return samples.size();
}

size_t QuietRunLength(const std::vector<int16_t>& samples, size_t begin)
{
    size_t end = begin;
    while (end < samples.size() && IsQuiet(samples[end])) ++end;
    return end - begin;
}

int64_t SquaredError(int16_t decoded, int16_t target)
{
    // Kept in 64 bits because a difference of up to 65535, once squared, passes what 32 bits hold.
    const int64_t error = int64_t(decoded) - target;
    return error * error;
}

// The code for targets[0] whose best follow-up code gives the smallest squared error over both
// targets: looking one code ahead lets the step grow in time for a steep slope.
unsigned ChooseCode(const AdpcmDecoder& decoder, const int16_t* targets, size_t available)
{
    unsigned best = 0;
    int64_t best_error = INT64_MAX;
    for (unsigned code = 0; code < 16; ++code) {
        // Each trial decodes on a copy, so the caller's decoder is untouched; 16 codes, each with
        // 16 follow-ups, cost up to 272 trial decodes per sample.
        AdpcmDecoder trial = decoder;
        int64_t error = SquaredError(trial.Decode(code), targets[0]);
        if (available > 1) {
            int64_t follow_up = INT64_MAX;
            for (unsigned next = 0; next < 16; ++next) {
                AdpcmDecoder second = trial;
                follow_up = std::min(follow_up, SquaredError(second.Decode(next), targets[1]));
            }
            error += follow_up;
        }
        // The strict comparison keeps the lowest code on a tie.
        if (error < best_error) {
            best_error = error;
            best = code;
        }
    }
    return best;
}

void EncodeDataRun(const int16_t* samples, size_t count, uint32_t divider, AdpcmDecoder& decoder,
                   std::vector<uint8_t>& body)
{
    while (count > 0) {
        const size_t block = std::min<size_t>(count, full_block_codes);
        if (block == full_block_codes) {
            // With 256-code blocks, a run of 300 codes gives a full block of 256, marked by its
            // control byte alone, then a counted block of 44 whose count byte holds 43.
            body.push_back(static_cast<uint8_t>(control_full_block | divider));
        } else {
            body.push_back(static_cast<uint8_t>(control_counted_block | divider));
            body.push_back(static_cast<uint8_t>(block - 1));
        }
        for (size_t i = 0; i < block; ++i) {
            const unsigned code = ChooseCode(decoder, samples + i, count - i);
            decoder.Decode(code);
            // Two codes go in each byte, the first in the high nibble; an odd last code leaves the
            // low nibble 0.
            if (i % 2 == 0)
                body.push_back(static_cast<uint8_t>(code << 4));
            else
                body.back() |= static_cast<uint8_t>(code);
        }
        samples += block;
        count -= block;
    }
}

}  // namespace

uint32_t NearestRateDivider(uint32_t rate)
{
    // best starts at divider 0, the candidate to beat, and the strict comparison keeps the lower
    // divider on a tie. For 22,050 Hz, divider 6 gives about 22,857 and divider 7 gives 20,000, so
    // 6 wins.
    uint32_t best = 0;
    for (uint32_t divider = 1; divider <= rate_divider_max; ++divider) {
        const auto distance = [&](uint32_t d) { return std::abs(int64_t(RateOfDivider(d)) - int64_t(rate)); };
        if (distance(divider) < distance(best)) best = divider;
    }
    return best;
}

std::vector<int16_t> ResampleMono(const std::vector<int16_t>& samples, uint32_t from_hz, uint32_t to_hz)
{
    if (samples.empty() || from_hz == to_hz) return samples;
    std::vector<int16_t> frames;
    frames.reserve(2 * (samples.size() + 1));
    // Each sample is doubled into a two-channel frame for the resampler, and only the first
    // channel of its output is kept.
    for (int16_t s : samples) frames.insert(frames.end(), {s, s});
    frames.insert(frames.end(), {samples.back(), samples.back()});  // the resampler holds the last frame back
    LinearResampler resampler;
    resampler.SetRates(from_hz, to_hz);
    std::vector<int16_t> resampled_frames;
    resampler.Process(frames.data(), frames.size() / 2, resampled_frames);
    std::vector<int16_t> out(resampled_frames.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = resampled_frames[2 * i];
    return out;
}

std::vector<uint8_t> EncodeSample(const std::vector<int16_t>& samples, uint32_t divider)
{
    divider &= rate_divider_max;
    std::vector<uint8_t> body{0x00};  // the chip skips a sample's first byte
    AdpcmDecoder decoder;
    size_t at = 0;
    while (at < samples.size()) {
        size_t silence_units = QuietRunLength(samples, at) / silence_unit;
        if (silence_units > 0) {
            at += silence_units * silence_unit;
            // The model restarts from its initial state after each silence.
            decoder.Reset();
            // Each silence byte carries at most silence_count_max units, so a longer quiet run
            // takes several bytes, the last one holding the remainder.
            for (; silence_units > 0; silence_units -= std::min<size_t>(silence_units, silence_count_max))
                body.push_back(static_cast<uint8_t>(control_silence |
                                                    std::min<size_t>(silence_units, silence_count_max)));
            continue;
        }
        const size_t end = DataRunEnd(samples, at);
        EncodeDataRun(samples.data() + at, end - at, divider, decoder, body);
        at = end;
    }
    body.push_back(control_silence);  // ends the sample once a data block was read
    return body;
}
