// Display pictures are whole character cells: a back, a glass and one picture per segment with only that
// segment painted (white, the game tints it), drawn over one another on the same quad.
#include "display_art.h"

#include <string>
#include <vector>

#include "alpha_segment_strokes.h"
#include "frontend/game/layout_picture.h"
#include "frontend/game/layout_records.h"
#include "shapes.h"
#include "style.h"

namespace demogen {

using namespace artgen;

namespace {

using demo_layout::Stroke;

constexpr int alphaWidth = demo_layout::kAlphaCellWidth, alphaHeight = demo_layout::kAlphaCellHeight;
const Stroke* const alphaSegments = demo_layout::kAlphaSegments.data();
constexpr float gap = 2.5f, aB = demo_layout::kAlphaBottom;
constexpr float alphaStroke = 2.6f;

// A seven-segment digit in a 64 x 96 cell: a to g, then the point.
constexpr int digitWidth = 64, digitHeight = 96;
constexpr float dL = 14, dR = 50, dT = 10, dB = 84, dM = 47;
const Stroke digitSegments[7] = {
    {dL + gap, dT, dR - gap, dT}, {dR, dT + gap, dR, dM - gap}, {dR, dM + gap, dR, dB - gap},
    {dL + gap, dB, dR - gap, dB}, {dL, dM + gap, dL, dB - gap}, {dL, dT + gap, dL, dM - gap},
    {dL + gap, dM, dR - gap, dM},
};
constexpr float digitStroke = 3.6f;

void paintStroke(Canvas& canvas, const Stroke& s, float halfWidth, Colour colour)
{
    paint(canvas, capsule(s.x0, s.y0, s.x1, s.y1, halfWidth), colour);
}

// A dark back with every segment faintly visible, as an unlit display looks.
Canvas segmentBack(int width, int height, const Stroke* strokes, int count, float halfWidth, Colour back)
{
    Canvas canvas(width, height);
    canvas.fill(back);
    for (int i = 0; i < count; ++i) paintStroke(canvas, strokes[i], halfWidth, rgb(0xffffff, 0.07f));
    return canvas;
}

// Glass: clear, with a faint light reflection across its upper part.
Canvas glass(int width, int height)
{
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float t = float(y) / height;
            canvas.set(x, y, rgb(0xffffff, t < 0.45f ? 0.10f * (1 - t / 0.45f) : 0.0f));
        }
    return canvas;
}

Canvas strokeImage(int width, int height, const Stroke& s, float halfWidth)
{
    Canvas canvas(width, height);
    paintStroke(canvas, s, halfWidth, palette::white);
    return canvas;
}

// A display's back, glass and one picture per segment.
struct SegmentCell {
    LayoutPicture back, glass, segment;
    const Stroke* strokes;
    int count;
    int width, height;
    float halfWidth;
    Colour backColour;
};

void makeSegmentCell(ArtOutput& out, const std::string& folder, const SegmentCell& c)
{
    out.image(folder + PictureName(c.back),
              segmentBack(c.width, c.height, c.strokes, c.count, c.halfWidth, c.backColour));
    out.image(folder + PictureName(c.glass), glass(c.width, c.height));
    for (int s = 0; s < c.count; ++s)
        out.image(folder + PictureName(c.segment, s),
                  strokeImage(c.width, c.height, c.strokes[s], c.halfWidth));
}

}  // namespace

void makeAlphaDisplayImages(ArtOutput& out, const std::string& folder)
{
    makeSegmentCell(
        out, folder,
        {LayoutPicture::AlphaBack, LayoutPicture::AlphaGlass, LayoutPicture::AlphaSeg, alphaSegments,
         kAlphaSegmentImages, alphaWidth, alphaHeight, alphaStroke, rgb(0x0b0d0e)});
    // The dot-matrix cell: 12 x 15 dots of 4 units, the dots on the odd places.
    Canvas dots(48, 60);
    dots.fill(rgb(0x0b0b0b));
    for (int r = 0; r < 7; ++r)
        for (int j = 0; j < 5; ++j)
            paint(dots, circle(6 + 8.0f * j, 6 + 8.0f * r, 1.8f), rgb(0xffffff, 0.08f));
    out.image(folder + PictureName(LayoutPicture::AlphaBack2), dots);
    Canvas dot(alphaWidth, alphaHeight);
    paint(dot, circle(54, aB, 3), palette::white);
    out.image(folder + PictureName(LayoutPicture::AlphaSegDot), dot);
    Canvas comma = dot;
    paint(comma, capsule(54, aB, 50.5f, aB + 9, 1.6f), palette::white);
    out.image(folder + PictureName(LayoutPicture::AlphaSegComma), comma);
}

void makeDigitImages(ArtOutput& out, const std::string& folder)
{
    makeSegmentCell(out, folder,
                    {LayoutPicture::SegBack, LayoutPicture::SegGlass, LayoutPicture::Seg, digitSegments, 7,
                     digitWidth, digitHeight, digitStroke, rgb(0x100606)});
    Canvas point(digitWidth, digitHeight);
    paint(point, circle(58, dB, 3.6f), palette::white);
    out.image(folder + PictureName(LayoutPicture::Seg, 7), point);
}
void makeMeterNumbers(ArtOutput& out, const std::string& folder)
{
    constexpr int cellWidth = 32, cellHeight = 48;
    Canvas strip(cellWidth, cellHeight * 10);
    strip.fill(rgb(0x080808));
    for (int d = 0; d < 10; ++d) {
        const float top = float(cellHeight * d);
        for (int x = 0; x < cellWidth; ++x) strip.set(x, int(top), rgb(0x303030));  // the drum's seams
        out.bold.drawCentred(strip, std::to_string(d), 34, 0, top, float(cellWidth), top + cellHeight,
                             rgb(0xf4f4f4));
    }
    out.image(folder + PictureName(LayoutPicture::MeterNumbers), strip);
}

void makePrismImages(ArtOutput& out, const std::string& folder)
{
    // A cut-glass diamond: the first picture is its left facets, the second its right facets, each lit by
    // one of the prism's two lamps.
    constexpr int size = 128;
    Canvas left(size, size), right(size, size);
    paint(left, polygon({{64, 4}, {64, 124}, {8, 64}}), rgb(0xf0f0f0));
    paint(left, polygon({{64, 4}, {64, 64}, {8, 64}}), rgb(0xffffff));
    paint(right, polygon({{64, 4}, {120, 64}, {64, 124}}), rgb(0xd8d8d8));
    paint(right, polygon({{64, 64}, {120, 64}, {64, 124}}), rgb(0xb8b8b8));
    for (int p = 0; p < kPrismCount; ++p) {
        out.image(folder + PictureName(LayoutPicture::PrismFirst, p), left);
        out.image(folder + PictureName(LayoutPicture::PrismSecond, p), right);
    }
}

}  // namespace demogen
