// Steps 3 to 5 of the machine's frame: the seven-segment digits, the alphanumeric displays and the dot-matrix
// displays. Every cell is a back tinted by the back level, its lit segments or dots in the display's colour
// and a glass tinted by the glass level that may reach beyond the cell.
//
// The cells of one display stand side by side without overlapping, so drawing a display picture by picture
// (every back, then every cell's segment 0, segment 1 .. then every glass) gives each pixel the draws it gets
// cell by cell, in the same order, with a few draws from one buffer instead of a few for every cell. A display
// whose cells run leftwards (a negative width) can overlap its own glass: it is drawn cell by cell.
#include <vector>

#include "frontend/engine/render_device.h"
#include "frontend/game/game_state.h"
#include "frontend/render/frame_drawing.h"
#include "frontend/render/layout_graphics.h"
#include "frontend/render/machine_steps.h"
#include "frontend/render/shader_set.h"

namespace {

constexpr int kLastCell = kDisplayCharacters - 1;
constexpr int kDotRows = 7;
constexpr float kDotCellWidth = 12, kDotCellHeight = 15;  // in dots

// Consecutive quads of the display's buffer that one picture is drawn on.
struct QuadRun {
    int first = 0;
    int count = 0;
};

// Draws a run of cells [first, last] of one display: the backs, the layers on the cells, the glasses.
class CellRun {
public:
    CellRun(MachineFrame& frame, const ViewTransform& view, int first, int last)
        : frame_(frame), view_(view), first_(first), last_(last)
    {
        frame.displayQuads.Clear();
    }

    int First() const { return first_; }
    int Last() const { return last_; }

    // Adds a quad in layout units to the current group.
    void Add(float x, float y, float w, float h)
    {
        frame_.displayQuads.Add(LayoutQuad(view_, x, y, w, h), frame_.device->Width(),
                                frame_.device->Height());
        ++open_.count;
    }
    // Ends the current group and starts the next.
    QuadRun Close()
    {
        const QuadRun run = open_;
        open_ = {frame_.displayQuads.Count(), 0};
        return run;
    }
    bool Upload() { return frame_.displayQuads.Upload(); }
    void BlendOn() { frame_.device->TurnOnAlphaBlending(); }
    void BlendOff() { frame_.device->TurnOffAlphaBlending(); }

