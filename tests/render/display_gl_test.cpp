// Displays drawn and read back: a digit's segment mask, an alphanumeric character in its cell and reversed, a
// dot-matrix character reversed, and the same records drawn twice.
#include <gtest/gtest.h>

#include <vector>

#include "tests/render/machine_fixture.h"

namespace {

// Colours are given as red, green, blue, alpha. kClear has alpha 0, so wherever a picture is clear
// the black back layer underneath shows through.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kWhite{255, 255, 255, 255};

// Adds stripe pictures to the machine fixture, so that each segment picture lights exactly one
// band of its cell.
class Displays : public MachineGlTest {
protected:
    // Segment picture s of `count`: white on row s of `count` rows, clear elsewhere.
    void LoadStripes(Bitmap* pictures, int count)
    {
        // Picture s is 4 pixels wide and `count` rows tall, with only row s white. Drawn over a
        // character, segment s therefore lights the s-th horizontal band of the cell.
        for (int s = 0; s < count; ++s)
            Load(pictures[s], 4, count, [s](int, int y) { return y == s ? kWhite : kClear; });
    }
};

}  // namespace

TEST_F(Displays, ADigitDrawsTheSegmentsOfItsMaskInItsColour)
{
    // The back is black and the glass clear, so an unlit segment reads as exact black and a lit
    // one as the digit's colour.
    LoadFlat(graphics->segBack, kBlack);
    LoadFlat(graphics->segGlass, kClear);
    LoadStripes(graphics->digitSegments.data(), kDigitSegmentImages);
    SegmentDigitRecord& digit = state->records.segmentDigits[3];
    digit.shown = 1;
    // 1024 layout units land on pixel 64. A 32-pixel-high digit split into its segment rows gives
    // bands 4 pixels tall.
    digit.x = digit.y = 1024, digit.w = digit.h = 512;  // pixels 64..96, a segment row of 4
    digit.red = 255, digit.blue = 100;
    digit.backLevel = digit.glassLevel = 255;
    digit.brightness = 0;  // not used by digits
    // 0x81 sets bits 0 and 7, so only segments 0 and 7 light.
    digit.mask = 0x81;
    ASSERT_TRUE(Render());
    // Row s is sampled at 64 + 4s + 2, the middle of its band, and at x = 80, the middle of the
    // digit. Segment 1, for example, is checked at y = 70.
    for (int s = 0; s < kDigitSegmentImages; ++s)
        EXPECT_PIXEL(80, 64 + 4 * s + 2, (s == 0 || s == 7 ? Rgba{255, 0, 100, 255} : kBlack))
            << "segment " << s;
}

TEST_F(Displays, AnAlphanumericCharacterShowsInItsCellAndReversedInTheMirroredCell)
{
    for (uint8_t reversed : {0, 1}) {
        // Each pass calls SetUp and TearDown itself, so both orientations start from a new state,
        // new graphics and a new frame.
        SCOPED_TRACE(reversed);
        SetUp();
        LoadFlat(graphics->alphaBack, kBlack);
        LoadFlat(graphics->alphaGlass, kClear);
        LoadStripes(graphics->alphaSegments.data(), kAlphaSegmentImages);
        // The dot sits in column 3 of 4 and row 10 of 16. On a 16 x 32 pixel cell that is x 12..16
        // and y 84..86, which is why the check falls at x + 14 and y 64 + 21.
        Load(graphics->alphaSegDot, 4, 16, [](int x, int y) { return x == 3 && y == 10 ? kWhite : kClear; });
        AlphaDisplayRecord& display = state->records.alphaDisplays[1];
        display.shown = 1, display.reversed = reversed;
        display.x = 0, display.y = 1024, display.charWidth = 256, display.charHeight = 512;  // 16 x 32 pixels
        // The lit colour is the colour scaled by brightness: 255 × 0.5 = 127.5, read back as 128.
        display.green = 255, display.brightness = 0.5f;
        display.backLevel = display.glassLevel = 255;
        display.segments[0] = 1 << 3;
        display.dotComma[0] = '.';
        ASSERT_TRUE(Render());
        // Reversed, character 0 moves to cell 15, so the display spans 16 cells, 0 to 15. The
        // mirrored cell must stay black.
        const int cell = reversed != 0 ? 15 : 0, other = 15 - cell;
        const Rgba lit{0, 128, 0, 255};
        EXPECT_PIXEL(16 * cell + 8, 64 + 2 * 3 + 1, lit);    // segment 3
        EXPECT_PIXEL(16 * cell + 14, 64 + 2 * 10 + 1, lit);  // the dot
        // Segment 4 is not in the mask, so its band stays black.
        EXPECT_PIXEL(16 * cell + 8, 64 + 2 * 4 + 1, kBlack);
        EXPECT_PIXEL(16 * other + 8, 64 + 2 * 3 + 1, kBlack);
        TearDown();
    }
}

