// The edit panel's drawing, in screen pixels from the panel's corner: the panel with its service row, tab frame,
// tab and kind buttons and item row; the current tab's page; the Switches tab's grid; the x, y, w and h rows.
// What each page shows and where is the field table's (editor/field_table.h).
#pragma once

#include <cstdint>

#include "frontend/editor/field_table.h"
#include "frontend/render/panel_painter.h"

// The Coins tab reads the payout tubes and hoppers through the context's core.
struct PanelDrawing {
    PanelContext context;
    PanelPainter& painter;
};

// The panel's left edge: the integer part of screen width - offset, in single precision.
int32_t PanelX(float screenWidth, int32_t panelOffset);

// Marks every control of the panel as not drawn; each draw below places the controls it shows.
void HidePanelControls(EditorControls& controls);

// Each gives false as soon as a draw that counts fails (only the panel's pictures count).
[[nodiscard]] bool RenderEditPanel(PanelDrawing& drawing);
[[nodiscard]] bool RenderEditTab(PanelDrawing& drawing);
[[nodiscard]] bool RenderSwitchGrid(PanelDrawing& drawing);
[[nodiscard]] bool RenderValueRows(PanelDrawing& drawing);

// The rows of a page that belong to the x, y, w and h rows.
bool IsValueRow(const PanelRow& row, EditorControls& controls);
// Draws `row` of the page's record `item`: a text box gets its text first (a value with no word keeps the
// text it has), a tick box its flag as its frame.
void DrawPanelRow(PanelDrawing& drawing, const PanelRow& row, int item);
// Draws the page's rows that are value rows (`valueRows`) or the others.
void DrawPageRows(PanelDrawing& drawing, const PanelPage& page, bool valueRows);
