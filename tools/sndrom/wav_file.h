// Reading PCM WAV files (8 or 16 bits, any number of channels) as one mono track.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MonoSound {
    uint32_t rate = 0;             // samples per second
    std::vector<int16_t> samples;  // channels averaged
};

// Parses the bytes of a WAV file; false with `error` set when they are not a PCM WAV file.
bool ParseWav(const std::vector<uint8_t>& bytes, MonoSound& sound, std::string& error);
bool ReadWavFile(const std::string& path, MonoSound& sound, std::string& error);
