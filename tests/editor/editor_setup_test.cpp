/*
 * Checks EditorState as its constructor leaves it and what SetUpEditor builds for a 1280 x 800
 * screen. This covers the closed panel and its tab frame, the buttons that show selected at the
 * start, the menu bar's title spans and drop-down sizes, and the coins and lamps pop-ups. Each
 * test gets a fresh GameState and EditorState through Built. The screen size must be set before
 * SetUpEditor runs, because the panel's position and the lamps pop-up take their values from it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frontend/editor/editor_setup.h"

namespace {

// Fresh, default-constructed states for each test, owned through unique_ptr.
struct Built {
    std::unique_ptr<GameState> game = std::make_unique<GameState>();
    std::unique_ptr<EditorState> editor = std::make_unique<EditorState>();
};

// As constructed: everything 0 but the highest selectable indexes and the menu bar's last hovered title.
TEST(EditorState, ConstructorDefaults)
{
    Built built;
    const EditorState& editor = *built.editor;
    // Indexed [tab][kind], as selectedIndex is, and each entry is the highest index that can be
    // selected; for example, 511 for tab 0 kind 0 allows indexes 0 to 511.
    const EditTable lastIndex = {{
        {511, 31, 3, 15, 7},
        {39, 511, 0, 0, 0},
        {7, 7, 7, 7, 0},
        {1, 1, 1, 1, 1},
        {7, 1, 3, 7, 5},
    }};
    EXPECT_EQ(editor.lastIndex, lastIndex);
    EXPECT_EQ(editor.selectedIndex, EditTable{});
    EXPECT_EQ(editor.focusedField, EditTable{});
    EXPECT_EQ(editor.currentTab, 0);
    EXPECT_EQ(editor.panelOffset, 0);
    EXPECT_EQ(editor.reelImport.open, 0);
    EXPECT_EQ(editor.graphicImport.open, 0);
    EXPECT_EQ(editor.lampHitCount, 0);
    EXPECT_EQ(built.game->topMenu.previousHoveredTitle, 1);
    EXPECT_EQ(built.game->topMenu.hoveredTitle, 0);
    EXPECT_EQ(built.game->editMode, 0);
}

TEST(EditorSetup, PanelMenuBarAndPopUpsAsBuilt)
{
    Built built;
    // Set before SetUpEditor, whose panel.x and lamps.screenWidth below take the value 1280 from
    // the screen width.
    built.game->screenWidth = 1280;
    built.game->screenHeight = 800;
    SetUpEditor(*built.game, *built.editor);
    const EditorState& editor = *built.editor;
    // The panel starts closed, its left edge on the screen's right edge.
    EXPECT_EQ(editor.panel.x, 1280);
    EXPECT_EQ(editor.panel.y, 0);
    EXPECT_EQ(editor.panel.w, 320);
    EXPECT_EQ(editor.panel.h, 736);
    // The tab frame keeps 5 units free on both sides of the 320-wide panel: 5 + 310 + 5 = 320.
    EXPECT_EQ(editor.tabFrame.x, 5);
    EXPECT_EQ(editor.tabFrame.y, 155);
    EXPECT_EQ(editor.tabFrame.w, 310);
    EXPECT_EQ(editor.tabFrame.h, 576);
    // The Lamps tab and the first kind show selected before any click.
    EXPECT_EQ(editor.controls.tabButtons[0].hit.state, mouse_state::kSelected);
    EXPECT_EQ(editor.controls.kindButtons[0].hit.state, mouse_state::kSelected);
    EXPECT_EQ(editor.controls.tabButtons[1].hit.state, mouse_state::kIdle);

    const TopMenuState& menu = built.game->topMenu;
    // Each drop-down as wide as its labels need, under its own title.
    const int left[] = {0, 60, 124, 208, 278}, right[] = {59, 123, 207, 277, 345};
    // Each drop-down's height is 24 units per item: 3 items give 72, 1 gives 24 and 2 give 48.
    const int width[] = {59, 63, 68, 66, 0}, height[] = {72, 24, 48, 48, 0}, items[] = {3, 1, 2, 2, 0};
    for (int i = 0; i < kTopMenuCount; ++i) {
        EXPECT_EQ(menu.titleLeft[i], left[i]) << i;
        EXPECT_EQ(menu.titleRight[i], right[i]) << i;
        EXPECT_EQ(menu.dropWidth[i], width[i]) << i;
        EXPECT_EQ(menu.dropFullHeight[i], height[i]) << i;
        EXPECT_EQ(menu.itemCount[i], items[i]) << i;
    }

    const CoinsPopUpState& coins = built.game->coinsPopUp;
    EXPECT_FLOAT_EQ(coins.cellWidth, 68);
    EXPECT_FLOAT_EQ(coins.cellHeight, 24);
    EXPECT_FLOAT_EQ(coins.codeStep, 1.0f / 13);
    EXPECT_EQ(coins.items, 6);
    // Both pop-ups are built but hidden until something opens them.
    EXPECT_EQ(coins.shown, 0u);
    const LampsPopUpState& lamps = built.game->lampsPopUp;
    EXPECT_FLOAT_EQ(lamps.cellWidth, 68);
    EXPECT_FLOAT_EQ(lamps.cellHeight, 24);
    EXPECT_FLOAT_EQ(lamps.cellWidth2, 68);
    EXPECT_FLOAT_EQ(lamps.rowHeight2, 24);
    EXPECT_FLOAT_EQ(lamps.layerStep, 1.0f / 8);
    EXPECT_EQ(lamps.items1, 3);
    EXPECT_EQ(lamps.rows2, 8);
    EXPECT_EQ(lamps.items2, 7);
    EXPECT_FLOAT_EQ(lamps.screenWidth, 1280);
}

}  // namespace
