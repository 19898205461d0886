/*
 * Tests two devices. The first is the 8255 PPI model: control writes either set port modes and
 * directions or set and reset single port C bits, and a read takes each port from its latch or its
 * inputs according to its direction. The second is the alphanumeric display, which takes bytes bit
 * by bit on enabled falling clock edges and treats them as characters, dot or comma marks, or
 * cursor, digit-count and brightness commands. It then maps stored codes to glyph indexes and
 * segment patterns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "alpha_display.h"
#include "ppi8255.h"

namespace {

TEST(Ppi8255, ModeSetMarksOnlyOldLatchBitsAsChanged)
{
    struct Row {
        uint8_t old_latch_a;
        uint8_t changed_a;
    };
    // Latch A held 0x00 or 0x21 before the second mode set. changed_a reports exactly the bits
    // that were set, because the mode set clears the latch.
    for (Row row : {Row{0x00, 0x00}, Row{0x21, 0x21}}) {
        Ppi8255 ppi;
        ppi.Reset();
        ppi.Write(3, 0x80);  // all outputs
        ppi.Write(0, row.old_latch_a);
        ppi.Write(3, 0x89);  // A and B outputs, C input; latches cleared
        // A direction of 0 means output and 0xFF means input.
        EXPECT_EQ(ppi.dir_a, 0);
        EXPECT_EQ(ppi.dir_b, 0);
        EXPECT_EQ(ppi.dir_c, 0xFF);
        EXPECT_EQ(ppi.out_a, 0);
        EXPECT_EQ(ppi.pins_a, 0);
        EXPECT_EQ(ppi.changed_a, row.changed_a);
        EXPECT_EQ(ppi.written_a, 1);
    }
}

TEST(Ppi8255, ReadsFollowDirections)
{
    Ppi8255 ppi;
    ppi.Reset();
    ppi.in_a = 0x12;
    ppi.in_c = 0xF0;
    ppi.Write(3, 0x90);  // A input, B and C outputs
    ppi.Write(0, 0x55);
    ppi.Write(2, 0x0F);
    // Port A set as input reads in_a, and pins_a shows 0xFF.
    EXPECT_EQ(ppi.Read(0), 0x12);
    EXPECT_EQ(ppi.pins_a, 0xFF);
    ppi.Write(3, 0x81);  // A output, lower C input
    ppi.Write(0, 0x55);
    EXPECT_EQ(ppi.Read(0), 0x55);
    ppi.Write(2, 0x3C);
    EXPECT_EQ(ppi.Read(2), 0x30);  // upper from the latch, lower from the inputs
    // The control register and any address beyond 3 read as 0xFF.
    EXPECT_EQ(ppi.Read(3), 0xFF);
    EXPECT_EQ(ppi.Read(7), 0xFF);
}

TEST(Ppi8255, PortCBitSetAndReset)
{
    Ppi8255 ppi;
    ppi.Reset();
    ppi.Write(3, 0x80);
    ppi.Write(3, 0x05);  // set bit 2
    EXPECT_EQ(ppi.out_c, 0x04);
    EXPECT_EQ(ppi.changed_c, 0x04);
    EXPECT_EQ(ppi.written_c, 1);
    EXPECT_EQ(ppi.written_a, 0);
    ppi.Write(3, 0x04);  // reset bit 2
    EXPECT_EQ(ppi.out_c, 0);
    ppi.Write(3, 0xA0);  // mode 1 for group A: only mode 0 is modelled, no direction changes
    EXPECT_EQ(ppi.mode_a, 1);
    EXPECT_EQ(ppi.dir_a, 0);
}

// Shifts bytes into the display as the serial line does: data set while the clock is high, then
// the clock falls.
void ShiftIn(AlphaDisplay& alpha, std::vector<uint8_t> bytes)
{
    for (uint8_t byte : bytes) {
        // Most significant bit first.
        for (int bit = 7; bit >= 0; --bit) {
            uint8_t data = (byte >> bit) & 1;
            alpha.ClockIn(1, 1, data);
            alpha.ClockIn(1, 0, data);
        }
    }
}

TEST(AlphaDisplay, ShiftedBytesTable)
{
    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
        uint8_t cursor, digit_count, brightness;
        int position;  // position checked, -1 for none
        uint8_t code, dot_comma;
    };
    // 0x41 and 0x42 are stored as codes 1 and 2. A '.' or ',' marks the last character with 46 or
    // 44 instead of taking a position. 0xA0-0xAF set the cursor to the low nibble plus one,
    // wrapping (0xA3 gives 4, 0xAF gives 0). 0xC0-0xCF set the digit count, with 0 meaning 16, and
    // 0xE0 and above set brightness from the low five bits. Position 0 still holds 32 after 0x85
    // and 0x9F.
    const Row rows[] = {
        {"character at 0", {0x41}, 1, 16, 31, 0, 1, 6},
        {"cursor 15 then A wraps", {0xAE, 0x41}, 0, 16, 31, 15, 1, 6},
        {"point marks the last character", {0xAE, 0x41, 0x2E}, 0, 16, 31, 15, 1, 46},
        {"comma marks the last character", {0x42, 0x2C}, 1, 16, 31, 0, 2, 44},
        {"0xAF sets the cursor to 0", {0x41, 0x41, 0xAF}, 0, 16, 31, -1, 0, 0},
        {"0xA3 sets the cursor to 4", {0xA3}, 4, 16, 31, -1, 0, 0},
        {"digit count 0 means 16", {0xC5, 0xC0}, 0, 16, 31, -1, 0, 0},
        {"digit count 5", {0xC5}, 0, 5, 31, -1, 0, 0},
        {"brightness 5", {0xE5}, 0, 16, 5, -1, 0, 0},
        {"brightness 31", {0xE5, 0xFF}, 0, 16, 31, -1, 0, 0},
        {"0x80-0x9F ignored", {0x85, 0x9F}, 0, 16, 31, 0, 32, 0},
    };
    for (const Row& row : rows) {
        AlphaDisplay alpha;
        alpha.Reset();
        ShiftIn(alpha, row.bytes);
        EXPECT_EQ(alpha.cursor, row.cursor) << row.name;
        EXPECT_EQ(alpha.digit_count, row.digit_count) << row.name;
        EXPECT_EQ(alpha.brightness, row.brightness) << row.name;
        if (row.position >= 0) {
            EXPECT_EQ(alpha.chars[row.position], row.code) << row.name;
            EXPECT_EQ(alpha.dot_comma[row.position], row.dot_comma) << row.name;
        }
        EXPECT_EQ(alpha.last_byte, row.bytes.back()) << row.name;
    }
}

TEST(AlphaDisplay, OnlyEnabledFallingEdgesShift)
{
    AlphaDisplay alpha;
    alpha.Reset();
    alpha.ClockIn(1, 1, 1);
    alpha.ClockIn(1, 1, 1);  // no edge
    EXPECT_EQ(alpha.bit_count, 0);
    alpha.ClockIn(0, 0, 1);  // disabled: not even the clock level is recorded
    EXPECT_EQ(alpha.last_clock, 1);
    EXPECT_EQ(alpha.bit_count, 0);
    alpha.ClockIn(1, 0, 1);  // falling edge
    EXPECT_EQ(alpha.bit_count, 1);
    EXPECT_EQ(alpha.shift, 2);
    alpha.ClockIn(1, 1, 0);  // rising edge
    EXPECT_EQ(alpha.bit_count, 1);
}

TEST(AlphaDisplay, Glyphs)
{
    struct Row {
        uint8_t code;
        uint8_t glyph;
        uint16_t segments;
    };
    // Codes 27 and 33 fall back to glyph 32, which has no segments, and code 64 maps to glyph 0.
    const Row rows[] = {{57, 57, 0x44BF}, {27, 32, 0x0000}, {33, 32, 0x0000}, {64, 0, 0x507F},
                        {1, 1, 0x44CF},   {48, 48, 0x22FF}, {63, 63, 0x1407}};
    AlphaDisplay alpha;
    alpha.Reset();
    for (const Row& row : rows) {
        alpha.chars[3] = row.code;
        EXPECT_EQ(alpha.GlyphIndex(3), row.glyph) << int(row.code);
        EXPECT_EQ(alpha.GetSegments(3), row.segments) << int(row.code);
    }
}

}  // namespace
