/*
 * Drive follows each meter's drive-bit edges, Clock times the open pulses, and a falling edge
 * after a long enough pulse advances the count.
 */
#include "meters.h"

void MeterBank::Init()
{
    for (Meter& m : meter) m.enable = 1;
}

void MeterBank::Drive(unsigned index, uint8_t bit)
{
    Meter& m = meter[index % meters];
    // A disabled meter drops any pulse in progress.
    if (!m.enable) {
        m.drive = m.prev_drive = m.pulse = 0;
        m.on_time = 0;
        return;
    }
    m.drive = bit;
    if (bit && !m.prev_drive) m.pulse = 1;
    if (!bit && m.prev_drive) {
        // A pulse of exactly 80,000 cycles does not count. The count after 99,999,999 is 0.
        if (m.on_time > min_pulse_cycles) m.count = m.count >= max_count ? 0 : m.count + 1;
        m.on_time = 0;
        m.pulse = 0;
    }
    m.prev_drive = m.drive;
}

void MeterBank::Clock(uint32_t cycles)
{
    for (Meter& m : meter)
        if (m.enable && m.pulse) m.on_time += cycles;
}

bool MeterBank::AnyPulsing() const
{
    for (const Meter& m : meter)
        if (m.enable && m.pulse) return true;
    return false;
}
