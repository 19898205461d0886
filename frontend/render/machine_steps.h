// The steps of the machine's frame, each false as soon as one of its draws that count fails. RenderMachine
// calls them in order; tests call them one by one.
#pragma once

#include "frontend/render/machine_renderer.h"

// Reels 0 to 7: band reels through the reel shader, disc reels through the disc reel shader.
[[nodiscard]] bool RenderReels(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics);
// "LampsOff.png" over the whole layout, blended.
[[nodiscard]] bool RenderArtwork(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics);

[[nodiscard]] bool RenderSegmentDigits(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics);
[[nodiscard]] bool RenderAlphaDisplays(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics);
[[nodiscard]] bool RenderDotAlphaDisplays(MachineFrame& frame, const GameState& state,
                                          LayoutGraphics& graphics);

// Meters 0 to 5 through frame.drawMeter, each with the counter the polling read; a meter that fails to draw
// does not stop the frame.
[[nodiscard]] bool RenderMeters(MachineFrame& frame, const GameState& state);

// Blending on, then the prisms, lamps, always-lit lamps, Flo tubes, LED segments and coin lamps.
[[nodiscard]] bool RenderLampFamily(MachineFrame& frame, const GameState& state, LayoutGraphics& graphics);
