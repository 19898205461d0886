// The audio device through SDL2's audio queue: the stream's frames are resampled from the current
// frequency to the device's rate and queued; SDL plays them on its own thread.
#pragma once

#include "audio_out.h"
#include "linear_resampler.h"

#include <vector>

class SdlAudioOut : public AudioOut {
public:
    ~SdlAudioOut() override { Close(); }

    bool Open() override;
    void Close() override;
    bool CreateStream() override { return device != 0; }
    void Play() override;
    void Stop() override;
    void SetFrequency(uint32_t hz) override;
    uint32_t QueuedBytes() override;
    void Put(const int16_t* frames, uint32_t bytes) override;

    // The rate the device plays at, once open.
    uint32_t DeviceRate() const { return device_rate; }

private:
    void DropQueue();

    uint32_t device = 0;  // SDL audio device id, 0 when closed
    uint32_t device_rate = stream_rate;
    uint32_t frequency = stream_rate;
    LinearResampler resampler;
    std::vector<int16_t> device_frames;
};
