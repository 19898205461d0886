// sndrom: builds a sound ROM for the machine's sound chip from WAV files.
//
//   sndrom -o OUTPUT WAV... [--bank WAV...]...
//
// The WAV files of each bank become its sample numbers 0, 1, 2, ... in the order given; `--bank` starts
// the next bank. Each sound is played at the chip rate nearest to its own (160,000 / n Hz).
#include "adpcm_encoder.h"
#include "sound_rom_builder.h"
#include "sound_rom_format.h"
#include "wav_file.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: sndrom -o OUTPUT WAV... [--bank WAV...]...\n");
    return 2;
}

bool EncodeWav(const std::string& path, size_t bank, size_t number, SampleBody& body)
{
    MonoSound sound;
    std::string error;
    if (!ReadWavFile(path, sound, error)) {
        std::fprintf(stderr, "sndrom: %s\n", error.c_str());
        return false;
    }
    const uint32_t divider = NearestRateDivider(sound.rate);
    const uint32_t rate = sound_rom::RateOfDivider(divider);
    const std::vector<int16_t> samples = ResampleMono(sound.samples, sound.rate, rate);
    body = EncodeSample(samples, divider);
    std::printf("bank %zu sample %zu: %s, %u Hz, %zu samples, %zu bytes\n", bank, number, path.c_str(), rate,
                samples.size(), body.size());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string output;
    std::vector<std::vector<SampleBody>> banks(1);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else if (arg == "--bank") {
            banks.emplace_back();
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            SampleBody body;
            if (!EncodeWav(arg, banks.size() - 1, banks.back().size(), body)) return 1;
            banks.back().push_back(std::move(body));
        }
    }
    if (output.empty()) return Usage();

    std::vector<uint8_t> rom;
    std::string error;
    if (!BuildSoundRom(banks, rom, error)) {
        std::fprintf(stderr, "sndrom: %s\n", error.c_str());
        return 1;
    }
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    if (!file.write(reinterpret_cast<const char*>(rom.data()), std::streamsize(rom.size()))) {
        std::fprintf(stderr, "sndrom: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
