/*
 * Sets up the editor's fixed geometry before first use: menu bar titles and drop-down sizes come
 * from the title table, the edit panel's and tab frame's sizes come from their images, and both
 * pop-up grids come from their images' columns and rows. SetUpEditor is the only entry point; the
 * helpers in the anonymous namespace each fill one part of GameState and read no other state.
 */
#include "frontend/editor/editor_setup.h"

#include "frontend/game/game_screen_images.h"

namespace {

// Pixel offsets from the panel's corner, so the tab frame moves with the panel as it slides.
constexpr int kTabFrameX = 5, kTabFrameY = 155;  // the tab frame's corner inside the panel

void SetUpTopMenu(TopMenuState& menu)
{
    // One entry per title, copied field by field into the menu's parallel arrays, which are
    // indexed by title.
    for (int i = 0; i < kTopMenuCount; ++i) {
        const TopMenuTitle& title = kTopMenuTitles[i];
        menu.titleLeft[i] = title.left;
        menu.titleRight[i] = title.right;
        menu.dropWidth[i] = title.dropWidth;
        menu.dropFullHeight[i] = title.dropHeight;
        menu.itemCount[i] = title.items;
    }
}

void SetUpCoinsPopUp(CoinsPopUpState& menu, float screenWidth, float screenHeight)
{
    const GameScreenImageFile& image = GameScreenImageOf(GameScreenImage::CoinsPopUpMenu);
    // The pop-up is placed at the origin here; it keeps the screen size so it can be held on
    // screen when it is later moved.
    menu.x = menu.y = 0;
    menu.screenWidth = screenWidth;
    menu.screenHeight = screenHeight;
    menu.columns = static_cast<uint8_t>(image.columns);
    menu.rows = static_cast<uint8_t>(image.rows);
    menu.items = kCoinPopUpItems;
    menu.cellWidth = static_cast<float>(image.CellWidth());
    menu.cellHeight = static_cast<float>(image.CellHeight());
    // Texture steps are the fraction of the image one grid cell takes: an image of 4 rows gives a
    // codeStep of 0.25.
    menu.codeStep = 1.0f / image.rows;
    menu.stateStep = 1.0f / image.columns;
}

void SetUpLampsPopUp(LampsPopUpState& menu, float screenWidth, float screenHeight)
{
    const GameScreenImageFile& first = GameScreenImageOf(GameScreenImage::LampsPopUpMenu);
    const GameScreenImageFile& second = GameScreenImageOf(GameScreenImage::LampsPopUpMenu2);
    menu.x = menu.y = 0;
    menu.screenWidth = screenWidth;
    menu.screenHeight = screenHeight;
    menu.columns1 = static_cast<uint8_t>(first.columns);
    // The first image has one item per row, so its row count is also its item count.
    menu.rows1 = menu.items1 = static_cast<uint8_t>(first.rows);
    menu.columns2 = static_cast<uint8_t>(second.columns);
    menu.rows2 = static_cast<uint8_t>(second.rows);
    menu.items2 = static_cast<uint8_t>(second.rows - 1);  // every layer but the lamp's own
    menu.cellWidth = static_cast<float>(first.CellWidth());
    menu.cellHeight = static_cast<float>(first.CellHeight());
    // As with the coins pop-up, each step is one cell's share of its image, so texture coordinates
    // can be found by multiplying an index by the step.
    menu.rowStep = 1.0f / first.rows;
    menu.columnStep = 1.0f / first.columns;
    menu.cellWidth2 = static_cast<float>(second.CellWidth());
    menu.rowHeight2 = static_cast<float>(second.CellHeight());
    menu.layerStep = 1.0f / second.rows;
    menu.stateStep = 1.0f / second.columns;
}

}  // namespace

void SetUpEditor(GameState& game, EditorState& editor)
{
    SetUpTopMenu(game.topMenu);
    const GameScreenImageFile& panel = GameScreenImageOf(GameScreenImage::EditPanelBackground);
    const GameScreenImageFile& frame = GameScreenImageOf(GameScreenImage::EditPanelLampFrame);
    // The panel starts at x equal to the screen width, just past the right edge, with y 0 and the
    // background image's size; the slide later changes x.
    editor.panel = {static_cast<int32_t>(game.screenWidth), 0, panel.width, panel.height};
    editor.tabFrame = {kTabFrameX, kTabFrameY, frame.width, frame.height};
    // Element 0 of the tab and kind buttons is the Lamps tab and its first kind, matching
    // currentTab and tabKind starting at 0.
    editor.controls.tabButtons[0].hit.state = mouse_state::kSelected;
    editor.controls.kindButtons[0].hit.state = mouse_state::kSelected;
    SetUpCoinsPopUp(game.coinsPopUp, game.screenWidth, game.screenHeight);
    SetUpLampsPopUp(game.lampsPopUp, game.screenWidth, game.screenHeight);
}
