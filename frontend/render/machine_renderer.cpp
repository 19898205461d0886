#include "frontend/render/machine_renderer.h"

#include "frontend/engine/camera.h"
#include "frontend/engine/render_device.h"
#include "frontend/render/machine_steps.h"

bool RenderMachine(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics)
{
    frame.device->GetWorldMatrix(frame.world);
    frame.camera->GetViewMatrix(frame.view);
    frame.device->GetOrthoMatrix(frame.ortho);
    frame.device->TurnOffAlphaBlending();
    frame.device->TurnZBufferOff();

    // The artwork covers the reels, displays and meters, which show through its clear parts; the lamps are
    // drawn over it.
    const bool drawn = RenderReels(frame, state, graphics) && RenderSegmentDigits(frame, state, graphics) &&
                       RenderAlphaDisplays(frame, state, graphics) &&
                       RenderDotAlphaDisplays(frame, state, graphics) && RenderMeters(frame, state) &&
                       RenderArtwork(frame, state, graphics) && RenderLampFamily(frame, state, graphics);
    if (!drawn) return false;
    frame.device->TurnOffAlphaBlending();
    return true;
}
