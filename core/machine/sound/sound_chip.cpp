#include "sound_chip.h"

SoundChip::SoundChip() : audio(&silent_audio) {}

void SoundChip::AttachAudio(AudioOut* output)
{
    audio->Stop();
    audio = output ? output : &silent_audio;
}

void SoundChip::Start()
{
    bank = 0;
    ready = 0;
    latched = 0;
    busy = ready_delay;
    audio->Stop();
    if (!audio->CreateStream()) {
        // No stream to be had: the machine runs on, silent.
        audio = &silent_audio;
        audio->CreateStream();
    }
    audio->Play();
    audio->SetFrequency(start_frequency);
}

void SoundChip::WriteBankControl(uint8_t value)
{
    bank = (value >> 1) & 7;
    if (value & 1) {  // stop
        busy = ready_delay;
        ready = 0;
        position[0] = 0;
        playing[0] = 0;
        stopped[0] = 1;
    }
}

void SoundChip::WriteSampleNumber(uint8_t value)
{
    // Numbers past the map have no slot: they play the empty slot 0 like an unknown number.
    latched = value < sample_numbers ? slot_map[bank & 7][value] : 0;
    if (ready == 1) {
        slot[0] = latched;
        playing[0] = 1;
        position[0] = 0;
        stopped[0] = 0;
        ready = 0;
    }
}

uint32_t SoundChip::PlayingSlot() const
{
    return slot[0] < slot_count_max ? slot[0] : 0;
}

int16_t SoundChip::NextSample()
{
    if (!playing[0]) return 0;
    const uint32_t playing_slot = PlayingSlot();
    // A slot without a rate (slot 0, or none loaded) leaves the frequency as it is: 0 would mean the
    // stream's own rate.
    if (position[0] == 0 && rate[playing_slot] != 0) audio->SetFrequency(rate[playing_slot]);
    const uint32_t index = static_cast<uint32_t>(position[0]);
    if (index < length[playing_slot]) {
        position[0] += 1;
        return pcm[playing_slot][index];
    }
    busy = ready_delay;
    playing[0] = 0;
    return 0;
}

// The queued bytes are compared with 3,000 and the shortfall is added as frames, so that right after
// a push at most 12,000 bytes (3,000 frames) wait in the stream.
void SoundChip::Feed()
{
    audio->ElapseCycles(feed_interval);
    const uint32_t queued = audio->QueuedBytes();
    const uint32_t count = queued < queue_target ? queue_target - queued : 0;
    for (uint32_t i = 0; i < count; ++i) {
        const int16_t sample = NextSample();
        frames[i][0] = sample;
        frames[i][1] = sample;
    }
    if (count > 0) audio->Put(&frames[0][0], count * AudioOut::bytes_per_frame);
}
