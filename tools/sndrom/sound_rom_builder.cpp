/*
 * Lays each bank of encoded samples into its own slice of a zero-filled ROM image, banks one after
 * another. BuildSoundRom checks the bank count, sizes the image and passes each slice to
 * BuildBank, which writes the last sample number, the signature and a table of two-byte sample
 * starts, then copies the samples. A bank's error comes back prefixed with its index.
 */
#include "sound_rom_builder.h"

#include "sound_chip.h"
#include "sound_rom_format.h"

#include <algorithm>

using namespace sound_rom;

namespace {

const SampleBody empty_sample{0x00, 0x00};

// Takes the samples by value so the padding sample added below leaves the caller's bank unchanged.
bool BuildBank(std::vector<SampleBody> samples, uint8_t* bank, std::string& error)
{
    if (samples.empty() || samples.size() > size_t(SoundChip::sample_numbers)) {
        error = "a bank holds 1 to 128 samples";
        return false;
    }
    if (samples.size() == 1) samples.push_back(empty_sample);
    bank[0] = static_cast<uint8_t>(samples.size() - 1);
    std::copy(std::begin(signature), std::end(signature), bank + signature_offset);
    uint32_t at = start_table_offset + 2 * static_cast<uint32_t>(samples.size());
    for (size_t k = 0; k < samples.size(); ++k) {
        // Rounds up to even so that at / 2 loses nothing: 0x105 becomes 0x106, stored as 0x83,
        // high byte first.
        at += at & 1;
        if (samples[k].size() > last_sample_end - at) {
            error = "the samples do not fit in a 128 KB bank";
            return false;
        }
        bank[start_table_offset + 2 * k] = static_cast<uint8_t>(at / 2 >> 8);
        bank[start_table_offset + 2 * k + 1] = static_cast<uint8_t>(at / 2);
        std::copy(samples[k].begin(), samples[k].end(), bank + at);
        at += static_cast<uint32_t>(samples[k].size());
    }
    return true;
}

}  // namespace

bool BuildSoundRom(const std::vector<std::vector<SampleBody>>& banks, std::vector<uint8_t>& rom,
                   std::string& error)
{
    if (banks.empty() || banks.size() > size_t(SoundChip::bank_count)) {
        error = "a sound ROM holds 1 to 8 banks";
        return false;
    }
    // Unused bytes are 0: read as control bytes they are silences of no length.
    rom.assign(banks.size() * bank_size, 0);
    for (size_t b = 0; b < banks.size(); ++b) {
        if (!BuildBank(banks[b], rom.data() + b * bank_size, error)) {
            error = "bank " + std::to_string(b) + ": " + error;
            return false;
        }
    }
    return true;
}
