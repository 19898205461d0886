// Where the sound chip's frames go: one push stream of 16-bit stereo frames (left, right) whose playback
// frequency can be changed while it plays. The stream's own rate is 64,000 Hz; the chip sets the
// frequency of the sample it plays (5,000 to 160,000 Hz) and tops the queue up every 2,000 cycles.
//
// The library opens one output when it is loaded and closes it when it is unloaded (OpenAudioOut).
#pragma once

#include <cstdint>
#include <memory>

class AudioOut {
public:
    static constexpr uint32_t stream_rate = 64000;
    static constexpr uint32_t lowest_frequency = 5000;
    static constexpr uint32_t highest_frequency = 160000;
    static constexpr uint32_t bytes_per_frame = 4;

    virtual ~AudioOut() = default;

    // Opens the audio device; false when there is none.
    virtual bool Open() = 0;
    // Frees the stream and closes the device.
    virtual void Close() = 0;

    // Creates the push stream unless it exists; false when it cannot be had.
    virtual bool CreateStream() = 0;
    // Plays from the start: whatever is queued is dropped.
    virtual void Play() = 0;
    // Stops playing and drops whatever is queued.
    virtual void Stop() = 0;
    // Playback frequency in Hz; 0 means the stream's own rate.
    virtual void SetFrequency(uint32_t hz) = 0;
    // Bytes queued and not yet played, counted in stream frames of 4 bytes at the current frequency.
    virtual uint32_t QueuedBytes() = 0;
    // Queues frames (bytes / 4 of them).
    virtual void Put(const int16_t* frames, uint32_t bytes) = 0;

    // Emulated time passed since the last call; only an output that plays in emulated time uses it.
    virtual void ElapseCycles(uint32_t cycles) { (void)cycles; }

protected:
    // The frequency that a SetFrequency value plays at.
    static uint32_t PlaybackFrequency(uint32_t hz);
};

// The library's output: the audio device when one can be opened, otherwise a silent output that plays
// in emulated time. Never null.
std::unique_ptr<AudioOut> OpenAudioOut();
