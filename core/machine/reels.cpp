/*
 * A reel moves only when SetPhase gets a non-zero pattern that differs from its last one. The
 * half-step delta comes from step_table, indexed by the low three bits of the position and the
 * pattern, and the position wraps by the steps per turn. Each change also records the interval
 * between changes, runs the speed bookkeeping and recomputes the reel's opto from the front end's
 * window. Init copies the table, clears the moving state, sets 96 steps per turn and inverts the
 * optos of reels 4 to 7.
 */
#include "reels.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {
constexpr int16_t half_steps[8][16] = {
    {0, 0, 0, 0, 2, 1, 3, 0, -2, -1, -3, 0, 0, 0, 0, 0}, {0, -1, 3, 0, 1, 0, 2, 0, -3, -2, 0, 0, 0, 0, 0, 0},
    {0, -2, 2, 0, 0, -1, 1, 0, 0, -3, 3, 0, 0, 0, 0, 0}, {0, -3, 1, 0, -1, -2, 0, 0, 3, 0, 2, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, -2, -3, -1, 0, 2, 3, 1, 0, 0, 0, 0, 0}, {0, 3, -1, 0, -3, 0, -2, 0, 1, 2, 0, 0, 0, 0, 0, 0},
    {0, 2, -2, 0, 0, 3, -3, 0, 0, 1, -1, 0, 0, 0, 0, 0}, {0, 1, -3, 0, 3, 2, 0, 0, -1, 0, -2, 0, 0, 0, 0, 0},
};
// An interval must differ from the previous one by more than this to change step_count.
constexpr uint32_t speed_change_cycles = 2000;
constexpr uint32_t stall_cycles = 120000;
}  // namespace

void ReelBank::Init()
{
    std::memcpy(step_table, half_steps, sizeof step_table);
    // pattern, pattern_history, reserved_grid and the interval counters are not in this list and
    // keep their values across Init.
    for (int16_t* field : {reserved_a, reserved_b, reserved_c, reserved_d, reserved_e, reached_zero,
                           reserved_f, reserved_g, reserved_h, direction, step_count, prev_step_count,
                           stalled, position, position_out, reserved_i, opto})
        std::memset(field, 0, sizeof(int16_t) * reels);
    for (int r = 0; r < reels; ++r) {
        stalled[r] = 1;
        steps[r] = default_steps;
        opto_start[r] = opto_end[r] = 0;
        opto_invert[r] = r < 4 ? 0 : 1;
    }
}

void ReelBank::SetPhase(uint8_t new_pattern, unsigned reel)
{
    new_pattern &= 15;
    if (new_pattern == 0 || reel >= reels) return;
    // The history shifts even when the pattern repeats, so repeats are recorded.
    for (int entry = 7; entry > 0; --entry) pattern_history[entry][reel] = pattern_history[entry - 1][reel];
    pattern_history[0][reel] = pattern[reel];
    uint8_t old_pattern = pattern[reel];
    pattern[reel] = new_pattern;
    if (new_pattern == old_pattern) return;

    prev_interval[reel] = interval[reel];
    interval[reel] = since_step[reel];
    since_step[reel] = 0;
    int16_t delta = step_table[position[reel] & 7][new_pattern];
    // A delta of 0 leaves the direction as it was.
    if (delta < 0) direction[reel] = 0;
    if (delta > 0) direction[reel] = 1;
    UpdateSpeed(reel);

    int16_t turn = steps[reel];
    if (turn > 0) {  // a reel of 0 steps per turn keeps its position
        // Adding turn keeps the sum non-negative for positions in range: steps 96, position 0 and
        // delta -3 give 93; position 95 and delta 2 give 1. The next line handles a position left
        // out of range, for example after a new step count.
        int moved = (turn + delta + position[reel]) % turn;
        if (moved < 0) moved += turn;
        position[reel] = int16_t(moved);
    }
    position_out[reel] = position[reel];
    UpdateOpto(reel);
}

// Speed bookkeeping: read only by the state file.
void ReelBank::UpdateSpeed(unsigned reel)
{
    // For example, an interval of 10,000 after 13,000 is more than 2,000 shorter and raises
    // step_count. A difference of 2,000 or less changes nothing.
    if (std::abs(int64_t(interval[reel]) - int64_t(prev_interval[reel])) > speed_change_cycles) {
        prev_step_count[reel] = step_count[reel];
        if (interval[reel] < prev_interval[reel]) {
            ++step_count[reel];
        } else {
            bool was_positive = step_count[reel] > 0;
            --step_count[reel];
            // reached_zero is set only on a fall from positive to 0; only Init clears it.
            if (was_positive && step_count[reel] == 0) reached_zero[reel] = 1;
        }
    }
    // SetPhase zeroes since_step just before this call, so there the stall test depends on
    // step_count alone.
    if (step_count[reel] != 0 && since_step[reel] <= stall_cycles) {
        stalled[reel] = 0;
    } else {
        step_count[reel] = 0;
        prev_step_count[reel] = 0;
        stalled[reel] = 1;
    }
}

void ReelBank::UpdateOpto(unsigned reel)
{
    int p = position[reel];
    // The window is half-open: start 10 and end 14 light steps 10 to 13. A start at or past the
    // end lights nothing, or everything when inverted.
    bool inside = opto_start[reel] <= p && p < opto_end[reel];
    opto[reel] = opto_invert[reel] ? !inside : inside;
}

uint8_t ReelBank::OptoByte() const
{
    uint8_t value = 0;
    for (int r = 0; r < reels; ++r) value |= uint8_t((opto[r] & 1) << r);
    return value;
}

void ReelBank::SetOptoInvert(uint8_t reel, uint8_t value)
{
    // The opto keeps its old value until the reel's next pattern change; the same holds for the
    // window setters.
    if (reel < reels) opto_invert[reel] = value;
}

void ReelBank::SetOptoStart(uint8_t reel, uint8_t step)
{
    if (reel < reels) opto_start[reel] = step;
}

void ReelBank::SetOptoEnd(uint8_t reel, uint8_t step)
{
    if (reel < reels) opto_end[reel] = step;
}

void ReelBank::SetSteps(uint8_t reel, uint8_t steps_per_turn)
{
    // A new step count takes effect at the next move, whose modulo brings the position into range;
    // 0 stops the reel moving.
    if (reel < reels) steps[reel] = steps_per_turn;
}
