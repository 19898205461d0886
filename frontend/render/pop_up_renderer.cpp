/*
 * Runs the frame's pop-up drawing and draws image controls for it. RenderPopUps first hides every
 * import pop-up control. Then the menus, the reel import window and the graphic import pop-up draw
 * in turn, each putting back the rectangles of the controls it shows, so a control left hidden
 * cannot be hit.
 */
#include "frontend/render/pop_up_renderer.h"

#include <span>

#include "frontend/render/panel_painter.h"
#include "frontend/render/picture_drawing.h"

namespace {

constexpr float kWhite[4] = {1, 1, 1, 1};

// The controls of the import pop-ups that answer the mouse.
void HidePopUpControls(EditorControls& c)
{
    // Arrays of buttons join as spans of their own, and each lone button is a one-element span, so
    // one loop covers all of them.
    const std::span<ControlState> groups[] = {c.pageImportButtons,
                                              c.pageExportButtons,
                                              c.reelOptionButtons,
                                              c.browseButtons,
                                              c.symbolFrames,
                                              {&c.importCloseButton, 1},
                                              {&c.reelCloseButton, 1},
                                              {&c.reelImportButton, 1},
                                              {&c.reelExportButton, 1},
                                              {&c.removeBlackButton, 1},
                                              {&c.generateButton, 1},
                                              {&c.reelNextButton, 1},
                                              {&c.reelPreviousButton, 1},
                                              {&c.loadSymbolButton, 1},
                                              {&c.loadSymbolFolderButton, 1}};
    for (std::span<ControlState> group : groups)
        for (ControlState& control : group) HideControl(control);
}

}  // namespace

bool RenderPopUps(PopUpDrawing& drawing)
{
    // Hiding must come before the draws, because they restore the rectangles of what they show.
    HidePopUpControls(drawing.editor.controls);
    // The && stops at the first failure: later pop-ups are not drawn and their controls stay
    // hidden.
    return RenderPopUpMenus(drawing) && RenderReelImport(drawing) && RenderGraphicImport(drawing);
}

bool DrawImageControl(PopUpDrawing& drawing, const ControlState& control, float x, float y, float w, float h,
                      bool quadCounts)
{
    Bitmap* image = drawing.widgets.Image(control);
    // A control with no bitmap, or one whose bitmap did not load, counts as drawn.
    if (image == nullptr || !drawing.widgets.Loaded(control)) return true;
    return DrawEditorPicture(drawing.frame, *image, x, y, w, h, kWholePicture, kWhite, quadCounts);
}
