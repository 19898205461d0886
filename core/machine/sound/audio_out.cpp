/*
 * Holds the playback-frequency rule that both outputs share, and picks the library's output.
 */
#include "audio_out.h"

#include "null_audio_out.h"
#include "sdl_audio_out.h"

#include <algorithm>

uint32_t AudioOut::PlaybackFrequency(uint32_t hz)
{
    if (hz == 0) return stream_rate;
    // Example: 200,000 Hz plays at 160,000, and 3,000 Hz plays at 5,000.
    return std::clamp(hz, lowest_frequency, highest_frequency);
}

std::unique_ptr<AudioOut> OpenAudioOut()
{
    auto device = std::make_unique<SdlAudioOut>();
    // When the SDL device cannot be opened, a silent output is opened and returned in its place.
    if (device->Open()) return device;
    auto silent = std::make_unique<NullAudioOut>();
    silent->Open();
    return silent;
}
