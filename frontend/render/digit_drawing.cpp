// Step 3 of the machine's frame: the seven-segment digits, each a back, its lit segments layered on the back's
// quad in the digit's colour and a glass that may reach beyond the digit on every side.
#include "frontend/engine/render_device.h"
#include "frontend/game/game_state.h"
#include "frontend/render/frame_drawing.h"
#include "frontend/render/layout_graphics.h"
#include "frontend/render/machine_steps.h"

namespace {

bool DrawDigit(MachineFrame& frame, const ViewTransform& view, LayoutGraphics& graphics,
               const SegmentDigitRecord& g)
{
    CellLayers cell(frame, LayoutQuad(view, g.x, g.y, g.w, g.h));
    if (!cell.Layer(graphics.segBack, LevelTint(g, g.backLevel).c)) return false;
    frame.device->TurnOnAlphaBlending();
    // The digit's brightness is not used: lit segments show in full colour.
    const float segment[4] = {g.red * kByte, g.green * kByte, g.blue * kByte, 1.0f};
    for (size_t s = 0; s < graphics.digitSegments.size(); ++s)
        if (((g.mask >> s) & 1) != 0 && !cell.Layer(graphics.digitSegments[s], segment)) return false;
    const float left = static_cast<float>(g.glassLeft), top = static_cast<float>(g.glassTop);
    const float right = static_cast<float>(g.glassRight), bottom = static_cast<float>(g.glassBottom);
    if (!DrawPicture(frame, graphics.segGlass,
                     LayoutQuad(view, g.x - left, g.y - top, g.w + left + right, g.h + top + bottom),
                     LevelTint(g, g.glassLevel).c))
        return false;
    frame.device->TurnOffAlphaBlending();
    return true;
}

}  // namespace

bool RenderSegmentDigits(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics)
{
    for (const SegmentDigitRecord& digit : state.records.segmentDigits)
        if (digit.shown != 0 && !DrawDigit(frame, state.records.view, graphics, digit)) return false;
    return true;
}
