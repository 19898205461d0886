/*
 * Every port write goes through SetLatch. SetLatch stores the latch, recomputes the pins from the
 * latch and direction, and records which pins changed and that the port was written. Write clears
 * every mark first, so the marks describe only the latest write. A mode-set control word sets new
 * directions and then clears all latches. Reads give the machine's input value for input bits and
 * the latch for output bits.
 */
#include "ppi8255.h"

namespace {
uint8_t Pins(uint8_t latch, uint8_t dir)
{
    // Input bits read as 1 on the pins. For example, latch 0x05 with direction 0xF0 gives 0xF5.
    return uint8_t((latch & ~dir) | dir);
}
}  // namespace

void Ppi8255::Reset()
{
    mode_a = mode_b = 0;
    dir_a = dir_b = dir_c = 0xFF;
    out_a = out_b = out_c = 0;
    pins_a = pins_b = pins_c = 0;
}

uint8_t Ppi8255::Read(unsigned reg) const
{
    switch (reg) {
        case 0:
            // Ports A and B change direction as a whole, so any non-zero direction means input.
            return dir_a ? in_a : out_a;
        case 1:
            return dir_b ? in_b : out_b;
        case 2:
            // Port C mixes per bit: input bits come from in_c and output bits from the latch.
            return uint8_t((out_c & ~dir_c) | (in_c & dir_c));
        default:
            return 0xFF;
    }
}

void Ppi8255::Write(unsigned reg, uint8_t value)
{
    ClearChangeMarks();
    switch (reg) {
        case 0:
            SetLatch(out_a, value, dir_a, pins_a, changed_a, written_a);
            break;
        case 1:
            SetLatch(out_b, value, dir_b, pins_b, changed_b, written_b);
            break;
        case 2:
            SetLatch(out_c, value, dir_c, pins_c, changed_c, written_c);
            break;
        case 3:
            // With bit 7 set, the value is a mode set.
            if (value & 0x80) {
                ModeSet(value);
            } else {  // port C bit set/reset
                // Bits 1 to 3 pick the bit and bit 0 sets or clears it. For example, 0x07 sets bit
                // 3.
                uint8_t bit = uint8_t(1u << ((value >> 1) & 7));
                SetLatch(out_c, (value & 1) ? uint8_t(out_c | bit) : uint8_t(out_c & ~bit), dir_c, pins_c,
                         changed_c, written_c);
            }
            break;
        default:
            break;
    }
}

void Ppi8255::ClearChangeMarks()
{
    changed_a = changed_b = changed_c = 0;
    written_a = written_b = written_c = 0;
}

void Ppi8255::SetLatch(uint8_t& latch, uint8_t value, uint8_t dir, uint8_t& pins, uint8_t& changed,
                       uint8_t& written)
{
    uint8_t old = pins;
    latch = value;
    pins = Pins(latch, dir);
    written = 1;
    changed = pins ^ old;
}

void Ppi8255::RecomputeAllPins()
{
    SetLatch(out_a, out_a, dir_a, pins_a, changed_a, written_a);
    SetLatch(out_b, out_b, dir_b, pins_b, changed_b, written_b);
    SetLatch(out_c, out_c, dir_c, pins_c, changed_c, written_c);
}

void Ppi8255::ModeSet(uint8_t value)
{
    mode_a = (value >> 5) & 3;
    mode_b = (value >> 2) & 1;
    // In any other mode the mode fields change, but directions, latches and pins stay.
    if (mode_a != 0 || mode_b != 0) return;  // only mode 0 is modelled
    dir_a = (value & 0x10) ? 0xFF : 0;
    dir_b = (value & 0x02) ? 0xFF : 0;
    // For example, 0x9B makes every port an input, and 0x80 makes every port an output.
    dir_c = uint8_t(((value & 0x08) ? 0xF0 : 0) | ((value & 0x01) ? 0x0F : 0));
    // New directions with the old latches first, then the latches cleared: the change marks that
    // remain are those of the second step.
    RecomputeAllPins();
    out_a = out_b = out_c = 0;
    RecomputeAllPins();
}
