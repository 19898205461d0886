/*
 * Decides from the game's edit-mode and panel-slide flags which editor steps a frame draws, then
 * draws them: outlines first, then the panel, its tab, switch grid and value rows through one
 * painter. Panel controls are hidden and the panel's x is set before any early return, so even a
 * frame that skips the panel leaves no stale hit areas.
 */
#include "frontend/render/editor_renderer.h"

#include "frontend/render/edit_panel_renderer.h"
#include "frontend/render/editor_frame.h"
#include "frontend/render/editor_outlines.h"
#include "frontend/render/widget_painter.h"

EditorSteps EditorStepsOf(const GameState& game)
{
    EditorSteps steps;
    steps.panel = game.editMode != 0 || game.panelClosing != 0;
    // Outlines wait for the slide to end; e.g. editMode 1 with panelOpening 1 draws the panel but
    // no outlines.
    steps.outlines = game.editMode != 0 && game.panelOpening == 0 && game.panelClosing == 0;
    return steps;
}

bool RenderEditor(const ScreenContext& screen, ColorShader& color, LayoutGraphics& layout,
                  EditorWidgets& widgets, GameState& game, EditorState& editor, TechClass& tech)
{
    HidePanelControls(editor.controls);
    editor.panel.x = PanelX(game.screenWidth, editor.panelOffset);
    const EditorSteps steps = EditorStepsOf(game);
    // The editor mouse leaves clicks on the panel to the panel only where this frame shows it.
    editor.panelDrawn =
        steps.panel && widgets.EditorBitmapOf(EditorBitmap::PanelBackground).GetTexture() != nullptr;
    if (!steps.panel) return true;
    EditorFrame frame = MakeEditorFrame(screen, color);
    if (steps.outlines && !RenderEditorOutlines(frame, game.records, editor, layout)) return false;
    WidgetPainter painter(frame, widgets);
    PanelDrawing drawing{{game, editor, tech}, painter};
    return RenderEditPanel(drawing) && RenderEditTab(drawing) && RenderSwitchGrid(drawing) &&
           RenderValueRows(drawing);
}
