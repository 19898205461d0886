/*
 * Draws the coins edit tab for its selected kind. For coin mechanisms it first draws the third of
 * the mechanism-types picture that belongs to the shown mechanism's type, then the page's rows.
 * The function returns false only when that picture fails to draw; a kind without a page draws
 * nothing and counts as drawn.
 */
#include "frontend/render/coins_tab_renderer.h"

#include "frontend/editor/panel_selection.h"

namespace {

constexpr int kCoinMechKind = 3;

// "MechTypesFrame.png": three equal columns, one per mechanism type.
constexpr float kMechPictureX = 10, kMechPictureY = 329, kMechPictureWidth = 300, kMechPictureHeight = 397;
constexpr float kMechTypeColumn = 1.0f / 3;

}  // namespace

bool RenderCoinsTab(PanelDrawing& drawing)
{
    PanelContext& context = drawing.context;
    const EditorState& editor = context.editor;
    const int kind = editor.tabKind[edit_tab::kCoins];
    const PanelPage* page = PageOf(edit_tab::kCoins, kind);
    if (page == nullptr) return true;
    const int item = PageItem(*page, editor);
    const LayoutRecords& records = context.game.records;
    if (kind == kCoinMechKind) {
        // The type picks the column: type 0 shows u from 0 to 1/3, and type 2 from 2/3 to 1.
        const float uLeft = float(records.coinMechs[size_t(item)].mechType) / 3;
        if (!drawing.painter.Picture(EditorBitmap::MechTypesFrame, editor.panel.x + kMechPictureX,
                                     editor.panel.y + kMechPictureY, kMechPictureWidth, kMechPictureHeight,
                                     uLeft, uLeft + kMechTypeColumn, false))
            return false;
    }
    DrawPageRows(drawing, *page, false);
    return true;
}
