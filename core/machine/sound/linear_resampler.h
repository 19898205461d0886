// Resamples 16-bit stereo frames from one rate to another by linear interpolation, carrying its
// position across calls so that a stream can be fed in pieces and change its input rate as it goes.
// Output frame k lies at input position k * (from / to); the input frame after it must have arrived,
// so the last input frame is held back until the next call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class LinearResampler {
public:
    void SetRates(uint32_t from_hz, uint32_t to_hz);
    // Forgets the held frame and the position (the next input starts a new stream).
    void Reset();
    // Appends the output frames (interleaved left, right) for `count` input frames.
    void Process(const int16_t* frames, size_t count, std::vector<int16_t>& out);

private:
    static constexpr int fraction_bits = 32;
    static constexpr uint64_t one = uint64_t(1) << fraction_bits;

    uint64_t step = one;   // input frames per output frame, 32.32 fixed point
    uint64_t phase = 0;    // position of the next output after `held`, below one between calls
    int16_t held[2] = {};  // the last input frame
    bool primed = false;   // `held` holds a frame
};
