// Encoding PCM into the sound chip's sample format: the inverse of the chip's decoder. Quiet stretches
// become silence bytes; everything else becomes 256-code blocks and one counted block at the end of each
// run, each code chosen by running the chip's own decoder one code ahead.
#pragma once

#include <cstdint>
#include <vector>

// The rate divider whose rate (160,000 / (divider + 1) Hz) is nearest to `rate`.
uint32_t NearestRateDivider(uint32_t rate);

// `samples` at `from_hz` resampled to `to_hz`.
std::vector<int16_t> ResampleMono(const std::vector<int16_t>& samples, uint32_t from_hz, uint32_t to_hz);

// One sample's bytes as they go into a bank, from its skipped first byte to the byte that ends it.
// `samples` must already be at the divider's rate.
std::vector<uint8_t> EncodeSample(const std::vector<int16_t>& samples, uint32_t divider);
