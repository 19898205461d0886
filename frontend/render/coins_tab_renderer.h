// The Coins tab's page: payout tubes and hoppers as the core reports them this frame, coin mechanisms with
// their type picture, and meters.
#pragma once

#include "frontend/render/edit_panel_renderer.h"

// False only when the mechanism picture's draw fails. Kind 2 has no page and draws nothing.
[[nodiscard]] bool RenderCoinsTab(PanelDrawing& drawing);
