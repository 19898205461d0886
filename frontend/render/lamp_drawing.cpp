// Steps 8 to 13 of the machine's frame: prisms, then the lamp family (lamps, always-lit lamps, Flo tubes, LED
// segments, coin lamps), all blended over the artwork. A lit lamp shows its rectangle of its lit image; inside
// the view rectangle it is drawn by a lamp shader with the lit lamps that overlap it on the same image, outside
// it (where the editor parks what is not on the machine's face) as a flat box.
#include <array>

#include "frontend/engine/render_device.h"
#include "frontend/game/drawn_lamps.h"
#include "frontend/game/game_state.h"
#include "frontend/render/frame_drawing.h"
#include "frontend/render/lamp_geometry.h"
#include "frontend/render/layout_graphics.h"
#include "frontend/render/machine_steps.h"
#include "frontend/render/shader_set.h"

namespace {

constexpr int kLampArray = 32;  // entries of the lamp shader's arrays; the Flo shader reads the first 16

// Entry e of the lamp shaders' arrays: colour times brightness, rectangle, light centre (or tube ends) and shader
// colour. Entry 0 is the lamp drawn, 1 to count its neighbours; the arrays are not cleared between lamps.
struct LampArrays {
    Float4 colour[kLampArray]{}, rect[kLampArray]{}, centre[kLampArray]{}, shaderColour[kLampArray]{};
};

template <class Record>
Float4 LitColour(const Record& r)
{
    const Tint t = BrightTint(r);
    return {t.c[0], t.c[1], t.c[2], t.c[3]};
}

template <class Record>
Float4 Centre(const Record& r)
{
    return {r.reserved1, r.lightCentreX, r.lightCentreY, r.reserved0};
}

Float4 Centre(const FloTubeRecord& r)
{
    return {r.end2Y, r.end1X, r.end1Y, r.end2X};
}

template <class Record>
void SetEntry(LampArrays& arrays, int e, const Record& r)
{
    arrays.colour[e] = LitColour(r);
    arrays.rect[e] = {r.x, r.y, r.w, r.h};
    arrays.centre[e] = Centre(r);
    arrays.shaderColour[e] = ShaderColour(r.shaderColour);
}

// Everything one frame's lamp family needs.
struct LampPass {
    MachineFrame& frame;
    const GameState& state;
    LayoutGraphics& graphics;
    int nextQuad = 0;  // the quad of the next drawn lamp
    LampArrays arrays;

