/*
 * SetRates fixes a 32.32 fixed-point step, Process emits the outputs that lie between the held
 * frame and each new one, and Reset starts a new stream. The phase and the held frame carry across
 * Process calls.
 */
#include "linear_resampler.h"

void LinearResampler::SetRates(uint32_t from_hz, uint32_t to_hz)
{
    if (from_hz == 0 || to_hz == 0) return;
    // Example: 64,000 to 48,000 Hz gives a step of 1.333… input frames per output, so about three
    // outputs come out for every four inputs.
    step = (uint64_t(from_hz) << fraction_bits) / to_hz;
    if (step == 0) step = 1;
}

void LinearResampler::Reset()
{
    phase = 0;
    held[0] = held[1] = 0;
    primed = false;
}

void LinearResampler::Process(const int16_t* frames, size_t count, std::vector<int16_t>& out)
{
    for (size_t i = 0; i < count; ++i) {
        const int16_t* next = frames + 2 * i;
        // The first frame of a stream only becomes held; outputs start once a second frame
        // arrives.
        if (primed) {
            for (; phase < one; phase += step) {
                for (int channel = 0; channel < 2; ++channel) {
                    const int64_t rise = int64_t(next[channel]) - held[channel];
                    out.push_back(
                        static_cast<int16_t>(held[channel] + ((rise * int64_t(phase)) >> fraction_bits)));
                }
            }
            // Leaves the phase below one, measured from the frame that is held next.
            phase -= one;
        }
        held[0] = next[0];
        held[1] = next[1];
        primed = true;
    }
}
