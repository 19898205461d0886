// The cabinet: a title sign under a neon tube, the pay table glass, the reel glass with its three windows,
// the display, the digits and the lower panel with the coin slots, the meters and the start button.
#include "cabinet_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "demo_placement.h"
#include "frontend/game/layout_picture.h"
#include "image_files.h"
#include "shapes.h"
#include "style.h"
#include "symbols.h"

namespace demogen {

using namespace artgen;
using namespace demo_layout;

namespace {

// Turns 0-255 channels into the 0 to 1 range the canvas colours use, with the alpha given.
Colour colourOf(Rgb c, float alpha = 1.0f)
{
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha};
}

// Scales only the colour channels, so an unlit lamp keeps its hue and opacity; keep 0.28 turns 255
// into about 71.
Colour dim(Colour c, float keep)
{
    return {c.r * keep, c.g * keep, c.b * keep, c.a};
}

// Converts an x, y, width, height rectangle into the corner form that roundBox takes.
Shape box(const Rect& r, float radius)
{
    return roundBox(r.x, r.y, r.x + r.w, r.y + r.h, radius);
}

// Shrinks every side by the same amount: inset by 16 turns a 400 x 168 button into 368 x 136.
Rect inset(const Rect& r, float by)
{
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

void fillGradient(Canvas& canvas, const Rect& r, Colour top, Colour bottom)
{
    const int y0 = int(r.y), y1 = int(r.y + r.h), x0 = int(r.x), x1 = int(r.x + r.w);
    for (int y = y0; y < y1; ++y) {
        // The divisor is the row count minus one, so the first row gets exactly top and the last
        // row exactly bottom; max(1, ...) keeps a one-row rectangle from dividing by zero.
        const Colour c = mix(top, bottom, float(y - y0) / std::max(1, y1 - y0 - 1));
        for (int x = x0; x < x1; ++x) canvas.set(x, y, c);
    }
}

void clear(Canvas& canvas, const Rect& r)
{
    // Rounding the far edges up with ceil covers a window's partly covered last row and column, so
    // no opaque sliver is left at its edge.
    for (int y = int(r.y); y < int(std::ceil(r.y + r.h)); ++y)
        for (int x = int(r.x); x < int(std::ceil(r.x + r.w)); ++x) canvas.set(x, y, Colour{0, 0, 0, 0});
}

// A soft glow inside a rectangle: rings of falling alpha, so a lit lamp shines without leaving its rectangle.
void glow(Canvas& canvas, const Rect& r, Colour colour, float radius)
{
    // Each ring is inset 3 more than the last and adds another 0.10 of alpha, so the centre gets
    // six coats and the outer band only one.
    for (int ring = 0; ring < 6; ++ring) {
        Colour c = colour;
        c.a = 0.10f;
        paint(canvas, box(inset(r, ring * 3.0f), radius), c);
    }
}

void paintButton(Canvas& c, const Typeface& bold, const LampPlace& lamp, bool lit)
{
    const Colour colour = colourOf(lamp.colour);
    const Rect face = inset(lamp.rect, 16);
    // The glow goes down first, so the bezel and face paint over its middle and only its rim shows
    // around the button.
    if (lit) glow(c, lamp.rect, colour, 30);
    paint(c, box(inset(lamp.rect, 8), 26), rgb(0x202020));
    paint(c, box(face, 20), lit ? colour : dim(colour, 0.28f));
    paint(c, box({face.x + 10, face.y + 8, face.w - 20, face.h * 0.35f}, 14),
          rgb(0xffffff, lit ? 0.35f : 0.10f));
    bold.drawCentred(c, lamp.label, int(face.h * 0.42f), face.x, face.y, face.x + face.w, face.y + face.h,
                     lit ? palette::white : rgb(0x0c200e));
}

void paintInsert(Canvas& c, const Typeface& bold, const LampPlace& lamp, bool lit)
{
    const Colour colour = colourOf(lamp.colour);
    paint(c, box(lamp.rect, 10), rgb(0x141414));
    const Rect face = inset(lamp.rect, 6);
    paint(c, box(face, 8), lit ? colour : dim(colour, 0.25f));
    if (lit) paint(c, box(inset(face, face.h * 0.2f), 8), rgb(0xffffff, 0.25f));
    // The label takes the smaller of a height-based and a width-based size; for INSERT COIN on its
    // 408 x 50 face that is min(27, 51) = 27.
    const int size = std::min(int(face.h * 0.55f), int(face.w / (std::string(lamp.label).size() * 0.72f)));
    bold.drawCentred(c, lamp.label, size, face.x, face.y, face.x + face.w, face.y + face.h,
                     lit ? rgb(0x2a0a00) : dim(colour, 0.55f));
}

void paintPayLine(Canvas& c, const Typeface& bold, const LampPlace& lamp, int line, bool lit)
{
    const Colour colour = colourOf(lamp.colour);
    const Rect face = inset(lamp.rect, 3);
    paint(c, box(face, 8), lit ? colour : rgb(0x2a2008));
    const float size = face.h * 0.9f, cy = face.y + face.h / 2;
    for (int reel = 0; reel < demo::reel_count; ++reel) {
        // Symbol centres stand 130 apart, starting 90 from the face's left edge: 90, 220 and 350
        // for the three reels.
        const float cx = face.x + 90 + reel * 130;
        const demo::Symbol symbol = demo::pay_lines[line].reel[reel];
        // A reel that matches any symbol gets the word ANY in place of a picture.
        if (symbol == demo::any)
            bold.drawCentred(c, "ANY", int(face.h * 0.42f), cx - 50, face.y, cx + 50, face.y + face.h,
                             lit ? rgb(0x5a3a00) : rgb(0x5a4a28));
        else
            paintSymbol(c, bold, symbol, cx, cy, size);
    }
    // The veil goes over the symbols only; the prize window is painted after it, so the veil does
    // not dim the prize.
    if (!lit) paint(c, box(face, 8), rgb(0x000000, 0.45f));  // unlit symbols lie in the dark
    // The prize stands in a dark window of its own, so that it reads lit, unlit and while the lamp fades
    // between the two (dark ink on the lit gold would vanish halfway).
    const Rect window = {face.x + face.w - 150, face.y + 5, 140, face.h - 10};
    paint(c, box(window, 6), rgb(0x140a02));
    bold.drawCentred(c, std::to_string(demo::pay_lines[line].prize), int(face.h * 0.62f), window.x, window.y,
                     window.x + window.w, window.y + window.h, lit ? palette::gold : rgb(0x7a6838));
}

void paintBulb(Canvas& c, const LampPlace& lamp, bool lit)
{
    const Colour colour = colourOf(lamp.colour);
    // The radius comes from the width alone; the bulb rectangles from ReelWinBulb are square, 50 x
    // 50.
    const float cx = lamp.rect.x + lamp.rect.w / 2, cy = lamp.rect.y + lamp.rect.h / 2, r = lamp.rect.w / 2;
    paint(c, circle(cx, cy, r), rgb(0x181818));
    paint(c, circle(cx, cy, r - 5), lit ? colour : dim(colour, 0.3f));
    // A small highlight up and to the left of centre, brighter when lit.
    paint(c, circle(cx - r * 0.25f, cy - r * 0.25f, r * 0.22f), rgb(0xffffff, lit ? 0.8f : 0.2f));
}

void paintLamp(Canvas& c, const Typeface& bold, const LampPlace& lamp, bool lit)
{
    switch (lamp.look) {
        case LampLook::Button:
            return paintButton(c, bold, lamp, lit);
        case LampLook::Insert:
            return paintInsert(c, bold, lamp, lit);
        case LampLook::PayLine:
            // The lamp number less the first pay line lamp gives the pay table line index, 0 to 8.
            return paintPayLine(c, bold, lamp, lamp.lamp - demo::lamp_pay_line_first, lit);
        case LampLook::Bulb:
            return paintBulb(c, lamp, lit);
    }
}

// A coin entry plate: the coin's name above a slot that lights while the mechanism takes coins.
void paintCoinSlot(Canvas& c, const Typeface& bold, const CoinSlotPlace& slot, bool lit)
{
    const Rect& r = slot.rect;
    paint(c, box(r, 14), rgb(0x9aa0a6));
    paint(c, box(inset(r, 5), 10), rgb(0x3c4147));
    bold.drawCentred(c, slot.label, 46, r.x, r.y + 14, r.x + r.w, r.y + 74, palette::white);
    // The lit slot takes the plate's lower part, 30 in from each side; the dark bar centred in it
    // is the coin opening.
    const Rect slotLight = {r.x + 30, r.y + 92, r.w - 60, 76};
    paint(c, box(slotLight, 12), lit ? colourOf(slot.colour) : dim(colourOf(slot.colour), 0.25f));
    paint(c, box({slotLight.x + slotLight.w / 2 - 7, slotLight.y + 12, 14, slotLight.h - 24}, 5),
          rgb(0x050505));
}

void paintTitleSign(Canvas& c, const Typeface& bold, bool lit)
{
    const Rect& r = kAlwaysLit.rect;
    paint(c, box(r, 30), rgb(0x1a0508));
    paint(c, box(inset(r, 10), 24), lit ? rgb(0x8a0c1c) : rgb(0x2a060c));
    if (lit) glow(c, inset(r, 10), colourOf(kAlwaysLit.colour), 24);
    const float cy = r.y + r.h / 2;
    // A half-transparent black copy, offset 6 right and 6 down and drawn first, becomes the
    // title's shadow.
    bold.draw(c, "DEMO FRUITS", 150, r.x + r.w / 2 + 6, cy + 60, rgb(0x000000, 0.5f), Align::Centre);
    bold.draw(c, "DEMO FRUITS", 150, r.x + r.w / 2, cy + 54, lit ? rgb(0xffe066) : rgb(0x5a4a20),
              Align::Centre);
}

void paintFloTube(Canvas& c, bool lit)
{
    const Rect& r = kFloTube.rect;
    // The tube's ends come from fractions of its rectangle: 0.02 x 1296 puts the left end about 26
    // units in.
    const float y = r.y + r.h * kFloEnd1Y;
    const float x0 = r.x + r.w * kFloEnd1X, x1 = r.x + r.w * kFloEnd2X;
    paint(c, capsule(x0, y, x1, y, r.h / 2 - 1), rgb(0x303030));
    paint(c, capsule(x0, y, x1, y, r.h / 2 - 5), lit ? colourOf(kFloTube.colour) : rgb(0x6a6a70));
    // A thin highlight 3 above the tube's axis, brighter when lit.
    paint(c, capsule(x0, y - 3, x1, y - 3, 2.5f), rgb(0xffffff, lit ? 0.7f : 0.25f));
}

void paintSegmentLamp(Canvas& c, bool lit)
{
    const Rect& r = kSegmentLamp.rect;
    paint(c, circle(r.x + r.w / 2, r.y + r.h / 2, r.w / 2), rgb(0x200404));
    paint(c, circle(r.x + r.w / 2, r.y + r.h / 2, r.w / 2 - 3),
          lit ? colourOf(kSegmentLamp.colour) : rgb(0x501010));
}

// Everything that has a lit and an unlit look.
void paintLamps(Canvas& c, const Typeface& bold, bool lit)
{
    for (const LampPlace& lamp : kLamps) paintLamp(c, bold, lamp, lit);
    for (const CoinSlotPlace& slot : kCoinSlots) paintCoinSlot(c, bold, slot, lit);
    paintTitleSign(c, bold, lit);
    paintFloTube(c, lit);
    paintSegmentLamp(c, lit);
}

Rect alphaWindow()
{
    // Sixteen characters of 60 plus the glass on both sides: 16 x 60 + 2 x 12 = 984 wide, 96 + 2 x
    // 8 = 112 high.
    return {kAlpha.x - kAlpha.glassExtendX, kAlpha.y - kAlpha.glassExtendY,
            16 * kAlpha.charWidth + 2 * kAlpha.glassExtendX, kAlpha.charHeight + 2 * kAlpha.glassExtendY};
}

Rect digitWindow(const DigitPlace& d)
{
    // Each side has its own glass margin: 50 + 2 + 2 = 54 wide and 84 + 4 + 4 = 92 high for the
    // demo digits.
    return {d.rect.x - d.glassLeft, d.rect.y - d.glassTop, d.rect.w + d.glassLeft + d.glassRight,
            d.rect.h + d.glassTop + d.glassBottom};
}

Rect meterWindow(const MeterPlace& m)
{
    // Eight digits of one digit's width: 8 x 22 = 176 wide.
    return {m.x, m.y, kMeterDigits * m.w, m.h};
}

// A bezel: a dark frame around a window.
void paintBezel(Canvas& c, const Rect& window, float width)
{
    // The frame grows the window by its width on each side and uses the same width as its corner
    // radius.
    const Rect outer = {window.x - width, window.y - width, window.w + 2 * width, window.h + 2 * width};
    paint(c, box(outer, width), rgb(0x0a0a0a));
    outline(c, box(outer, width), rgb(0x6a6f75), 3);
}

// The cabinet without its lamps and with its windows still closed.
void paintBody(Canvas& c, const Typeface& regular, const Typeface& bold)
{
    const Rect& v = kViewRect;
    paint(c, box(v, 40), rgb(0x1c0a0e));
    fillGradient(c, inset(v, 24), rgb(0x4a0f1a), rgb(0x1e0710));
    // The pay table glass, the reel glass and the lower panel.
    const Rect payTable = OnCabinet(48, 318, 1440, 582), reelGlass = OnCabinet(48, 910, 1440, 860),
               lower = OnCabinet(48, 1790, 1440, 230);
    // All three panels get the same dark fill and gold outline before each gets its own gradient
    // inside.
    for (const Rect& panel : {payTable, reelGlass, lower}) {
        paint(c, box(panel, 24), rgb(0x0e0e12));
        outline(c, box(panel, 24), rgb(0xc9a227), 4);
    }
    fillGradient(c, inset(payTable, 12), rgb(0x2a1a40), rgb(0x120a20));
    fillGradient(c, inset(reelGlass, 12), rgb(0x102040), rgb(0x081020));
    fillGradient(c, inset(lower, 12), rgb(0x2a2e34), rgb(0x16181c));
    bold.draw(c, "PAY TABLE", 34, payTable.x + payTable.w / 2, payTable.y + 44, palette::gold, Align::Centre);

    for (const ReelPlace& reel : kReels) paintBezel(c, reel.rect, 14);
    // The win line's arrow left of the first reel (the win lamp stands right of the last).
    const float line = kReels[0].rect.y + kReels[0].rect.h / 2, left = kReels[0].rect.x - 20;
    // A red triangle pointing right, its tip 20 left of the first reel window, 60 long and 52
    // tall, centred on the win line.
    paint(c, polygon({{left - 60, line - 26}, {left, line}, {left - 60, line + 26}}), rgb(0xe3141e));

    paintBezel(c, alphaWindow(), 16);
    for (const DigitPlace& d : kDigits) paintBezel(c, digitWindow(d), 8);
    // The meters sit in one dark window with their names above them.
    const Rect meters = OnCabinet(560, 1884, 420, 120);
    paint(c, box(meters, 10), rgb(0x050505));
    for (const MeterPlace& m : kMeters) {
        regular.draw(c, m.label, 13, m.x, m.y - 3, rgb(0xb0b0b0));
        paintBezel(c, meterWindow(m), 2);
    }
}

// Curved reels: the windows darken towards their top and bottom edges, and a thin red win line crosses them.
void shadeReelWindows(Canvas& c)
{
    for (const ReelPlace& reel : kReels) {
        const Rect& r = reel.rect;
        for (int y = int(r.y); y < int(r.y + r.h); ++y) {
            // Worked through for a 630-high reel: the top row gives t of about 0.998, a row a
            // quarter of the way down gives 0.5 and the middle row gives 0.
            const float t = std::abs((y + 0.5f - r.y) / r.h - 0.5f) * 2;  // 0 in the middle, 1 at the edges
            // Cubing keeps the middle clear: t = 0.5 gives 0.075 of black, while t = 1 gives 0.6.
            const float shade = 0.6f * t * t * t;
            for (int x = int(r.x); x < int(r.x + r.w); ++x) c.set(x, y, rgb(0x000000, shade));
        }
        // The win line is five rows thick, from two above the reel's middle row to two below it.
        const int middle = int(r.y + r.h / 2);
        for (int y = middle - 2; y <= middle + 2; ++y)
            for (int x = int(r.x); x < int(r.x + r.w); ++x) c.set(x, y, rgb(0xe3141e, 0.55f));
    }
}

}  // namespace

CabinetPictures paintCabinet(const Typeface& regular, const Typeface& bold)
{
    // The on picture starts empty and is given its pixels from off further down.
    CabinetPictures pictures{Canvas(kLayoutSize, kLayoutSize), Canvas(0, 0)};
    Canvas& off = pictures.off;
    paintBody(off, regular, bold);
    // The windows are cut out only after the body is painted, so that each window ends up
    // transparent.
    for (const ReelPlace& reel : kReels) clear(off, reel.rect);
    clear(off, alphaWindow());
    for (const DigitPlace& d : kDigits) clear(off, digitWindow(d));
    for (const MeterPlace& m : kMeters) clear(off, meterWindow(m));
    shadeReelWindows(off);
    // on takes off's pixels at this point, before any lamp is painted, so the two pictures differ
    // only where paintLamps paints.
    pictures.on = off;
    paintLamps(off, bold, false);
    paintLamps(pictures.on, bold, true);
    return pictures;
}

Canvas lampMap(const Canvas& off, const Canvas& on)
{
    // Comparing the 8-bit bytes the files hold, not the float colours, keeps the map equal to what
    // the editor derives from the saved pictures.
    const std::vector<uint8_t> a = toBgraTopDown(off), b = toBgraTopDown(on);
    Canvas map(on.width(), on.height());
    const Colour white = rgb(0xffffff), opaqueBlack = rgb(0x000000);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            // Four bytes per pixel in top-down rows; only the three colour bytes are compared, so
            // alpha alone never marks a pixel.
            const size_t i = (size_t(y) * map.width() + x) * 4;
            const bool differs = a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
            const bool black = b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 0;
            // A pixel counts as lit only if it changed and is not pure black in the lit picture;
            // everything else becomes opaque black.
            map.set(x, y, differs && !black ? white : opaqueBlack);
        }
    return map;
}

void makeCabinetImages(ArtOutput& out, const std::string& folder)
{
    const CabinetPictures pictures = paintCabinet(out.regular, out.bold);
    out.image(folder + PictureName(LayoutPicture::LampsOff), pictures.off);
    // LampsOn and LampsMap carry layer 0, the only layer the demo's lamps use.
    out.image(folder + PictureName(LayoutPicture::LampsOn, 0), pictures.on);
    out.image(folder + PictureName(LayoutPicture::LampsMap, 0), lampMap(pictures.off, pictures.on));
}

}  // namespace demogen
