// The machine is drawn from its records alone: every step takes the game state read-only and no core, so the
// compiler refuses a drawing step that changes a record or calls the core.
#include <type_traits>

#include "frontend/render/machine_steps.h"

namespace {

using Step = bool (*)(MachineFrame&, const GameState&, LayoutGraphics&);

static_assert(std::is_same_v<decltype(&RenderMachine), Step>);
static_assert(std::is_same_v<decltype(&RenderReels), Step>);
static_assert(std::is_same_v<decltype(&RenderSegmentDigits), Step>);
static_assert(std::is_same_v<decltype(&RenderAlphaDisplays), Step>);
static_assert(std::is_same_v<decltype(&RenderDotAlphaDisplays), Step>);
static_assert(std::is_same_v<decltype(&RenderMeters), bool (*)(MachineFrame&, const GameState&)>);
static_assert(std::is_same_v<decltype(&RenderArtwork), Step>);
static_assert(std::is_same_v<decltype(&RenderLampFamily), Step>);

}  // namespace
