// The graphic import pop-up: the fade, the page's picture with its rows of import and export buttons, and the
// close button.
#include "frontend/engine/render_device.h"
#include "frontend/game/game_screen_images.h"
#include "frontend/render/pop_up_renderer.h"
#include "frontend/render/widget_painter.h"

namespace {

constexpr float kWhite[4] = {1, 1, 1, 1};
constexpr float kButtonWidth = 60, kButtonHeight = 24;
constexpr int kPageWidth = 256;
constexpr int kFirstRowY = 30, kRowStep = 29, kCloseX = 6;

// A page: its picture's top lies `raise` pixels above the screen's middle; `rows` rows of buttons.
struct ImportPage {
    GameScreenImage image;
    int raise;
    int rows;
    int importX, exportX;
    int closeY;
};

// One entry per import page, indexed by GraphicImportState::page; e.g. the third page's top is
// raised 320 pixels, it has 20 button rows and its close button sits 610 pixels below its top.
constexpr ImportPage kPages[kImportPages] = {
    {GameScreenImage::PopUpImportLamps, 192, 9, 85, 149, 350},
    {GameScreenImage::PopUpImportLeds, 192, 10, 85, 149, 350},
    {GameScreenImage::PopUpImportAlpha, 320, 20, 97, 161, 610},
    {GameScreenImage::PopUpImportPrism, 192, 2, 115, 179, 92},
};

}  // namespace

bool RenderGraphicImport(PopUpDrawing& drawing)
{
    const GraphicImportState& state = drawing.editor.graphicImport;
    if (state.open == 0) return true;
    EditorControls& c = drawing.editor.controls;
    const GameState& game = drawing.game;
    RenderDevice& device = *drawing.frame.screen.renderDevice;
    // Only the full-screen fade is drawn with alpha blending; blending is off again before the
    // page and its buttons.
    device.TurnOnAlphaBlending();
    if (!DrawImageControl(drawing, c.importFade, 0, 0, game.screenWidth, game.screenHeight, false))
        return false;
    device.TurnOffAlphaBlending();
    // A page number past the table still shows the fade but nothing else.
    if (state.page >= kImportPages) return true;

    const ImportPage& page = kPages[state.page];
    const GameScreenImageFile& picture = GameScreenImageOf(page.image);
    // The 256-pixel page is centred across and truncated to whole pixels; e.g. a 1024 x 768 screen
    // puts the first page at left 384, top 192.
    const float left = float(int32_t(game.screenWidth * 0.5f - kPageWidth / 2));
    const float top = float(int32_t(game.screenHeight * 0.5f - float(page.raise)));
    if (!DrawImageControl(drawing, c.importPages[state.page], left, top, float(picture.width),
                          float(picture.height), false))
        return false;
    WidgetPainter painter(drawing.frame, drawing.widgets);
    for (int row = 0; row < page.rows; ++row) {
        // Rows start 30 pixels below the page top, 29 apart; with top 192, row 2 sits at y 280.
        const float y = top + kFirstRowY + kRowStep * row;
        painter.Button(c.pageImportButtons[size_t(row)], left + page.importX, y, kButtonWidth, kButtonHeight,
                       kWhite, 0);
        painter.Button(c.pageExportButtons[size_t(row)], left + page.exportX, y, kButtonWidth, kButtonHeight,
                       kWhite, 0);
    }
    painter.Button(c.importCloseButton, left + kCloseX, top + page.closeY, kButtonWidth, kButtonHeight,
                   kWhite, 0);
    return true;
}
