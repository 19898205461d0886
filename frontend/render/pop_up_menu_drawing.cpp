// The coin and lamp-map pop-up menus: each item a cell of its menu's picture, the column by the item's mouse
// state and the row by what the item stands for.
#include "frontend/engine/render_device.h"
#include "frontend/render/picture_drawing.h"
#include "frontend/render/pop_up_renderer.h"

namespace {

constexpr float kWhite[4] = {1, 1, 1, 1};

// The cell in column `column` and row `row` of a picture whose cells are columnStep wide and rowStep high.
UvRect Cell(int column, int row, float columnStep, float rowStep)
{
    return {column * columnStep, (column + 1) * columnStep, row * rowStep, (row + 1) * rowStep};
}

// An item where the menu hit-tests it.
bool DrawItem(EditorFrame& frame, Bitmap& image, const PopUpCell& item, const UvRect& uv)
{
    return DrawEditorPicture(frame, image, item.x, item.y, item.w, item.h, uv, kWhite);
}

bool DrawCoinsPopUp(PopUpDrawing& drawing)
{
    const CoinsPopUpState& menu = drawing.game.coinsPopUp;
    for (int k = 0; k < kCoinPopUpItems; ++k) {
        const UvRect uv = Cell(menu.hits[k].state, menu.coinCodes[k], menu.stateStep, menu.codeStep);
        if (!DrawItem(drawing.frame, drawing.widgets.CoinsPopUpImage(), menu.Item(k), uv)) return false;
    }
    return true;
}

bool DrawLampsPopUp(PopUpDrawing& drawing)
{
    LampsPopUpState& menu = drawing.game.lampsPopUp;
    for (int j = 0; j < kLampsPopUpItems1; ++j) {
        const UvRect uv = Cell(menu.hits1[j].state, menu.itemRows[j], menu.columnStep, menu.rowStep);
        if (!DrawItem(drawing.frame, drawing.widgets.LampsPopUpImage(0), menu.FirstColumnItem(j), uv))
            return false;
    }
    // The second column shows the layers while the mouse rests on move or copy, or on the column itself.
    if (!menu.SettleMode()) return true;
    for (int i = 0; i < kLampsPopUpItems2; ++i) {
        const UvRect uv = Cell(menu.hits2[i].state, menu.targetLayers[i], menu.stateStep, menu.layerStep);
        if (!DrawItem(drawing.frame, drawing.widgets.LampsPopUpImage(1), menu.SecondColumnItem(i), uv))
            return false;
    }
    return true;
}

}  // namespace

bool RenderPopUpMenus(PopUpDrawing& drawing)
{
    RenderDevice& device = *drawing.frame.screen.renderDevice;
    for (auto [shown, draw] : {std::pair{drawing.game.coinsPopUp.shown, &DrawCoinsPopUp},
                               std::pair{drawing.game.lampsPopUp.shown, &DrawLampsPopUp}}) {
        if (shown == 0) continue;
        device.TurnZBufferOff();
        device.TurnOnAlphaBlending();
        if (!draw(drawing)) return false;
    }
    return true;
}
