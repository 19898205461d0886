// Steps 3 to 5 of the machine's frame: the seven-segment digits, the alphanumeric displays and the dot-matrix
// displays. Every cell is a back tinted by the back level, its lit segments or dots in the display's colour
// and a glass tinted by the glass level that may reach beyond the cell.
#include "frontend/engine/render_device.h"
#include "frontend/game/game_state.h"
#include "frontend/render/frame_drawing.h"
#include "frontend/render/layout_graphics.h"
#include "frontend/render/machine_steps.h"
#include "frontend/render/shader_set.h"

namespace {

constexpr float kByte = 1.0f / 255;
constexpr int kLastCell = kDisplayCharacters - 1;
constexpr int kDotRows = 7;
constexpr float kDotCellWidth = 12, kDotCellHeight = 15;  // in dots

struct Tint {
    float c[4];
};

// The colour scaled by a level byte: backs and glasses.
template <class Display>
Tint LevelTint(const Display& d, uint8_t level)
{
    const float l = level * kByte;
    return {{d.red * kByte * l, d.green * kByte * l, d.blue * kByte * l, 1.0f}};
}

// The colour scaled by the display's brightness: alphanumeric segments and dots.
template <class Display>
Tint BrightTint(const Display& d)
{
    const float b = d.brightness;
    return {{d.red * b * kByte, d.green * b * kByte, d.blue * b * kByte, 1.0f}};
}

// The glass of display cell `cell` reaches extendX beyond the first and the last cell and extendY above and
// below every cell. Drawn last; blending goes off after it.
template <class Display>
bool DrawCellGlass(MachineFrame& frame, const ViewTransform& view, const Display& d, Bitmap& glass, int cell,
                   float cellWidth, float cellHeight)
{
    const float extendX = static_cast<float>(d.glassExtendX), extendY = static_cast<float>(d.glassExtendY);
    float left = d.x + cell * cellWidth, width = cellWidth;
    if (cell == 0) left = d.x - extendX;
    if (cell == 0 || cell == kLastCell) width = cellWidth + extendX;
    const Tint tint = LevelTint(d, d.glassLevel);
    if (!DrawPicture(frame, glass, LayoutQuad(view, left, d.y - extendY, width, cellHeight + 2 * extendY),
                     tint.c))
        return false;
    frame.device->TurnOffAlphaBlending();
    return true;
}

bool DrawDigit(MachineFrame& frame, const ViewTransform& view, LayoutGraphics& graphics,
               SegmentDigitRecord& g)
{
    CellLayers cell(frame, LayoutQuad(view, g.x, g.y, g.w, g.h));
    const Tint back = LevelTint(g, g.backLevel);
    if (!cell.Layer(graphics.segBack, back.c)) return false;
    frame.device->TurnOnAlphaBlending2();
    const Tint segment{{g.red * kByte, g.green * kByte, g.blue * kByte, 1.0f}};
    for (Bitmap& image : graphics.digitSegments) {
        if ((g.mask & 1) != 0 && !cell.Layer(image, segment.c)) return false;
        g.mask >>= 1;
    }
    const float left = static_cast<float>(g.glassLeft), top = static_cast<float>(g.glassTop);
    const float right = static_cast<float>(g.glassRight), bottom = static_cast<float>(g.glassBottom);
    const Tint glass = LevelTint(g, g.glassLevel);
    if (!DrawPicture(frame, graphics.segGlass,
                     LayoutQuad(view, g.x - left, g.y - top, g.w + left + right, g.h + top + bottom),
                     glass.c))
        return false;
    frame.device->TurnOffAlphaBlending();
    return true;
}

bool DrawAlphaCell(MachineFrame& frame, const ViewTransform& view, LayoutGraphics& graphics,
                   AlphaDisplayRecord& d, int c)
{
    const int k = d.reversed != 0 ? kLastCell - c : c;
    CellLayers cell(frame, LayoutQuad(view, d.x + c * d.charWidth, d.y, d.charWidth, d.charHeight));
    const Tint back = LevelTint(d, d.backLevel);
    if (!cell.Layer(graphics.alphaBack, back.c)) return false;
    frame.device->TurnOnAlphaBlending2();
    const Tint segment = BrightTint(d);
    for (Bitmap& image : graphics.alphaSegments) {
        if ((d.segments[k] & 1) != 0 && !cell.Layer(image, segment.c)) return false;
        d.segments[k] >>= 1;
    }
    Bitmap* mark = d.dotComma[k] == ','   ? &graphics.alphaSegComma
                   : d.dotComma[k] == '.' ? &graphics.alphaSegDot
                                          : nullptr;
    if (mark != nullptr && !cell.Layer(*mark, segment.c)) return false;
    return DrawCellGlass(frame, view, d, graphics.alphaGlass, c, d.charWidth, d.charHeight);
}

// One dot of a dot-matrix display on its own quad; a dot whose quad cannot be placed is left out.
bool DrawDot(MachineFrame& frame, const ViewTransform& view, const DotAlphaRecord& m, float x, float y,
             const Tint& tint)
{
    Bitmap* dot = frame.alphaDot;
    if (dot == nullptr || dot->GetTexture() == nullptr) return true;
    if (!RenderQuad(frame, *dot, LayoutQuad(view, x, y, m.dotWidth, m.dotHeight))) return true;
    return frame.shaders->texture.Render(frame.context, dot->GetIndexCount(), frame.world, frame.view,
                                         frame.ortho, dot->GetTexture(), tint.c);
}

bool DrawDotCell(MachineFrame& frame, const ViewTransform& view, LayoutGraphics& graphics,
                 const DotAlphaRecord& m, int c)
{
    const int k = m.reversed != 0 ? kLastCell - c : c;
    const float w = m.dotWidth, h = m.dotHeight;
    const float left = m.x + kDotCellWidth * w * c;
    const Tint back = LevelTint(m, m.backLevel);
    if (!DrawPicture(frame, graphics.alphaBack2,
                     LayoutQuad(view, left, m.y, kDotCellWidth * w, kDotCellHeight * h), back.c))
        return false;
    frame.device->TurnOnAlphaBlending2();
    const Tint tint = BrightTint(m);
    // Dots stand on the odd places of the cell: columns 1, 3 .. 9 and rows 1, 3 .. 13.
    for (int r = 0; r < kDotRows; ++r)
        for (int j = 0; j < kDotColumns; ++j)
            if (((m.columns[k][j] >> r) & 1) != 0 &&
                !DrawDot(frame, view, m, left + w + 2 * j * w, m.y + h + 2 * r * h, tint))
                return false;
    // The dot and comma belong to the cell, also when the characters are reversed.
    if ((m.dotComma[c] & 1) != 0 && !DrawDot(frame, view, m, left + 11 * w, m.y + 13 * h, tint)) return false;
    if ((m.dotComma[c] & 2) != 0 && !DrawDot(frame, view, m, left + 10 * w, m.y + 14 * h, tint)) return false;
    return DrawCellGlass(frame, view, m, graphics.alphaGlass, c, kDotCellWidth * w, kDotCellHeight * h);
}

}  // namespace

bool RenderSegmentDigits(MachineFrame& frame, GameState& state, LayoutGraphics& graphics)
{
    for (SegmentDigitRecord& digit : state.records.segmentDigits)
        if (digit.shown != 0 && !DrawDigit(frame, state.records.view, graphics, digit)) return false;
    return true;
}

bool RenderAlphaDisplays(MachineFrame& frame, GameState& state, LayoutGraphics& graphics)
{
    for (AlphaDisplayRecord& display : state.records.alphaDisplays) {
        if (display.shown == 0) continue;
        for (int c = 0; c < kDisplayCharacters; ++c)
            if (!DrawAlphaCell(frame, state.records.view, graphics, display, c)) return false;
    }
    return true;
}

bool RenderDotAlphaDisplays(MachineFrame& frame, GameState& state, LayoutGraphics& graphics)
{
    for (const DotAlphaRecord& display : state.records.dotAlphas) {
        if (display.shown == 0) continue;
        for (int c = 0; c < kDisplayCharacters; ++c)
            if (!DrawDotCell(frame, state.records.view, graphics, display, c)) return false;
    }
    return true;
}
