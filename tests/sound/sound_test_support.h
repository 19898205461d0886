// Helpers for the sound tests: hand-built sound ROM banks and an audio output that records its calls.
#pragma once

#include "audio_out.h"
#include "sound_chip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A sound ROM assembled bank by bank: `AddBank` writes the last sample number, the signature, the start
// table and the given sample bytes (each from its skipped first byte on) at even addresses.
class TestRom {
public:
    std::vector<uint8_t> bytes;

    // Returns the bank's base address.
    uint32_t AddBank(const std::vector<std::vector<uint8_t>>& samples);
    // Puts the bytes at `base + offset`.
    void Put(uint32_t base, uint32_t offset, const std::vector<uint8_t>& data);
    // Points sample k of the bank at `base` to `offset`.
    void SetStart(uint32_t base, uint32_t k, uint32_t offset);

    // A new chip (on the heap: it is large) with this ROM decoded.
    std::unique_ptr<SoundChip> Decode() const;
};

class RecordingAudio : public AudioOut {
public:
    bool Open() override { return true; }
    void Close() override {}
    bool CreateStream() override { return true; }
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
    void SetFrequency(uint32_t hz) override { frequencies.push_back(hz); }
    uint32_t QueuedBytes() override { return queued_bytes; }
    void Put(const int16_t* frames, uint32_t bytes) override
    {
        pushed_frames.push_back(bytes / bytes_per_frame);
        left.clear();
        for (uint32_t i = 0; i < bytes / bytes_per_frame; ++i) {
            left.push_back(frames[2 * i]);
            right_matches_left = right_matches_left && frames[2 * i + 1] == frames[2 * i];
        }
    }

    uint32_t queued_bytes = 0;
    int plays = 0;
    int stops = 0;
    std::vector<uint32_t> frequencies;
    std::vector<uint32_t> pushed_frames;  // frames of each Put
    std::vector<int16_t> left;            // left channel of the last Put
    bool right_matches_left = true;
};

// Writes a file for a test and returns its path (in the temporary folder, named after the process).
std::string WriteTempFile(const std::string& name, const std::vector<uint8_t>& bytes);
