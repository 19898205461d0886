/*
 * Turns serial pin changes into display state. ClockIn assembles each byte and passes it to
 * Interpret, which treats it as a character, a cursor move, a digit count or a brightness.
 * GlyphIndex and GetSegments then map a stored code to a pattern from the table. Character writes
 * and cursor moves both set last_position, so a following comma or point marks that position.
 */
#include "alpha_display.h"

namespace {
// 16-segment patterns of the 64 glyphs (the 64-character ASCII subset: 0 '@', 1..26 'A'..'Z',
// 32 blank, 48..57 '0'..'9').
constexpr uint16_t glyph_segments[64] = {
    0x507F, 0x44CF, 0x153F, 0x00F3, 0x113F, 0x40F3, 0x40C3, 0x04FB, 0x44CC, 0x1133, 0x007C, 0x4AC0, 0x00F0,
    0x82CC, 0x88CC, 0x00FF, 0x44C7, 0x08FF, 0x4CC7, 0x44BB, 0x1103, 0x00FC, 0x22C0, 0x28CC, 0xAA00, 0x9200,
    0x2233, 0x00E1, 0x8800, 0x001E, 0x2800, 0x0030, 0x0000, 0x8121, 0x0180, 0x553C, 0x11BB, 0x7719, 0xC979,
    0x0200, 0x0A00, 0xA000, 0xFF00, 0x5500, 0x0000, 0x4400, 0x0000, 0x2200, 0x22FF, 0x1100, 0x4477, 0x443F,
    0x448C, 0x44BB, 0x44FB, 0x000F, 0x44FF, 0x44BF, 0x0021, 0x2001, 0x4430, 0x4430, 0x0312, 0x1407,
};
}  // namespace

void AlphaDisplay::Reset()
{
    for (int i = 0; i < positions; ++i) {
        chars[i] = blank;
        dot_comma[i] = 0;
    }
    cursor = last_position = last_clock = bit_count = shift = last_byte = 0;
    digit_count = 16;
    brightness = 31;
}

void AlphaDisplay::ClockIn(uint8_t enable, uint8_t clock, uint8_t data)
{
    if (!enable) return;
    // last_clock is updated on every enabled call, so a disabled stretch keeps the level seen
    // before it.
    bool falling_edge = last_clock != 0 && clock == 0;
    if (falling_edge) {
        // Each bit enters at bit 0 and is shifted left after the first seven, so the first bit
        // ends as bit 7: bits 1,0,0,0,0,0,0,1 give 0x81.
        shift |= data;
        ++bit_count;
        if (bit_count < 8) {
            shift = uint8_t(shift << 1);
        } else {
            last_byte = shift;
            bit_count = 0;
            shift = 0;
            Interpret(last_byte);
        }
    }
    last_clock = clock;
}

void AlphaDisplay::Interpret(uint8_t byte)
{
    if (!(byte & 0x80)) {  // a character
        uint8_t code = byte & 0x3F;
        // A mark does not advance the cursor.
        if (code == comma || code == point) {
            dot_comma[last_position & 15] = code;
            return;
        }
        cursor &= 15;
        chars[cursor] = code;
        dot_comma[cursor] = written_mark;
        last_position = cursor;
        cursor = (cursor + 1) & 15;
    } else if (byte >= 0xA0 && byte <= 0xBF) {  // cursor
        last_position = cursor;
        uint8_t n = byte & 15;
        // Bit 4 is ignored. The next character goes to n+1, and 15 wraps to 0: 0xA3 writes next at
        // position 4.
        cursor = n == 15 ? 0 : uint8_t(n + 1);
    } else if (byte >= 0xC0 && byte <= 0xDF) {  // digit count
        digit_count = (byte & 15) == 0 ? 16 : byte & 15;
    } else if (byte >= 0xE0) {  // brightness
        brightness = byte & 31;
    }
    // 0x80-0x9F: ignored
}

uint8_t AlphaDisplay::GlyphIndex(unsigned position) const
{
    uint8_t code = chars[position & 15];
    if (code == 27 || code == 29 || code == 30 || code == 33) return blank;
    // Interpret stores only 6-bit codes. A larger value set directly in the public array falls
    // back to glyph 0, so the 64-entry table is never overrun.
    if (code >= 64) return 0;
    return code;
}

uint16_t AlphaDisplay::GetSegments(unsigned position) const
{
    return glyph_segments[GlyphIndex(position)];
}
