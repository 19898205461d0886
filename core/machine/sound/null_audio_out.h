// A silent output that plays in emulated time: every 2,000 cycles at 8 MHz it drains the frames that
// the current frequency would play in that time. The machine runs on it when there is no audio device,
// and tests and benchmarks use it to stay deterministic.
#pragma once

#include "audio_out.h"

class NullAudioOut : public AudioOut {
public:
    static constexpr uint32_t cpu_clock = 8000000;

    bool Open() override { return true; }
    void Close() override;
    bool CreateStream() override { return true; }
    void Play() override;
    void Stop() override;
    void SetFrequency(uint32_t hz) override { frequency = PlaybackFrequency(hz); }
    uint32_t QueuedBytes() override { return queued_frames * bytes_per_frame; }
    void Put(const int16_t* frames, uint32_t bytes) override;
    void ElapseCycles(uint32_t cycles) override;

private:
    bool playing = false;
    uint32_t frequency = stream_rate;
    uint32_t queued_frames = 0;
    uint64_t played_part = 0;  // frames * cpu_clock not yet played out as a whole frame
};
