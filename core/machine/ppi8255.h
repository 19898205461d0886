// The 8255 parallel interface in mode 0: three 8-bit ports whose directions a mode-set control word
// chooses. The machine wires port A to the hopper motors, port B to the hopper presence and coin
// opto inputs and port C to the serial line of the alphanumeric display.
#pragma once

#include <cstdint>

class Ppi8255 {
public:
    // Device reset: mode 0, every port an input, latches and pins 0.
    void Reset();
    // Registers: 0 port A, 1 port B, 2 port C, 3 control; any other register reads 0xFF and ignores writes.
    uint8_t Read(unsigned reg) const;
    void Write(unsigned reg, uint8_t value);

    bool operator==(const Ppi8255&) const = default;

    // Fields in the order the machine state writes them.
    uint8_t mode_a = 0, mode_b = 0;
    uint8_t dir_a = 0, out_a = 0;  // direction: 0xFF input, 0 output; out: output latch
    uint8_t dir_b = 0, out_b = 0;
    uint8_t dir_c = 0, out_c = 0;  // direction per nibble: 0xF0 upper half input, 0x0F lower half input
    uint8_t pins_a = 0, pins_b = 0, pins_c = 0;           // (latch AND NOT direction) OR direction
    uint8_t in_a = 0, in_b = 0, in_c = 0;                 // input values supplied by the machine
    uint8_t changed_a = 0, changed_b = 0, changed_c = 0;  // pins changed by the last write
    uint8_t written_a = 0, written_b = 0, written_c = 0;  // the last write touched this port

private:
    void ClearChangeMarks();
    void SetLatch(uint8_t& latch, uint8_t value, uint8_t dir, uint8_t& pins, uint8_t& changed,
                  uint8_t& written);
    void RecomputeAllPins();
    void ModeSet(uint8_t value);
};
