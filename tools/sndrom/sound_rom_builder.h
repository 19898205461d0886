// Laying encoded samples out in 128 KB banks: the last sample number, the signature, the table of
// sample starts, then the samples, each starting at an even address.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using SampleBody = std::vector<uint8_t>;  // as EncodeSample makes it

// Builds the whole ROM, one bank per entry of `banks`. A bank of one sample gets an empty second
// sample, since the chip skips banks whose last sample number is 0. False with `error` set when a bank
// has no sample or more than 128, its samples do not fit, or there are more than 8 banks.
bool BuildSoundRom(const std::vector<std::vector<SampleBody>>& banks, std::vector<uint8_t>& rom,
                   std::string& error);
