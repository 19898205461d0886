// The machine's sample sound device: a uPD7759-style player. The whole sound ROM is decoded into PCM
// when it is loaded; the program picks a bank and a sample number over the bus and polls a ready line,
// and the chip pushes the playing sample's frames into the audio stream every 2,000 cycles.
#pragma once

#include <cstdint>

class SoundChip {
public:
    static constexpr int slot_count_max = 224;   // slot 0 is never filled

    // Device reset (every machine initialise).
    void Start();
    // Tops the audio stream up; called every 2,000 emulated cycles.
    void Feed();

    // Bus side.
    void WriteSampleNumber(uint8_t value);   // 0x480081
    void WriteBankControl(uint8_t value);    // 0x480083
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

    // Registers and channel state (saved with the machine).
    uint8_t bank = 0;
    uint8_t ready = 0;
    int32_t busy = 0;
    uint8_t latched = 0;
    uint8_t playing[8] = {};
    int32_t position[8] = {};
    uint8_t stopped[8] = {};
    uint8_t slot[8] = {};
};
