// The 256 strobed LED segments (8 per column, items 8..15 of a column are never lit); they rise much
// faster than lamp filaments.
#pragma once

#include "strobe_matrix.h"

class SegMatrix : public StrobeMatrix {
public:
    static constexpr int32_t segment_rise_time = 4651;

    // Device reset, with the segments' time constants; the brightness stays.
    void Init();
    void SetColumn(uint8_t value);  // 0x4800AB
    // The strobe write selects the lamps' column; the segments follow it.
    void SelectStrobe(uint8_t new_column);
    // Publishes on and bright for all 256 segments.
    void Update();

    bool operator==(const SegMatrix&) const = default;
};