TEST_F(Displays, ADotMatrixCharacterMirrorsItsCellButKeepsItsDotAndComma)
{
    for (uint8_t reversed : {0, 1}) {
        SCOPED_TRACE(reversed);
        SetUp();
        LoadFlat(graphics->alphaBack2, kBlack);
        LoadFlat(graphics->alphaGlass, kClear);
        Bitmap dot;
        LoadFlat(dot, kWhite);
        // The dot picture is a local bitmap, handed to the frame by pointer.
        frame->alphaDot = &dot;
        DotAlphaRecord& display = state->records.dotAlphas[0];
        display.shown = 1, display.reversed = reversed;
        display.x = 0, display.y = 1024,
        display.dotWidth = display.dotHeight = 16;  // cells of 12 x 15 pixels
        display.red = 255, display.brightness = 1;
        display.backLevel = display.glassLevel = 255;
        // Character 0 gets a single dot: row 2 of column 1.
        display.columns[0][1] = 1 << 2;  // row 2 of column 1
        display.dotComma[0] = 1;         // the dot of cell 0
        ASSERT_TRUE(Render());
        const Rgba lit{255, 0, 0, 255};
        const int cell = reversed != 0 ? 15 : 0;
        // Only the cell moves when reversed. Inside the cell the dot keeps its offset of 3, so the
        // dots themselves are not flipped.
        EXPECT_PIXEL(12 * cell + 3, 64 + 5, lit);
        EXPECT_PIXEL(12 * (15 - cell) + 3, 64 + 5, kBlack);
        // The dot of cell 0 is checked at the same pixel in both passes: unlike the character's
        // dots, it does not move with the reversal.
        EXPECT_PIXEL(11, 64 + 13, lit);
        // Two pixels further right within the lit cell stays black.
        EXPECT_PIXEL(12 * cell + 5, 64 + 5, kBlack);
        // The local dot bitmap is released by the test, before the pass ends.
        dot.Shutdown();
        TearDown();
    }
}

// Drawing takes the records as they are: a second frame from the same records, with no polling between, shows
// the same digits and characters.
TEST_F(Displays, DrawingTheSameRecordsTwiceDrawsTheSame)
{
    LoadFlat(graphics->segBack, kBlack);
    LoadFlat(graphics->segGlass, kClear);
    LoadStripes(graphics->digitSegments.data(), kDigitSegmentImages);
    LoadFlat(graphics->alphaBack, kBlack);
    LoadFlat(graphics->alphaGlass, kClear);
    LoadStripes(graphics->alphaSegments.data(), kAlphaSegmentImages);
    SegmentDigitRecord& digit = state->records.segmentDigits[0];
    digit.shown = 1, digit.red = 255, digit.backLevel = digit.glassLevel = 255;
    digit.x = digit.y = 1024, digit.w = digit.h = 512;
    // 0x5A sets bits 1, 3, 4 and 6, so segment 1 is among the lit ones.
    digit.mask = 0x5A;
    AlphaDisplayRecord& display = state->records.alphaDisplays[0];
    display.shown = 1, display.green = 255, display.brightness = 1;
    display.backLevel = display.glassLevel = 255;
    display.x = 0, display.y = 2048, display.charWidth = 256, display.charHeight = 512;
    // 0x8421 lights segments 0, 5, 10 and 15 of character 0, and 0x00F0 lights segments 4 to 7 of
    // character 9.
    display.segments[0] = 0x8421;
    display.segments[9] = 0x00F0;

    std::vector<uint8_t> first(size_t(kWidth) * kHeight * 4), second(first.size());
    ASSERT_TRUE(Render());
    // The whole frame is kept so that the second frame can be compared with it byte for byte.
    device->ReadBackBuffer(first.data());
    EXPECT_PIXEL(80, 64 + 4 * 1 + 2, (Rgba{255, 0, 0, 255}));  // segment 1 of the digit's mask
    // A new scene starts before the second draw, so any difference between the two frames can only
    // come from the records.
    device->BeginScene(0, 0, 0, 1);
    ASSERT_TRUE(Render());
    device->ReadBackBuffer(second.data());
    EXPECT_TRUE(first == second) << "the second frame differs from the first";
    // The records must come out of drawing unchanged.
    EXPECT_EQ(digit.mask, 0x5A);
    EXPECT_EQ(display.segments[9], 0x00F0);
}
