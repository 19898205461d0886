// The 256 strobed lamps. Besides the shared on/off accounting, a lamp's brightness is scaled by an
// effective drive voltage computed from how long its data bit was on during its column's last
// strobe cycle.
#pragma once

#include "strobe_matrix.h"

class LampMatrix : public StrobeMatrix {
public:
    static constexpr int32_t lamp_rise_time = 97674;
    static constexpr double default_peak_voltage = 35.35533905932738;  // 25 times the square root of 2

    // Construction: everything 0 and the lamps' time constants.
    void Clear();
    // Device reset; the time constants stay.
    void Init();
    void SetColumn(uint16_t value);         // 0x4800A8
    void SelectStrobe(uint8_t new_column);  // 0x4800AF with bit 4
    // The machine's per-instruction on-time step, before Clock. The lamps' on-times are brought up
    // to date from the strobe clock when the column or its data changes, where they are read.
    void AddOnTime(uint32_t cycles) { strobe_timer += cycles; }
    // Publishes on and bright for all 256 lamps.
    void Update();

    bool operator==(const LampMatrix&) const = default;

    uint8_t brightness_gate = 0;  // low nibble of the last strobe write with bit 5 (saved)
    // Not saved: the drive voltage bookkeeping.
    uint8_t data_bit[items] = {};
    uint32_t column_time[columns] = {};  // cycles since the column was last selected
    uint32_t on_time[items] = {};        // cycles the data bit was on while the column was selected
    float voltage[items] = {};           // effective drive voltage from the last strobe cycle
    float factor[items] = {};            // last non-zero voltage / 12
    uint32_t strobe_timer = 0;           // cycles since the last strobe change
    double peak_voltage = default_peak_voltage;
    uint32_t on_time_counted = 0;  // strobe_timer value up to which on_time is counted

private:
    void CountOnTime();
};
