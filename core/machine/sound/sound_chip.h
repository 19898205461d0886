// The machine's sample sound device: a uPD7759-style player. The whole sound ROM is decoded into PCM
// when it is loaded; the program picks a bank and a sample number over the bus and polls a ready line,
// and the chip pushes the playing sample's frames into the audio stream every 2,000 cycles.
#pragma once

#include "adpcm.h"
#include "audio_out.h"
#include "null_audio_out.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class SoundChip {
public:
    static constexpr int slot_count_max = 224;  // slot 0 is never filled
    static constexpr uint32_t rom_size_max = 8 * 1024 * 1024;
    static constexpr uint32_t slot_samples_max = 524288;
    static constexpr int bank_count = 8;
    static constexpr int sample_numbers = 128;
    static constexpr int channel_count = 8;  // only channel 0 plays
    static constexpr int frame_buffer_frames = 32000;
    static constexpr uint32_t feed_interval = 2000;  // cycles between two Feed calls
    static constexpr uint32_t queue_target = 3000;   // Feed tops up while fewer bytes are queued
    static constexpr int32_t ready_delay = 15;       // cycles from a stop or a sample's end to ready
    static constexpr uint32_t start_frequency = 8000;

    SoundChip();
    SoundChip(const SoundChip&) = delete;
    SoundChip& operator=(const SoundChip&) = delete;

    // Sends the stream to `output` (the library's audio output, which must stay alive while attached);
    // null sends it to a silent output of the chip's own. The stream is created on the next Start.
    void AttachAudio(AudioOut* output);

    // Reads the sound ROM files (any may be null), stacks them from address 0 up in the order f4, f3,
    // f2, f1 and decodes the result. Returns the total length, or 0 with nothing changed when a file
    // cannot be read or the files together pass 8 MB.
    int32_t LoadRomFiles(const char* f1, const char* f2, const char* f3, const char* f4);
    // Decodes every sample of `sound_rom` into its slot.
    void DecodeRom();

    // Device reset (every machine initialise).
    void Start();
    // Tops the audio stream up; called every 2,000 emulated cycles.
    void Feed();

    // Bus side.
    void WriteSampleNumber(uint8_t value);       // 0x480081
    void WriteBankControl(uint8_t value);        // 0x480083
    uint8_t ReadReady() const { return ready; }  // 0x480085

    // Per-instruction busy countdown; the ready line rises when it runs out. The cycles are those of
    // one clock call, which the idle skip can make far larger than 16 bits.
    void CountBusy(int32_t cycles)
    {
        if (busy > 0) {
            busy -= cycles;
            if (busy <= 0) {
                busy = 0;
                ready = 1;
            }
        }
    }

    // Sound ROM and decoded samples (not saved).
    std::vector<uint8_t> sound_rom;               // rom_length bytes
    std::vector<int16_t> pcm[slot_count_max];     // decoded samples of each slot
    int16_t frames[frame_buffer_frames][2] = {};  // frame buffer handed to the stream
    uint32_t rate[slot_count_max] = {};           // playback rate of each slot in Hz
    uint32_t length[slot_count_max] = {};         // samples in each slot
    uint32_t slot_count = 0;                      // slots filled by the last decode
    uint32_t rom_length = 0;
    AdpcmDecoder adpcm;                                 // decoder state and value while decoding
    uint8_t slot_map[bank_count][sample_numbers] = {};  // slot of (bank, sample number); 0 = none
    uint32_t last_sample[bank_count] = {};              // last sample number of each used bank

    // Registers and channel state (saved with the machine).
    uint8_t bank = 0;
    uint8_t ready = 0;
    int32_t busy = 0;
    uint8_t playing[channel_count] = {};
    int32_t position[channel_count] = {};
    uint8_t stopped[channel_count] = {1};
    uint8_t slot[channel_count] = {};
    uint8_t latched = 0;
    struct ChannelSpare {  // saved and loaded only
        uint8_t after_playing = 0;
        uint32_t after_position = 0;
        uint8_t after_stopped = 0;
        uint32_t after_slot = 0;
    };
    ChannelSpare channel_spare[channel_count];

private:
    // What one decode carries from sample to sample.
    struct DecodeRun;
    void DecodeBank(uint32_t bank_index, DecodeRun& run);
    void DecodeSample(uint32_t start, uint32_t end, uint32_t slot_index, DecodeRun& run);
    // The slot channel 0 plays; a slot number that no slot has (from a state file) plays as slot 0.
    uint32_t PlayingSlot() const;
    int16_t NextSample();

    AudioOut* audio;
    NullAudioOut silent_audio;
};
