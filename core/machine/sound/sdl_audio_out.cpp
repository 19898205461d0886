/*
 * Plays through SDL2's queued audio. Open asks for a 16-bit stereo device at the stream rate,
 * accepts whatever rate SDL grants, and sets the resampler to convert from the playback frequency
 * to that rate. Put resamples each batch into a reused buffer and queues it. QueuedBytes converts
 * the device queue back into stream bytes at the current frequency, so the chip's top-up counts in
 * its own units. Play and Stop both clear SDL's queue and the resampler's held frame, and they do
 * nothing while no device is open, as do Put and QueuedBytes.
 */
#include "sdl_audio_out.h"

#include <SDL.h>

namespace {

constexpr uint16_t device_buffer_frames = 1024;

}  // namespace

bool SdlAudioOut::Open()
{
    if (device != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = stream_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = device_buffer_frames;
    wanted.callback = nullptr;  // push through the queue
    SDL_AudioSpec obtained{};
    // Only the frequency may differ from the request; SDL converts the other fields to what was
    // asked.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    // A device that reports no usable rate counts as a failure: it is closed and the audio
    // subsystem is released, so OpenAudioOut can fall back to the silent output.
    if (device == 0 || obtained.freq <= 0) {
        if (device != 0) SDL_CloseAudioDevice(device);
        device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_rate = static_cast<uint32_t>(obtained.freq);
    frequency = stream_rate;
    // Each time the device opens, the resampler gets the granted rate and starts a fresh stream.
    resampler.SetRates(frequency, device_rate);
    resampler.Reset();
    return true;
}

void SdlAudioOut::Close()
{
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOut::DropQueue()
{
    SDL_ClearQueuedAudio(device);
    resampler.Reset();
}

void SdlAudioOut::Play()
{
    if (device == 0) return;
    // The queue is cleared before unpausing, so playback begins with the next Put.
    DropQueue();
    SDL_PauseAudioDevice(device, 0);
}

void SdlAudioOut::Stop()
{
    if (device == 0) return;
    SDL_PauseAudioDevice(device, 1);
    DropQueue();
}

void SdlAudioOut::SetFrequency(uint32_t hz)
{
    frequency = PlaybackFrequency(hz);
    resampler.SetRates(frequency, device_rate);
}

uint32_t SdlAudioOut::QueuedBytes()
{
    if (device == 0) return 0;
    const uint64_t queued_device_frames = SDL_GetQueuedAudioSize(device) / bytes_per_frame;
    // Example: with a 48,000 Hz device, 19,200 queued bytes are 4,800 device frames; at a
    // frequency of 8,000 Hz that is 800 stream frames, so 3,200 bytes are reported.
    return static_cast<uint32_t>(queued_device_frames * frequency / device_rate) * bytes_per_frame;
}

void SdlAudioOut::Put(const int16_t* frames, uint32_t bytes)
{
    if (device == 0) return;
    device_frames.clear();
    // The resampler can hold back the last frame, so a small Put may queue nothing.
    resampler.Process(frames, bytes / bytes_per_frame, device_frames);
    if (!device_frames.empty())
        SDL_QueueAudio(device, device_frames.data(),
                       static_cast<uint32_t>(device_frames.size() * sizeof(int16_t)));
}
