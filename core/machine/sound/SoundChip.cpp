// Placeholder bodies: the sample decoder and the audio stream land with the sound device.
#include "SoundChip.h"

void SoundChip::Start()
{
    bank = 0;
    ready = 0;
    latched = 0;
    busy = 15;
}

void SoundChip::Feed() {}

void SoundChip::WriteSampleNumber(uint8_t) {}

void SoundChip::WriteBankControl(uint8_t value)
{
    bank = (value >> 1) & 7;
    if (value & 1) {
        busy = 15;
        ready = 0;
        position[0] = 0;
        playing[0] = 0;
        stopped[0] = 1;
    }
}
