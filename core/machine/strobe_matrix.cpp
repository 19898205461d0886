#include "strobe_matrix.h"

#include <algorithm>

namespace {
// The largest n in 0..63 with n * step < limit, 0 when there is none.
int32_t StepsBelow(int32_t step, int32_t limit)
{
    if (step > 0) {
        if (limit <= 0) return 0;
        return int32_t(std::min<int64_t>((int64_t(limit) - 1) / step, StrobeMatrix::max_level));
    }
    for (int32_t n = StrobeMatrix::max_level; n > 0; --n)
        if (int64_t(n) * step < limit) return n;
    return 0;
}
}  // namespace

void StrobeMatrix::InitCommon()
{
    ZeroArrays(on, bright, level, last_level, fade_level, peak_on, on_acc, off_acc, last_on, reserved_a,
               rise_step, fall_step, floor, activity, active, data, prev_data);
    elapsed = 0;
    column = clock_column = 0;
    last_change = change_time = reserved_d = period = last_active_period = 0;
    reserved_e = 0;
}

void StrobeMatrix::SetTimeConstants(int32_t item_rise_time)
{
    for (int i = 0; i < items; ++i) {
        fall_time[i] = default_fall_time;
        rise_time[i] = item_rise_time;
    }
}

void StrobeMatrix::StoreColumnData(uint32_t value)
{
    unsigned c = column & 15;
    prev_data[c] = data[c];
    data[c] = value;
    Account();
}

void StrobeMatrix::Clock(uint32_t cycles, uint32_t cycle_counter)
{
    elapsed += cycles;
    if (column == clock_column) return;
    clock_column = column;
    change_time = cycle_counter;
    period = cycle_counter - last_change;
    unsigned c = column & 15;
    activity[c] = int32_t(uint32_t(activity[c]) + 1);  // times the column was selected
    for (unsigned j = 0; j < columns; ++j) active[j] = j == c;
    last_active_period = period;
    last_change = cycle_counter;
    change_seen = 1;
    Account();
}

// Items outside the current column get one off step. The items of the current column get sixteen
// steps in a row, on or off by their bit in the column's previous data: the scan of all 256 items
// passes the column's sixteen positions and steps the whole column at each of them. Sixteen off
// steps are one off step of sixteen times the time, since both accumulators saturate.
void StrobeMatrix::Account()
{
    // Past 2^30 cycles every accumulator saturates as it does at 2^30, and the sums stay in 32 bits.
    constexpr uint32_t saturated = 1u << 30;
    const int32_t cycles = int32_t(std::min(elapsed, saturated));
    const int32_t column_cycles = int32_t(std::min<uint64_t>(uint64_t(elapsed) * 16, saturated));
    elapsed = 0;
    const unsigned first = (column & 15) * 16u;
    OffSteps(0, first, cycles);
    OffSteps(first + 16, items - first - 16, cycles);
    uint32_t lit = prev_data[column & 15];
    for (unsigned b = 0; b < 16; ++b) {
        int item = int(first + b);
        if (!((lit >> b) & 1)) {
            OffSteps(unsigned(item), 1, column_cycles);
            continue;
        }
        OnSteps16(item, cycles);
    }
}

void StrobeMatrix::OffSteps(unsigned first, unsigned count, int32_t cycles)
{
    int32_t* off = off_acc + first;
    int32_t* on = on_acc + first;
    for (unsigned i = 0; i < count; ++i) {
        off[i] = std::min(std::min(off[i], accumulator_limit) + cycles, accumulator_limit);
        on[i] = std::max(std::max(on[i], -accumulator_limit) - cycles, -accumulator_limit);
    }
}

// Sixteen on steps in a row. One on step: the accumulator (from 0 if it was negative) grows by the
// cycles; that value becomes last_on, and the peak when it is above the last one; off restarts; the
// accumulator keeps at most the limit. From the second step on, the accumulator is the limited sum
// of the steps so far, so the sixteenth value is min(a + 15 c, limit) + c; the peak ends at that
// value unless nothing grew after the first step (no cycles, or an accumulator already at the limit).
void StrobeMatrix::OnSteps16(int item, int32_t cycles)
{
    int64_t start = std::min(std::max(on_acc[item], 0), accumulator_limit);
    int32_t value = int32_t(std::min<int64_t>(start + 15 * int64_t(cycles), accumulator_limit) + cycles);
    bool grew_after_first = cycles > 0 && start < accumulator_limit;
    if (grew_after_first || last_on[item] < value) peak_on[item] = value;
    last_on[item] = value;
    off_acc[item] = 0;
    on_acc[item] = std::min(value, accumulator_limit);
}

void StrobeMatrix::ComputeSteps(int item)
{
    fall_step[item] = fall_time[item] / 63;
    rise_step[item] = rise_time[item] / 63;
}

int32_t StrobeMatrix::Level(int item, int32_t peak, int32_t off)
{
    ComputeSteps(item);
    int32_t result = StepsBelow(rise_step[item], peak) - StepsBelow(fall_step[item], off);
    fade_level[item] = result;
    return result;
}

int32_t StrobeMatrix::UpdateLevel(int item)
{
    if (off_acc[item] >= 1) return Level(item, peak_on[item], off_acc[item]);
    ComputeSteps(item);
    return std::max(StepsBelow(rise_step[item], on_acc[item]), fade_level[item]);
}
