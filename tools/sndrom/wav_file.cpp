/*
 * Turns the bytes of a PCM WAV file into one 16-bit mono track. ReadWavFile reads the whole file
 * and hands it to ParseWav, which walks the RIFF chunks after the 12-byte header, keeps the last
 * usable fmt chunk and last data chunk seen, checks the format, then averages the channels of each
 * frame. Parse errors come back prefixed with the path.
 */
#include "wav_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

uint32_t Le16(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
uint32_t Le32(const uint8_t* p)
{
    return Le16(p) | Le16(p + 2) << 16;
}

constexpr uint32_t pcm_format = 1;

}  // namespace

bool ParseWav(const std::vector<uint8_t>& bytes, MonoSound& sound, std::string& error)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    const uint8_t* format = nullptr;
    const uint8_t* data = nullptr;
    size_t data_size = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const size_t size = Le32(chunk + 4);
        const size_t available = bytes.size() - at - 8;
        // The format chunk must hold 16 bytes, since the bit depth is read at offset 14.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && size <= available) format = chunk + 8;
        if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            data_size = size < available ? size : available;  // a short last chunk is read as far as it goes
        }
        // Chunk bodies are padded to even length, so a 5-byte chunk moves at on by 14.
        at += 8 + size + (size & 1);
    }
    if (!format || !data) {
        error = "no format or data chunk";
        return false;
    }
    const uint32_t channels = Le16(format + 2);
    const uint32_t bits = Le16(format + 14);
    sound.rate = Le32(format + 4);
    if (Le16(format) != pcm_format || channels == 0 || (bits != 8 && bits != 16) || sound.rate == 0) {
        error = "only 8-bit or 16-bit PCM is read";
        return false;
    }
    const size_t frame_bytes = channels * bits / 8;
    // A partial last frame is dropped: 10 bytes of 16-bit stereo give 2 frames.
    const size_t frame_count = data_size / frame_bytes;
    sound.samples.resize(frame_count);
    for (size_t f = 0; f < frame_count; ++f) {
        int32_t sum = 0;
        for (uint32_t c = 0; c < channels; ++c) {
            const uint8_t* p = data + f * frame_bytes + c * bits / 8;
            // 8-bit samples are unsigned around 128 and are scaled to 16 bits: 255 becomes 32512,
            // 0 becomes -32768.
            sum += bits == 8 ? (int32_t(p[0]) - 128) * 256 : int16_t(Le16(p));
        }
        sound.samples[f] = static_cast<int16_t>(sum / int32_t(channels));
    }
    return true;
}

bool ReadWavFile(const std::string& path, MonoSound& sound, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (!ParseWav(bytes, sound, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
