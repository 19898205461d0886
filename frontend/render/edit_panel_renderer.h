// The edit panel's drawing, in screen pixels from the panel's corner: the panel with its service row, tab frame,
// tab and kind buttons and item row; the current tab's page; the Switches tab's grid; the x, y, w and h rows.
#pragma once

#include <cstdint>

#include "frontend/editor/editor_state.h"
#include "frontend/game/game_state.h"
#include "frontend/render/panel_painter.h"

class TechClass;

struct PanelDrawing {
    GameState& game;
    EditorState& editor;
    const TechClass& tech;  // the Coins tab reads the tubes and hoppers and sends the meters' enable
    PanelPainter& painter;
};

// The panel's left edge: the integer part of screen width - offset, in single precision.
int32_t PanelX(float screenWidth, int32_t panelOffset);

// Marks every control of the panel as not drawn; each draw below places the controls it shows.
void HidePanelControls(EditorControls& controls);

// Each gives false as soon as a draw that counts fails (only the panel's pictures count).
bool RenderEditPanel(PanelDrawing& drawing);
bool RenderEditTab(PanelDrawing& drawing);
bool RenderSwitchGrid(PanelDrawing& drawing);
bool RenderValueRows(PanelDrawing& drawing);
