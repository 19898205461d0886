// The 16-character alphanumeric display's controller: it shifts bytes in from a serial line (most
// significant bit first, on falling clock edges while enabled), keeps 16 character codes with a dot
// or comma mark each, a cursor, a digit count and a brightness, and turns a character into the
// 16-segment pattern that the front end draws.
#pragma once

#include <cstdint>

class AlphaDisplay {
public:
    static constexpr int positions = 16;
    static constexpr uint8_t blank = 32;
    static constexpr uint8_t comma = 44;
    static constexpr uint8_t point = 46;
    static constexpr uint8_t written_mark = 6;  // dot_comma of a position written without a mark

    // Device reset: 16 blanks, no marks, cursor 0, 16 digits, brightness 31.
    void Reset();
    // One call per change of the serial pins: enable, clock and data are 0 or 1.
    void ClockIn(uint8_t enable, uint8_t clock, uint8_t data);
    uint8_t GlyphIndex(unsigned position) const;
    uint16_t GetSegments(unsigned position) const;

    bool operator==(const AlphaDisplay&) const = default;

    // Fields in the order the machine state writes them (chars and dot_comma interleaved there).
    uint8_t last_clock = 0;     // clock level at the last enabled call
    uint8_t last_position = 0;  // position of the last character written
    uint8_t bit_count = 0;      // bits shifted in so far
    uint8_t shift = 0;          // the byte being assembled
    uint8_t last_byte = 0;
    uint8_t cursor = 0;                 // next character position
    uint8_t digit_count = 0;            // 1..16, set by command (stored only)
    uint8_t brightness = 0;             // 0..31
    uint8_t chars[positions] = {};      // 6-bit character codes
    uint8_t dot_comma[positions] = {};  // 0, written_mark, comma or point

private:
    void Interpret(uint8_t byte);
};
