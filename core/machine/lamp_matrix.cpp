/*
 * Lamp on-times are counted lazily. AddOnTime only advances strobe_timer, and CountOnTime credits
 * the cycles since on_time_counted to the selected column's lit lamps before the column or its
 * data changes. When the strobe moves to another column, that column's on-times over its last
 * strobe cycle become effective voltages. Update scales each lamp's published brightness by those
 * voltages.
 */
#include "lamp_matrix.h"

#include <cmath>

void LampMatrix::Clear()
{
    *this = LampMatrix();
    SetTimeConstants(lamp_rise_time);
}

void LampMatrix::Init()
{
    InitCommon();
    brightness = 0;
    ZeroArrays(data_bit, on_time, column_time, voltage, factor);
    strobe_timer = 0;
    peak_voltage = default_peak_voltage;
    on_time_counted = 0;
}

// Adds the strobe clock's cycles since the last count to the on-time of the lit lamps of the column.
void LampMatrix::CountOnTime()
{
    // The unsigned difference is the cycles not yet credited; on_time_counted catches up so they
    // are credited once.
    uint32_t cycles = strobe_timer - on_time_counted;
    on_time_counted = strobe_timer;
    if (cycles == 0) return;
    unsigned first = (column & 15) * 16u;
    for (unsigned i = 0; i < 16; ++i) on_time[first + i] += data_bit[first + i] ? cycles : 0;
}

void LampMatrix::SetColumn(uint16_t value)
{
    CountOnTime();
    unsigned first = (column & 15) * 16u;
    for (unsigned i = 0; i < 16; ++i) data_bit[first + i] = (value >> i) & 1;
    StoreColumnData(value);
}

void LampMatrix::SelectStrobe(uint8_t new_column)
{
    CountOnTime();
    uint8_t old = column;
    clock_column = old;
    column = new_column & 15;
    if (old == column) return;
    // Every column gains the elapsed strobe time, so column_time holds the cycles since each
    // column was last selected.
    for (uint32_t& t : column_time) t += strobe_timer;
    unsigned first = column * 16u;
    uint32_t cycle = column_time[column];
    // Worked example: a cycle of 80,000 cycles gives 100 per second. An on-time of 40,000 gives
    // sqrt(0.5) × 35.36, about 25 V. A column never timed gives a near-zero rate and so almost no
    // voltage.
    double per_second = cycle != 0 ? 8000000.0 / cycle : 0.0000001;
    for (unsigned i = 0; i < 16; ++i) {
        unsigned n = first + i;
        voltage[n] = float(peak_voltage * std::sqrt(on_time[n] * 0.000000125 * per_second));
        on_time[n] = 0;
    }
    strobe_timer = 0;
    on_time_counted = 0;
    column_time[column] = 0;
}

void LampMatrix::Update()
{
    const float scale = float(brightness) * (1.0f / 255.0f);
    Publish([&](int i, int32_t lamp_level) -> uint8_t {
        // factor keeps the last non-zero voltage, so a lamp with no on-time in the last cycle
        // keeps its previous scale; 25 V gives about 2.08.
        if (voltage[i] > 0) factor[i] = voltage[i] * (1.0f / 12.0f);
        float x = float(lamp_level | 0xC0) * scale * factor[i];
        // A fully driven lamp can reach three times full scale: it stays at full brightness.
        return x >= 255.0f ? 255 : uint8_t(x);
    });
}
