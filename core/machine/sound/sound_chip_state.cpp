// The chip's block of the saved machine state.
#include "sound_chip.h"

namespace {

// Little-endian fields written and read in order.
class BlockWriter {
public:
    // Advances a raw pointer without bounds, so the caller's block must have room for every field
    // written.
    explicit BlockWriter(uint8_t* block) : at(block) {}
    void U8(uint8_t value) { *at++ = value; }
    void U32(uint32_t value)
    {
        // Example: 0x12345678 is written as 78 56 34 12.
        for (int i = 0; i < 4; ++i) *at++ = static_cast<uint8_t>(value >> (8 * i));
    }

private:
    uint8_t* at;
};

class BlockReader {
public:
    explicit BlockReader(const uint8_t* block) : at(block) {}
    uint8_t U8() { return *at++; }
    uint32_t U32()
    {
        uint32_t value = 0;
        // Reassembles the bytes in the order U32 wrote them, so any value round-trips.
        for (int i = 0; i < 4; ++i) value |= uint32_t(*at++) << (8 * i);
        return value;
    }

private:
    const uint8_t* at;
};

}  // namespace

// Layout: 17 bytes for each of the 8 channels, then bank, ready, busy and latched, for 143 bytes
// in all. LoadState must read the same fields in the same order.
void SoundChip::SaveState(uint8_t* block) const
{
    BlockWriter out(block);
    for (int c = 0; c < channel_count; ++c) {
        out.U8(playing[c]);
        out.U8(channel_spare[c].after_playing);
        // The signed position is stored by its bits and cast back on load, so negative values also
        // survive.
        out.U32(static_cast<uint32_t>(position[c]));
        out.U32(channel_spare[c].after_position);
        out.U8(stopped[c]);
        out.U8(channel_spare[c].after_stopped);
        out.U8(slot[c]);
        out.U32(channel_spare[c].after_slot);
    }
    out.U8(bank);
    out.U8(ready);
    out.U32(static_cast<uint32_t>(busy));
    out.U8(latched);
}

void SoundChip::LoadState(const uint8_t* block)
{
    BlockReader in(block);
    for (int c = 0; c < channel_count; ++c) {
        playing[c] = in.U8();
        channel_spare[c].after_playing = in.U8();
        position[c] = static_cast<int32_t>(in.U32());
        channel_spare[c].after_position = in.U32();
        stopped[c] = in.U8();
        channel_spare[c].after_stopped = in.U8();
        // The slot is restored without a range check; PlayingSlot turns a slot number past the
        // table into slot 0 when it plays.
        slot[c] = in.U8();
        channel_spare[c].after_slot = in.U32();
    }
    bank = in.U8();
    ready = in.U8();
    // busy goes back to signed, so a countdown saved at any value resumes exactly where it
    // stopped.
    busy = static_cast<int32_t>(in.U32());
    latched = in.U8();
}