    const ViewTransform& View() const { return state.records.view; }
    bool EditorOpen() const
    {
        return state.editMode == 1 && state.panelOpening == 0 && state.panelClosing == 0;
    }
};

// Every drawn lamp of one step gets its quad, in drawing order.
template <class Record, size_t N>
void AddQuads(QuadBatch& batch, const std::array<Record, N>& records, const GameState& state,
              float screenWidth, float screenHeight)
{
    for (const Record& r : records)
        if (IsDrawnLamp(r))
            batch.Add(LayoutQuad(state.records.view, r.x, r.y, r.w, r.h, LampTextureWindow(RectOf(r))),
                      screenWidth, screenHeight);
}

bool DrawBox(LampPass& pass, float red, float green)
{
    const float colour[4] = {red, green, 0, 1};
    MachineFrame& f = pass.frame;
    return f.shaders->color.Render(f.context, 6, f.world, f.view, f.ortho, colour);
}

// Entries 0 to count are set. Without the unlit artwork the lit image stands in for it, so that the lamp
// shows its lit window rather than a black box.
template <class Shader>
bool DrawLampShader(LampPass& pass, Shader& shader, const Bitmap& image, int count)
{
    const Texture* lit = image.GetTexture();
    if (lit == nullptr) return true;
    const Texture* unlit = pass.graphics.lampsOff.GetTexture();
    MachineFrame& f = pass.frame;
    LampArrays& a = pass.arrays;
    return shader.Render(f.context, 6, f.world, f.view, f.ortho, lit, a.colour, static_cast<uint32_t>(count),
                         a.rect, a.centre, a.shaderColour, unlit != nullptr ? unlit : lit);
}

// Lamps, always-lit lamps and Flo tubes inside the view: with their lit neighbours, not at all with 16 or more.
template <class Record, size_t N, class Shader>
bool DrawWithNeighbours(LampPass& pass, const std::array<Record, N>& records, size_t self,
                        const LitByImage<N>& lit, Shader& shader)
{
    const Neighbours neighbours = GatherNeighbours(records, self, lit);
    if (neighbours.tooMany) return true;
    SetEntry(pass.arrays, 0, records[self]);
    for (int k = 0; k < neighbours.count; ++k) SetEntry(pass.arrays, k + 1, records[neighbours.index[k]]);
    return DrawLampShader(pass, shader, pass.graphics.lampsOn[records[self].onImage], neighbours.count);
}

bool DrawInside(LampPass& pass, const std::array<LampRecord, kLampCount>& records, size_t i,
                const LitByImage<kLampCount>& lit)
{
    return DrawWithNeighbours(pass, records, i, lit, pass.frame.shaders->lamp);
}

bool DrawInside(LampPass& pass, const std::array<AlwaysLitLampRecord, kAlwaysLitLampCount>& records, size_t i,
                const LitByImage<kAlwaysLitLampCount>& lit)
{
    return DrawWithNeighbours(pass, records, i, lit, pass.frame.shaders->lamp);
}

bool DrawInside(LampPass& pass, const std::array<FloTubeRecord, kFloTubeCount>& records, size_t i,
                const LitByImage<kFloTubeCount>& lit)
{
    return DrawWithNeighbours(pass, records, i, lit, pass.frame.shaders->flo);
}

// An LED segment is its lit window tinted by its colour, without neighbours.
bool DrawInside(LampPass& pass, const std::array<SegmentLampRecord, kSegmentLampCount>& records, size_t i,
                const LitByImage<kSegmentLampCount>& /*drawn without neighbours*/)
{
    const SegmentLampRecord& r = records[i];
    const Bitmap& image = pass.graphics.lampsOn[r.onImage];
    if (image.GetTexture() == nullptr) return true;
    MachineFrame& f = pass.frame;
    return f.shaders->texture.Render(f.context, 6, f.world, f.view, f.ortho, image.GetTexture(),
                                     BrightTint(r).c);
}

// A coin lamp inside the view is lit in full, whatever its brightness, and drawn alone. (The polling after a
// drawn frame gives it that brightness for its box outside the view.)
bool DrawInside(LampPass& pass, const std::array<CoinLampRecord, kCoinLampCount>& records, size_t i,
                const LitByImage<kCoinLampCount>& /*drawn alone*/)
{
    CoinLampRecord r = records[i];
    r.brightness = 1.0f;
    SetEntry(pass.arrays, 0, r);
    return DrawLampShader(pass, pass.frame.shaders->lamp, pass.graphics.lampsOn[r.onImage], 0);
}

template <class Record>
bool DrawOutside(LampPass& pass, const Record& r)
{
    return DrawBox(pass, r.brightness, r.brightness);
}

// An LED segment outside the view shows as a red box only while the edit panel is fully open.
bool DrawOutside(LampPass& pass, const SegmentLampRecord& r)
{
    return !pass.EditorOpen() || DrawBox(pass, r.brightness, 0);
}

template <class Record, size_t N>
bool DrawStep(LampPass& pass, const std::array<Record, N>& records)
{
    const LayoutRect& viewRect = pass.state.records.viewRect;
    const LitByImage<N> lit = SortLitByImage(records);
    for (size_t i = 0; i < N; ++i) {
        const Record& r = records[i];
        if (!IsDrawnLamp(r)) continue;
        pass.frame.lampQuads.Bind(pass.frame.context, pass.nextQuad++);
        const bool drawn =
            InsideView(viewRect, r.x, r.y) ? DrawInside(pass, records, i, lit) : DrawOutside(pass, r);
        if (!drawn) return false;
    }
    return true;
}

// A prism lit by its two lamps; one naming a lamp outside the lamps, or missing a picture, is not drawn.
bool DrawPrism(LampPass& pass, const PrismRecord& p, std::array<Bitmap, 2>& images)
{
    const auto& lamps = pass.state.records.lamps;
    if (p.lampA >= kLampCount || p.lampB >= kLampCount) return true;
    if (images[0].GetTexture() == nullptr || images[1].GetTexture() == nullptr) return true;
    const LampRecord& a = lamps[p.lampA];
    const LampRecord& b = lamps[p.lampB];
    const Float4 colourPair[2] = {LitColour(a), LitColour(b)};
    const Float4 valuePair[2] = {ShaderColour(a.shaderColour), ShaderColour(b.shaderColour)};
    if (!RenderQuad(pass.frame, images[0], LayoutQuad(pass.View(), p.x, p.y, p.w, p.h))) return false;
    const float size[2] = {p.w, p.h};
    MachineFrame& f = pass.frame;
    return f.shaders->prism.Render(f.context, images[0].GetIndexCount(), f.world, f.view, f.ortho,
                                   images[0].GetTexture(), images[1].GetTexture(), colourPair, valuePair,
                                   p.prismFlag, size);
}

}  // namespace

bool RenderLampFamily(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics)
{
    LampPass pass{frame, state, graphics, 0, {}};
    const LayoutRecords& records = state.records;
    frame.device->TurnOnAlphaBlending();  // stays on to the end of the coin lamps
    for (int p = 0; p < kPrismCount; ++p)
        if (records.prisms[p].shown != 0 && !DrawPrism(pass, records.prisms[p], graphics.prisms[p]))
            return false;

    // One buffer holds the quads of every lamp the steps below draw, in their order.
    QuadBatch& quads = frame.lampQuads;
    quads.Clear();
    const float width = static_cast<float>(frame.device->Width()),
                height = static_cast<float>(frame.device->Height());
    AddQuads(quads, records.lamps, state, width, height);
    AddQuads(quads, records.alwaysLitLamps, state, width, height);
    AddQuads(quads, records.floTubes, state, width, height);
    AddQuads(quads, records.segmentLamps, state, width, height);
    AddQuads(quads, records.coinLamps, state, width, height);
    if (!quads.Upload()) return false;

    return DrawStep(pass, records.lamps) && DrawStep(pass, records.alwaysLitLamps) &&
           DrawStep(pass, records.floTubes) && DrawStep(pass, records.segmentLamps) &&
           DrawStep(pass, records.coinLamps);
}
