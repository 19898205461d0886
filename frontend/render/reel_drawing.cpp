// Steps 2 and 7 of the machine's frame: the reels and the layout artwork over them.
#include <algorithm>

#include "frontend/engine/render_device.h"
#include "frontend/game/disc_reel_lamps.h"
#include "frontend/game/game_state.h"
#include "frontend/render/frame_drawing.h"
#include "frontend/render/layout_graphics.h"
#include "frontend/render/machine_steps.h"
#include "frontend/render/reel_geometry.h"
#include "frontend/render/shader_set.h"

namespace {

constexpr int kReelArray = 16;  // what the reel shader's arrays hold
constexpr float kWhite[4] = {1, 1, 1, 1};

// A lamp's brightness as the reel shaders take it; a lamp number outside the lamps lights nothing.
Float4 LampValue(const LayoutRecords& records, uint16_t lamp)
{
    if (lamp >= kLampCount) return {};
    const float b = records.lamps[lamp].brightness;
    return {b, b, b, 1.0f};
}

Float4 LampShaderColour(const LayoutRecords& records, uint16_t lamp)
{
    if (lamp >= kLampCount) return {};
    return ShaderColour(records.lamps[lamp].shaderColour);
}

bool DrawBandReel(MachineFrame& frame, const LayoutRecords& records, const ReelRecord& reel, Bitmap& band,
                  const Bitmap& mask)
{
    const std::optional<ReelWindow> window = BandReelWindow(reel);
    if (!window || band.GetTexture() == nullptr) return true;
    const TextureWindow uv = reel.horizontal != 0 ? TextureWindow{window->start, window->end, 0, 1}
                                                  : TextureWindow{0, 1, window->start, window->end};
    const QuadArgs q = LayoutQuad(records.view, reel.x, reel.y, reel.w, reel.h, uv);
    if (!RenderQuad(frame, band, q)) return false;

    // The three symbol lamps: values bottom lamp first, centres and colours top lamp first.
    const uint16_t top = reel.lampNumbers[0], middle = reel.lampNumbers[1], bottom = reel.lampNumbers[2];
    Float4 values[kReelArray]{}, windows[kReelArray]{}, centres[kReelArray]{}, colours[kReelArray]{};
    values[0] = LampValue(records, bottom);
    values[1] = LampValue(records, middle);
    values[2] = LampValue(records, top);
    // The screen mapping is applied to the width and height as if they were a position.
    const Float4 windowVector{window->start, window->end, records.view.ToScreenX(reel.w),
                              records.view.ToScreenY(reel.h)};
    std::fill(windows, windows + 3, windowVector);
    centres[0] = {0.5f, 0.16666667f, 1.0f, 1.0f};
    centres[1] = {0.5f, 0.5f, 1.0f, 1.0f};
    centres[2] = {0.5f, 0.8333333f, 1.0f, 1.0f};
    colours[0] = LampShaderColour(records, top);
    colours[1] = LampShaderColour(records, middle);
    colours[2] = LampShaderColour(records, bottom);
    return frame.shaders->reel.Render(frame.context, band.GetIndexCount(), frame.world, frame.view,
                                      frame.ortho, mask.GetTexture(), values, 2, windows, centres, colours,
                                      band.GetTexture());
}

// A disc's lights are the fixed table's lamps, whatever its lamp numbers say.
bool DrawDiscReel(MachineFrame& frame, const LayoutRecords& records, const ReelRecord& reel, Bitmap& disc,
                  const Bitmap& mask)
{
    const std::optional<float> angle = DiscReelAngle(reel);
    if (!angle || disc.GetTexture() == nullptr) return true;

    // Lamp k's value is half k % 2 of record k / 2.
    float lights[kReelLampNumbers / 2][8]{};
    for (int k = 0; k < kReelLampNumbers; ++k) {
        const Float4 v = LampValue(records, kDiscReelLampTable[size_t(k)]);
        float* out = &lights[k / 2][(k % 2) * 4];
        out[0] = v.x, out[1] = v.y, out[2] = v.z, out[3] = v.w;
    }
    const QuadArgs q = LayoutQuad(records.view, reel.x, reel.y, reel.w, reel.h, kWholeImage, 1, *angle);
    if (!RenderQuad(frame, disc, q)) return false;
    const Float4 unused[kReelArray]{};  // accepted by the disc reel shader, never read
    const float size[2] = {records.view.ToScreenX(reel.w), records.view.ToScreenY(reel.h)};
    return frame.shaders->discReel.Render(frame.context, disc.GetIndexCount(), frame.world, frame.view,
                                          frame.ortho, mask.GetTexture(), lights, 2, unused, unused, unused,
                                          disc.GetTexture(), size, 360 - *angle);
}

}  // namespace

bool RenderReels(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics)
{
    const LayoutRecords& records = state.records;
    for (int i = 0; i < kReelCount; ++i) {
        const ReelRecord& reel = records.reels[i];
        if (reel.shown == 0) continue;
        frame.device->TurnOnAlphaBlending();
        bool drawn = true;
        if (reel.type == kBandReel)
            drawn = DrawBandReel(frame, records, reel, graphics.bands[i], graphics.maskBackBands[i]);
        else if (reel.type == kDiscReel)
            drawn = DrawDiscReel(frame, records, reel, graphics.bands[i], graphics.maskBackBands[i]);
        if (!drawn) return false;
    }
    return true;
}

bool RenderArtwork(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics)
{
    frame.device->TurnOnAlphaBlending();
    if (!DrawPicture(frame, graphics.lampsOff, LayoutQuad(state.records.view, 0, 0, kLayoutSize, kLayoutSize),
                     kWhite))
        return false;
    frame.device->TurnOffAlphaBlending();
    return true;
}
