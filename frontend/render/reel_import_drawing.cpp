// The reel import window: the fade and the window, its buttons, the band, mask-back and third strips with the
// painter's cell under the mouse, and the palette of symbol pictures.
#include "frontend/editor/panel_selection.h"
#include "frontend/editor/reel_window.h"
#include "frontend/engine/render_device.h"
#include "frontend/render/picture_drawing.h"
#include "frontend/render/pop_up_renderer.h"
#include "frontend/render/widget_painter.h"

namespace {

using namespace reel_window;

constexpr float kWhite[4] = {1, 1, 1, 1};
constexpr float kGreen[4] = {0, 1, 0, 1};
// A palette item's outline by its mouse state: idle, hover, pressed, selected.
constexpr float kItemColours[][4] = {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 0, 1}};

// A window button, given by a pointer to its EditorControls member, with its place measured from
// the window's corner.
struct Button {
    ControlState EditorControls::*control;
    int x, y;
};

// The buttons of the window, drawn 60 x 24 in their first frame.
constexpr Button kButtons[] = {
    {&EditorControls::reelImportButton, kButtonColumnX, kImportY},
    {&EditorControls::reelExportButton, kButtonColumnX, kExportY},
    {&EditorControls::generateButton, kButtonColumnX, kGenerateY},
    {&EditorControls::removeBlackButton, kButtonColumnX, kRemoveBlackY},
    {&EditorControls::loadSymbolButton, kButtonColumnX, kLoadSymbolY},
    {&EditorControls::loadSymbolFolderButton, kButtonColumnX, kLoadSymbolFolderY},
};

// Draws a green outline one symbol high over the strip cell the mouse rests on. It is skipped when
// nothing is hovered, when the selected reel has no symbols, or when the frame outline is not
// loaded.
bool DrawHoverFrame(PopUpDrawing& drawing, float left, float top)
{
    const ReelImportState& reel = drawing.editor.reelImport;
    const int symbols = drawing.game.records.reels[size_t(SelectedReel(drawing.editor))].symbols;
    if (reel.hover == 0 || symbols <= 0) return true;
    OutlineFrame* outline = drawing.widgets.Outline(drawing.editor.controls.reelImportFrame);
    if (outline == nullptr || !drawing.widgets.Loaded(drawing.editor.controls.reelImportFrame)) return true;
    // This is integer division: a strip 300 high with 7 symbols has cells 42 high, and its last 6
    // pixels are never framed.
    const int cell = kStripHeight / symbols;
    // Only the mask-back strip has its own column; any other hoveredStrip frames the band strip.
    const int x = reel.hoveredStrip == band_strip::kMaskBack ? kMaskStripX : kBandStripX;
    return DrawEditorOutline(drawing.frame, *outline, left + x,
                             top + kStripTop + float(reel.hoveredSymbol * cell), kStripWidth, float(cell),
                             kGreen);
}

// Column after column, each from its top row; an item's outline is where the palette takes its clicks.
bool DrawPalette(PopUpDrawing& drawing, float left, float top)
{
    EditorControls& c = drawing.editor.controls;
    for (int column = 0; column < kPaletteColumns; ++column) {
        for (int row = 0; row < kPaletteRows; ++row) {
            // Items are numbered row by row but drawn column by column: with 4 columns, row 2
            // column 1 is item 9.
            const size_t item = size_t(row * kPaletteColumns + column);
            const float x = left + kPaletteX + kPaletteStepX * column,
                        y = top + kPaletteY + kPaletteStepY * row;
            if (!DrawImageControl(drawing, c.symbolBitmaps[item], x, y, kSymbolWidth, kSymbolHeight))
                return false;
            ControlState& frame = c.symbolFrames[item];
            OutlineFrame* outline = drawing.widgets.Outline(frame);
            // An item without a loaded outline keeps the hidden rectangle RenderPopUps gave it, so
            // it takes no clicks.
            if (outline == nullptr || !drawing.widgets.Loaded(frame)) continue;
            // A state beyond the four colours falls back to the idle colour.
            const uint8_t state = frame.hit.state < std::size(kItemColours) ? frame.hit.state : 0;
            if (!DrawEditorOutline(drawing.frame, *outline, x, y, kSymbolWidth, kSymbolHeight,
                                   kItemColours[state]))
                return false;
            // The rectangle is set only after the outline is drawn. A failed draw returns before
            // this point, leaving the item hidden.
            frame.x = x;
            frame.y = y;
            frame.w = kSymbolWidth;
            frame.h = kSymbolHeight;
        }
    }
    return true;
}

}  // namespace

bool RenderReelImport(PopUpDrawing& drawing)
{
    // When the window is not ready nothing is drawn, and all of its controls stay hidden.
    if (!drawing.editor.reelImport.Ready()) return true;
    EditorControls& c = drawing.editor.controls;
    const GameState& game = drawing.game;
    // The window's place follows the screen size, so every part below is offset by left and top.
    const WindowCorner corner = ReelWindowCorner(game.screenWidth, game.screenHeight);
    const float left = float(corner.left), top = float(corner.top);

    RenderDevice& device = *drawing.frame.screen.renderDevice;
    device.TurnOnAlphaBlending();
    // The fade covers the whole screen behind the window. For both pictures only a failed shader
    // draw counts, not the quad update.
    if (!DrawImageControl(drawing, c.reelPopUpFade, 0, 0, game.screenWidth, game.screenHeight, false) ||
        !DrawImageControl(drawing, c.reelPopUpBack, left, top, kWidth, kHeight, false))
        return false;
    // Blending is off for the buttons, strips and palette.
    device.TurnOffAlphaBlending();

    WidgetPainter painter(drawing.frame, drawing.widgets);
    painter.Button(c.reelCloseButton, left + kCloseX, top + kBottomRowY, kButtonWidth, kButtonHeight, kWhite,
                   0);
    // There is one option button per entry of kOptionX, all on the bottom row with the close
    // button.
    for (size_t option = 0; option < std::size(kOptionX); ++option)
        painter.Button(c.reelOptionButtons[option], left + kOptionX[option], top + kBottomRowY, kButtonWidth,
                       kButtonHeight, kWhite, 0);
    // Lists the band, mask-back and third strips in the same order as reelPreviews.
    const int stripX[] = {kBandStripX, kMaskStripX, kThirdStripX};
    for (size_t strip = 0; strip < std::size(stripX); ++strip)
        if (!DrawImageControl(drawing, c.reelPreviews[strip], left + stripX[strip], top + kStripTop,
                              kStripWidth, kStripHeight))
            return false;
    // Drawn after the strips so that the hover frame lies over them.
    if (!DrawHoverFrame(drawing, left, top)) return false;
    for (const Button& button : kButtons)
        painter.Button(c.*button.control, left + button.x, top + button.y, kButtonWidth, kButtonHeight,
                       kWhite, 0);
    // The palette is drawn last, and its result is the window's result.
    return DrawPalette(drawing, left, top);
}
