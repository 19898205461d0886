/*
 * Drives the segment matrix through its StrobeMatrix base: Init resets with the fast segment time
 * constant, column and strobe writes feed the base's state, and Update publishes each segment's
 * level scaled by brightness.
 */
#include "seg_matrix.h"

#include <algorithm>

void SegMatrix::Init()
{
    InitCommon();
    SetTimeConstants(segment_rise_time);
}

void SegMatrix::SetColumn(uint8_t value)
{
    StoreColumnData(value);
}

void SegMatrix::SelectStrobe(uint8_t new_column)
{
    // The previous column is kept in clock_column before the new one is taken, and only the low 4
    // bits are stored, giving columns 0..15.
    clock_column = column;
    column = new_column & 15;
}

void SegMatrix::Update()
{
    const float scale = float(brightness) * (1.0f / 255.0f);
    Publish([&](int i, int32_t segment_level) -> uint8_t {
        // Example: a level of 0 gives (0 + 129) & 255 = 129, and a level of 64 gives 257 & 255 =
        // 1; the result is then raised to floor[i] when that is larger.
        int32_t b = std::max<int32_t>((2 * segment_level + 129) & 255, floor[i]);
        return uint8_t(scale * float(b));
    });
}
