// What the lamp and LED-segment matrices share: the program selects one of 16 strobe columns and
// writes that column's data; per item (column * 16 + bit) the matrix accumulates on and off time
// and derives a level 0..63 that rises and falls with the item's time constants.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

class StrobeMatrix {
public:
    static constexpr int items = 256;
    static constexpr int columns = 16;
    static constexpr int32_t accumulator_limit = 5000000;
    static constexpr int32_t max_level = 63;
    static constexpr int32_t default_fall_time = 534883;

    // After every instruction: accounts a column change that a strobe write made since the last call.
    void Clock(uint32_t cycles, uint32_t cycle_counter);
    bool ColumnChangePending() const { return column != clock_column; }
    // The level of a fading item: rise steps reached by peak minus fall steps reached by off.
    int32_t Level(int item, int32_t peak, int32_t off);

    bool operator==(const StrobeMatrix&) const = default;

    // Fields in the order the machine state writes them (per item, then per column, then the rest);
    // on_acc is not saved.
    uint8_t on[items] = {};      // output: lit at the last update
    uint8_t bright[items] = {};  // output: brightness byte at the last update
    int32_t level[items] = {};
    int32_t last_level[items] = {};
    int32_t fade_level[items] = {};
    int32_t peak_on[items] = {};
    int32_t on_acc[items] = {};   // -accumulator_limit..accumulator_limit
    int32_t off_acc[items] = {};  // 0..accumulator_limit
    int32_t last_on[items] = {};
    int32_t reserved_a[items] = {};
    int32_t rise_step[items] = {};
    int32_t fall_step[items] = {};
    int32_t fall_time[items] = {};
    int32_t rise_time[items] = {};
    int32_t reserved_b[items] = {};
    int32_t reserved_c[items] = {};
    uint8_t floor[items] = {};  // lowest brightness of a lit segment
    int32_t activity[columns] = {};
    int32_t active[columns] = {};
    uint32_t data[columns] = {};
    uint32_t prev_data[columns] = {};
    uint8_t column = 0;        // current strobe column
    uint8_t clock_column = 0;  // column seen by the last column-change accounting
    uint32_t last_change = 0;
    uint32_t change_time = 0;
    uint32_t reserved_d = 0;
    uint32_t period = 0;  // cycles between the last two column changes
    uint32_t last_active_period = 0;
    uint32_t elapsed = 0;  // cycles not yet accounted
    uint32_t change_seen = 0;
    uint8_t reserved_e = 0;
    uint8_t brightness = 0;  // the common brightness byte

protected:
    // Every element of each array to zero.
    template <class... Arrays>
    static void ZeroArrays(Arrays&... arrays)
    {
        (std::fill(std::begin(arrays), std::end(arrays), 0), ...);
    }
    void InitCommon();
    // Every item's time constants: the default fall time and this rise time.
    void SetTimeConstants(int32_t item_rise_time);
    // Data of the current column; the time since the last accounting is charged to the old data.
    void StoreColumnData(uint32_t value);
    // Level of one item for an update (step 1 of the update).
    int32_t UpdateLevel(int item);
    // Publishes on and bright of every item; brightness_of(item, level) gives a lit item's byte.
    template <class Brightness>
    void Publish(Brightness brightness_of)
    {
        for (int i = 0; i < items; ++i) {
            int32_t item_level = UpdateLevel(i);
            level[i] = item_level;
            on[i] = item_level >= 1;
            bright[i] = item_level >= 1 ? brightness_of(i, item_level) : 0;
            last_level[i] = item_level;
        }
    }

private:
    void Account();
    // The item's rise and fall steps: a level's share of its time constants.
    void ComputeSteps(int item);
    void OffSteps(unsigned first, unsigned count, int32_t cycles);
    void OnSteps16(int item, int32_t cycles);
};
