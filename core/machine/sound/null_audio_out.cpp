/*
 * Keeps only a count of queued frames. Put adds to it, ElapseCycles drains what the current
 * frequency plays in the given cycles, and Play and Stop empty it.
 */
#include "null_audio_out.h"

#include <algorithm>

void NullAudioOut::Close()
{
    Stop();
}

void NullAudioOut::Play()
{
    playing = true;
    queued_frames = 0;
    played_part = 0;
}

void NullAudioOut::Stop()
{
    playing = false;
    queued_frames = 0;
    played_part = 0;
}

void NullAudioOut::Put(const int16_t*, uint32_t bytes)
{
    queued_frames += bytes / bytes_per_frame;
}

void NullAudioOut::ElapseCycles(uint32_t cycles)
{
    if (!playing) return;
    // Example: 2,000 cycles at 64,000 Hz add 128,000,000, which is exactly 16 frames at 8 MHz; any
    // remainder carries over to the next call.
    played_part += uint64_t(frequency) * cycles;
    const uint64_t played = played_part / cpu_clock;
    played_part %= cpu_clock;
    // The drain is capped at what is queued, so the count cannot wrap below zero.
    queued_frames -= static_cast<uint32_t>(std::min<uint64_t>(played, queued_frames));
}
