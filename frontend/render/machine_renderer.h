// The game screen's machine: reels, displays, meters, the layout artwork and the lamp family, drawn from the
// layout records through the view transform.
#pragma once

#include <cstdint>
#include <functional>

#include "frontend/engine/matrix.h"
#include "frontend/render/quad_batch.h"

class Bitmap;
class Camera;
class DeviceContext;
class RenderDevice;
class ShaderSet;
struct GameState;
struct LayoutGraphics;

// Draws one meter's value as eight digits from (x, y) in window pixels, each digitWidth x digitHeight, lit at
// `level`: the game screen binds it to its meter digits object (Meters::Render).
using MeterDraw = std::function<bool(DeviceContext* context, uint32_t value, float x, float y,
                                     float digitWidth, float digitHeight, float level)>;

// What the machine's draws use. The game screen keeps one for its whole life (the lamp quads' buffer lives
// here) and calls Shutdown while the GL context still exists.
struct MachineFrame {
    DeviceContext* context = nullptr;
    RenderDevice* device = nullptr;
    Camera* camera = nullptr;
    ShaderSet* shaders = nullptr;
    Bitmap* alphaDot = nullptr;  // the editor's "AlphaDot.png": one dot of the dot-matrix displays
    MeterDraw drawMeter;         // unset: no meter is drawn
    Matrix world, view, ortho;   // fetched at the start of every frame
    QuadBatch lampQuads;         // the lamp family's quads, one upload a frame
    QuadBatch displayQuads;      // one display's quads, one upload a display

    void Shutdown()
    {
        lampQuads.Release();
        displayQuads.Release();
    }
};

// The machine part of the game screen's frame, in order: blending and the depth test off, the reels, the
// seven-segment digits, the alphanumeric and dot-matrix displays, the meters, the artwork, then with blending on
// the prisms, lamps, always-lit lamps, Flo tubes, LED segments and coin lamps, and blending off again. The editor
// and the menus are drawn over it. Returns false as soon as a draw that counts fails (blending is then left as
// that draw found it). The machine is drawn from the records alone: they stay as they are, and drawing them
// twice draws the same.
[[nodiscard]] bool RenderMachine(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics);