    // One draw of the picture on every quad of the group; none without a texture.
    bool Draw(const QuadRun& run, const Bitmap* picture, const Tint& tint)
    {
        if (run.count == 0 || picture == nullptr || picture->GetTexture() == nullptr) return true;
        frame_.displayQuads.Bind(frame_.context, run.first);
        return frame_.shaders->texture.Render(frame_.context, 6 * run.count, frame_.world, frame_.view,
                                              frame_.ortho, picture->GetTexture(), tint.c);
    }
    // The first back in the blend state the step before left, every other without blending.
    bool DrawBacks(const QuadRun& backs, const Bitmap& picture, const Tint& tint)
    {
        if (!Draw({backs.first, 1}, &picture, tint)) return false;
        BlendOff();
        return Draw({backs.first + 1, backs.count - 1}, &picture, tint);
    }

private:
    MachineFrame& frame_;
    const ViewTransform& view_;
    int first_, last_;
    QuadRun open_;
};

// The glass of every cell of the run: it reaches extendX beyond the first and the last cell of the display and
// extendY above and below every cell.
template <class Display>
QuadRun AddGlasses(CellRun& run, const Display& d, float cellWidth, float cellHeight)
{
    const float extendX = static_cast<float>(d.glassExtendX), extendY = static_cast<float>(d.glassExtendY);
    for (int c = run.First(); c <= run.Last(); ++c) {
        float left = d.x + c * cellWidth, width = cellWidth;
        if (c == 0) left = d.x - extendX;
        if (c == 0 || c == kLastCell) width = cellWidth + extendX;
        run.Add(left, d.y - extendY, width, cellHeight + 2 * extendY);
    }
    return run.Close();
}

// Draws the display one run of cells at a time (see the top of the file).
template <class DrawRun>
bool DrawDisplay(MachineFrame& frame, const ViewTransform& view, float cellWidth, DrawRun drawRun)
{
    if (cellWidth >= 0) {
        CellRun run(frame, view, 0, kLastCell);
        return drawRun(run);
    }
    for (int c = 0; c < kDisplayCharacters; ++c) {
        CellRun run(frame, view, c, c);
        if (!drawRun(run)) return false;
    }
    return true;
}

bool DrawAlphaRun(CellRun& run, LayoutGraphics& graphics, const AlphaDisplayRecord& d)
{
    const auto source = [&](int c) { return d.reversed != 0 ? kLastCell - c : c; };
    const auto addCells = [&](auto lit) {
        for (int c = run.First(); c <= run.Last(); ++c)
            if (lit(source(c))) run.Add(d.x + c * d.charWidth, d.y, d.charWidth, d.charHeight);
        return run.Close();
    };
    const QuadRun backs = addCells([](int) { return true; });
    const QuadRun glasses = AddGlasses(run, d, d.charWidth, d.charHeight);
    QuadRun segments[kAlphaSegmentImages];
    for (int s = 0; s < kAlphaSegmentImages; ++s)
        segments[s] = addCells([&](int k) { return ((d.segments[k] >> s) & 1) != 0; });
    const QuadRun dots = addCells([&](int k) { return d.dotComma[k] == '.'; });
    const QuadRun commas = addCells([&](int k) { return d.dotComma[k] == ','; });
    if (!run.Upload()) return false;

    const Tint lit = BrightTint(d);
    if (!run.DrawBacks(backs, graphics.alphaBack, LevelTint(d, d.backLevel))) return false;
    run.BlendOn();
    for (int s = 0; s < kAlphaSegmentImages; ++s)
        if (!run.Draw(segments[s], &graphics.alphaSegments[s], lit)) return false;
    if (!run.Draw(dots, &graphics.alphaSegDot, lit) || !run.Draw(commas, &graphics.alphaSegComma, lit) ||
        !run.Draw(glasses, &graphics.alphaGlass, LevelTint(d, d.glassLevel)))
        return false;
    run.BlendOff();
    return true;
}

bool DrawDotRun(CellRun& run, LayoutGraphics& graphics, const Bitmap* dot, const DotAlphaRecord& m)
{
    const float w = m.dotWidth, h = m.dotHeight, cellWidth = kDotCellWidth * w,
                cellHeight = kDotCellHeight * h;
    const auto left = [&](int c) { return m.x + cellWidth * c; };
    for (int c = run.First(); c <= run.Last(); ++c) run.Add(left(c), m.y, cellWidth, cellHeight);
    const QuadRun backs = run.Close();
    const QuadRun glasses = AddGlasses(run, m, cellWidth, cellHeight);
    for (int c = run.First(); c <= run.Last(); ++c) {
        const int k = m.reversed != 0 ? kLastCell - c : c;
        // Dots stand on the odd places of the cell: columns 1, 3 .. 9 and rows 1, 3 .. 13.
        for (int r = 0; r < kDotRows; ++r)
            for (int j = 0; j < kDotColumns; ++j)
                if (((m.columns[k][j] >> r) & 1) != 0)
                    run.Add(left(c) + w + 2 * j * w, m.y + h + 2 * r * h, w, h);
        // The dot and comma belong to the cell, also when the characters are reversed.
        if ((m.dotComma[c] & 1) != 0) run.Add(left(c) + 11 * w, m.y + 13 * h, w, h);
        if ((m.dotComma[c] & 2) != 0) run.Add(left(c) + 10 * w, m.y + 14 * h, w, h);
    }
    const QuadRun dots = run.Close();
    if (!run.Upload()) return false;

    if (!run.DrawBacks(backs, graphics.alphaBack2, LevelTint(m, m.backLevel))) return false;
    run.BlendOn();
    if (!run.Draw(dots, dot, BrightTint(m)) ||
        !run.Draw(glasses, &graphics.alphaGlass, LevelTint(m, m.glassLevel)))
        return false;
    run.BlendOff();
    return true;
}

}  // namespace

bool RenderAlphaDisplays(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics)
{
    for (const AlphaDisplayRecord& display : state.records.alphaDisplays) {
        if (display.shown == 0) continue;
        const auto draw = [&](CellRun& run) { return DrawAlphaRun(run, graphics, display); };
        if (!DrawDisplay(frame, state.records.view, display.charWidth, draw)) return false;
    }
    return true;
}

bool RenderDotAlphaDisplays(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics)
{
    for (const DotAlphaRecord& display : state.records.dotAlphas) {
        if (display.shown == 0) continue;
        const auto draw = [&](CellRun& run) { return DrawDotRun(run, graphics, frame.alphaDot, display); };
        if (!DrawDisplay(frame, state.records.view, display.dotWidth, draw)) return false;
    }
    return true;
}
