// The sound chip's 4-bit ADPCM decoder: each code moves a 9-bit value by an entry of the step table and
// moves the step state up or down. The sound ROM encoder drives the same decoder to track what the chip
// will hear.
#pragma once

#include <cstdint>

struct AdpcmDecoder {
    static constexpr int32_t value_limit = 255;
    static constexpr int32_t pcm_scale = 128;  // PCM sample = value * 128

    int32_t state = 0;  // row of the step table, 0..15
    int32_t value = 0;  // accumulator, -255..255

    void Reset()
    {
        state = 0;
        value = 0;
    }

    // Decodes one 4-bit code and returns the 16-bit PCM sample.
    int16_t Decode(unsigned code);
};
