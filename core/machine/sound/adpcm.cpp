#include "adpcm.h"

#include "adpcm_step_table.h"

#include <algorithm>

namespace {

// How each code moves the step state: small changes shrink the step, large ones grow it.
constexpr int8_t state_change[16] = {-1, -1, 0, 0, 1, 2, 2, 3, -1, -1, 0, 0, 1, 2, 2, 3};

}  // namespace

int16_t AdpcmDecoder::Decode(unsigned code)
{
    code &= 15;
    value += adpcm_step_table[state][code];
    state = std::clamp(state + state_change[code], 0, 15);
    value = std::clamp(value, -value_limit, value_limit);
    return static_cast<int16_t>(value * pcm_scale);
}
