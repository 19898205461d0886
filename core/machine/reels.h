// Eight stepper-motor reels (six wired). Every change of a reel's four-coil pattern moves it by a
// signed number of half steps from a fixed table; its opto is lit inside (or, inverted, outside) a
// window of steps that the front end sets.
#pragma once

#include <cstdint>

class ReelBank {
public:
    static constexpr int reels = 8;
    static constexpr int16_t default_steps = 96;

    // Reel reset (every machine initialise).
    void Init();
    // A new coil pattern (0..15) for a reel; pattern 0 (all coils off) changes nothing.
    void SetPhase(uint8_t pattern, unsigned reel);
    // Opto bits as the program reads them at 0x480041: bit i = reel i.
    uint8_t OptoByte() const;

    // Settings from the front end; a reel above 7 is ignored.
    void SetOptoInvert(uint8_t reel, uint8_t value);
    void SetOptoStart(uint8_t reel, uint8_t step);
    void SetOptoEnd(uint8_t reel, uint8_t step);
    void SetSteps(uint8_t reel, uint8_t steps_per_turn);

    bool operator==(const ReelBank&) const = default;

    int16_t reserved_a[reels] = {}, reserved_b[reels] = {}, reserved_c[reels] = {}, reserved_d[reels] = {},
            reserved_e[reels] = {};
    int16_t reserved_grid[16][reels] = {};
    int16_t reached_zero[reels] = {};
    int16_t reserved_f[reels] = {}, reserved_g[reels] = {}, reserved_h[reels] = {};
    int16_t direction[reels] = {};  // 1 after a forward step, 0 after a backward one
    int16_t step_count[reels] = {};
    int16_t prev_step_count[reels] = {};
    int16_t stalled[reels] = {};
    int16_t position[reels] = {};  // 0..steps-1
    int16_t position_out[reels] = {};
    int16_t reserved_i[reels] = {};
    int16_t opto[reels] = {};                // 1 = lit
    int16_t step_table[8][16] = {};          // half-step delta by (old position AND 7, coil pattern)
    uint8_t pattern_history[8][reels] = {};  // last eight patterns, entry 0 newest
    uint8_t pattern[reels] = {};
    uint32_t interval[reels] = {}, prev_interval[reels] = {}, since_step[reels] = {};
    // Not saved: the front end's settings.
    int16_t steps[reels] = {};
    uint16_t opto_invert[reels] = {};
    uint16_t opto_start[reels] = {}, opto_end[reels] = {};

private:
    void UpdateSpeed(unsigned reel);
    void UpdateOpto(unsigned reel);
};
