// Decoding the sound ROM into one PCM slot per sample.
#include "sound_chip.h"

#include "sound_rom_format.h"

#include <algorithm>
#include <cstring>

using namespace sound_rom;

// One run spans every bank of a DecodeRom call, so the rate carries from one sample to the next.
struct SoundChip::DecodeRun {
    uint32_t rate = default_rate;  // rate of the last data block decoded in this load
};

void SoundChip::DecodeRom()
{
    // Every table is cleared first, so a shorter ROM leaves no slots behind from an earlier load.
    std::memset(slot_map, 0, sizeof slot_map);
    std::memset(last_sample, 0, sizeof last_sample);
    slot_count = 0;
    for (int s = 0; s < slot_count_max; ++s) {
        pcm[s] = {};
        rate[s] = 0;
        length[s] = 0;
    }
    rom_length =
        std::min<uint32_t>(rom_length, static_cast<uint32_t>(sound_rom.size()));  // never past the image

    DecodeRun run;
    // Only whole banks are decoded, and at most 8: a 320 KB ROM (0x50000 bytes) gives 2 banks.
    const uint32_t banks = std::min<uint32_t>(rom_length / bank_size, bank_count);
    for (uint32_t b = 0; b < banks; ++b) DecodeBank(b, run);
}

void SoundChip::DecodeBank(uint32_t bank_index, DecodeRun& run)
{
    const uint32_t base = bank_index * bank_size;
    const uint8_t* header = sound_rom.data() + base;
    // A bank is skipped when its signature does not match or its last sample number is 0; its
    // slot_map row then stays all 0.
    if (std::memcmp(header + signature_offset, signature, sizeof signature) != 0 || header[0] == 0) return;
    last_sample[bank_index] = header[0];
    auto sample_start = [&](uint32_t k) {
        const uint8_t* entry = header + start_table_offset + 2 * k;
        // Example: entry bytes 0x01, 0x00 give 0x100 units, so the sample starts at base + 0x200.
        return base + 2 * ((uint32_t(entry[0]) << 8) | entry[1]);
    };
    const uint32_t last = header[0];
    // Sample numbers above 127 get no slot, but the unclamped last still decides the end: if last
    // is above 127, sample 127 ends where sample 128 starts.
    const uint32_t last_mapped = std::min<uint32_t>(last, sample_numbers - 1);
    for (uint32_t k = 0; k <= last_mapped; ++k) {
        // Slot 0 stays empty, so slots 1..223 are filled. Once they are all used, this bank and
        // each later one stop here.
        if (slot_count + 1 >= slot_count_max) return;
        const uint32_t slot_index = ++slot_count;
        const uint32_t end = k < last ? sample_start(k + 1) : base + last_sample_end;
        // The + 1 skips the sample's first byte.
        DecodeSample(sample_start(k) + 1, end, slot_index, run);
        slot_map[bank_index][k] = static_cast<uint8_t>(slot_index);
    }
}

void SoundChip::DecodeSample(uint32_t position_in_rom, uint32_t end, uint32_t slot_index, DecodeRun& run)
{
    std::vector<int16_t>& out = pcm[slot_index];
    out.clear();
    adpcm.Reset();

    // Every byte read and every sample written goes through these two: the sample ends at the ROM's
    // end or when its slot is full.
    bool ended = false;
    auto read_byte = [&](uint8_t& byte) {
        if (position_in_rom >= rom_length) {
            ended = true;
            return false;
        }
        byte = sound_rom[position_in_rom++];
        return true;
    };
    auto decode = [&](unsigned code) {
        if (out.size() >= slot_samples_max) {
            ended = true;
            return false;
        }
        out.push_back(adpcm.Decode(code));
        return true;
    };

    uint32_t block_codes = 0;
    uint32_t repeats_left = 0;
    uint32_t repeat_position = 0;
    bool data_seen = false;
    while (!ended && position_in_rom < end) {
        // While repeats are pending, each pass jumps back to the byte after the repeat control and
        // reads the control byte found there again. Once the count reaches 0, reading goes on from
        // where the last pass stopped.
        if (repeats_left > 0) {
            position_in_rom = repeat_position;
            --repeats_left;
        }
        uint8_t control;
        if (!read_byte(control)) break;
        const uint32_t argument = control & ~control_kind_mask;
        switch (control & control_kind_mask) {
            case control_silence:
                // A zero silence byte ends the sample only after a data block has been read;
                // before that it decodes nothing but still resets the decoder.
                if (argument == 0 && data_seen) {
                    ended = true;
                    continue;
                }
                adpcm.Reset();
                // Example: control 0x03 feeds 60 codes of 0 through the freshly reset decoder.
                for (uint32_t i = 0; i < silence_unit * argument; ++i) {
                    if (!decode(0)) break;
                }
                // A repeat that comes right after a silence therefore decodes no block.
                block_codes = 0;
                continue;
            case control_full_block:
                // Example: control 0x41 has divider 1 and plays at 160,000 / 2 = 80,000 Hz;
                // control 0x60 has argument 0x20, masked to 0, and plays at 160,000 Hz.
                run.rate = RateOfDivider(argument);
                block_codes = full_block_codes;
                data_seen = true;
                break;
            case control_counted_block: {
                run.rate = RateOfDivider(argument);
                uint8_t count;
                // When the count byte is missing, read_byte has already set ended, so the loop
                // exits.
                if (!read_byte(count)) continue;
                // A count of 0 gives 1 code, and 255 gives 256.
                block_codes = uint32_t(count) + 1;
                data_seen = true;
                break;
            }
            case control_repeat:
                // Example: control 0xC2 sets 3 repeats.
                repeats_left = (argument & 7) + 1;
                repeat_position = position_in_rom;
                break;
        }
        uint8_t byte = 0;
        for (uint32_t i = 0; i < block_codes; ++i) {
            // A new byte is read for every even code, high nibble first, so a 3-code block reads 2
            // bytes and leaves the last low nibble unused.
            if (i % 2 == 0 && !read_byte(byte)) break;
            if (!decode(i % 2 == 0 ? byte >> 4 : byte & 15)) break;
        }
    }

    length[slot_index] = static_cast<uint32_t>(out.size());
    // A sample made only of silence takes the rate left by the run's last data block, which may
    // belong to an earlier sample; an empty sample gets the default of 8,000 Hz.
    rate[slot_index] = out.empty() ? default_rate : run.rate;
}
