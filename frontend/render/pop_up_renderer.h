// The last steps of the game screen's frame, over everything drawn before, in play and in edit mode alike: the
// pop-up menus, the reel import window, the graphic import pop-up, then the menu bar with its drop-down and the
// status LED.
#pragma once

#include "frontend/editor/editor_state.h"
#include "frontend/game/game_state.h"
#include "frontend/render/editor_frame.h"
#include "frontend/render/editor_widgets.h"

struct PopUpDrawing {
    EditorFrame& frame;
    EditorWidgets& widgets;
    GameState& game;
    EditorState& editor;
};

// The coin and lamp-map pop-up menus (settling the lamp-map menu's mode), the reel import window once its
// pictures are loaded, and the graphic import pop-up while open. Every button and palette item of the import
// pop-ups is first marked not drawn, so that only those drawn in this frame are hit. False as soon as a draw that
// counts fails.
[[nodiscard]] bool RenderPopUps(PopUpDrawing& drawing);

// The open drop-down (the bar, drawn next, hides its upper part), the bar with the hovered title, then the status
// LED, whose draw gives the result.
[[nodiscard]] bool RenderTopMenu(PopUpDrawing& drawing);

// The steps of RenderPopUps.
[[nodiscard]] bool RenderPopUpMenus(PopUpDrawing& drawing);
[[nodiscard]] bool RenderReelImport(PopUpDrawing& drawing);
[[nodiscard]] bool RenderGraphicImport(PopUpDrawing& drawing);

// An image control's picture whole at (x, y), w x h, untinted; one whose picture did not load draws nothing and
// succeeds. The quad's update counts only where `quadCounts`.
[[nodiscard]] bool DrawImageControl(PopUpDrawing& drawing, const ControlState& control, float x, float y,
                                    float w, float h, bool quadCounts = true);
