// The state of the game screen's two pop-up menus, the coin chooser of a coin lamp and the lamp-map menu, and
// their item logic: opening, the per-item mouse state and the clicked item. Drawing is the renderer's.
#pragma once

#include <cstdint>

#include "frontend/controls/mouse_state.h"

constexpr int kPopUpItemSlots = 25;   // room per item array
constexpr int kCoinPopUpItems = 6;    // the six coin inputs of a mechanism
constexpr int kCoinCodeCount = 13;    // coin codes 0..12, one picture row each
constexpr int kLampsPopUpItems1 = 3;  // move, copy, edit the region
constexpr int kLampsPopUpItems2 = 7;  // the other seven layers
constexpr int kLampsPopUpEditItem = 3;
constexpr float kLampsPopUpSecondColumnOffset = 68;  // pixels right of the first column's left edge

// One item of a pop-up menu on the screen, in window pixels; its edges count as inside.
struct PopUpCell {
    float x = 0, y = 0, w = 0, h = 0;
    bool Holds(int mouseX, int mouseY) const;
};

// Chooses which coin input a coin lamp inserts: six items whose pictures show their coin codes.
struct CoinsPopUpState {
    float cellHeight = 0, cellWidth = 0;  // one item: image height / 13, image width / 3
    float screenWidth = 0, screenHeight = 0;
    uint32_t shown = 0;
    float codeStep = 0, stateStep = 0;  // texture steps: 1/13 per code, 1/3 per mouse state
    float x = 0, y = 0;                 // screen position of the top-left corner, set on opening
    uint8_t columns = 0, rows = 0, items = 0;
    uint8_t coinCodes[kCoinPopUpItems] = {};  // picture row of item k: the code last set for input k
    MouseHit hits[kPopUpItemSlots];
    int coinLamp = 0;  // the coin lamp the menu was opened on

    // Cell sizes, texture steps and grid from the image's size (204 x 312 as shipped).
    void Initialize(float width, float height, float screenWidth, float screenHeight);
    // At the mouse, moved back as far as needed for the whole menu to lie inside the window.
    void Open(int mouseX, int mouseY, int onCoinLamp);
    void Hide() { shown = 0; }
    // The items' mouse states, while shown; an item released over after a press over it is clicked.
    void Frame(int mouseX, int mouseY, bool leftDown);
    // The 1-based number of the last clicked item, 0 for none; clears every click.
    uint8_t GetClickedItem();
    // Item k (0..5), where it is drawn and hit-tested: stacked downwards from the menu's corner.
    PopUpCell Item(int k) const;
    // Shown, with the mouse on one of its items.
    bool UnderMouse(int mouseX, int mouseY) const;
    // The picture of coin input `item`; an item outside the six is ignored.
    void SetChecked(int item, uint8_t code);
};

// The lamp-map menu: move or copy a lamp's lit region to another layer (second column), or clear it.
struct LampsPopUpState {
    float cellHeight = 0, cellWidth = 0;  // first column: image height / 3, image width / 3
    float screenWidth = 0, screenHeight = 0;
    uint32_t shown = 0;
    int32_t regionX = 0, regionY = 0;  // the clicked layout point
    float rowStep = 0, columnStep = 0;
    float x = 0, y = 0;
    float layerStep = 0, stateStep = 0;
    float rowHeight2 = 0, cellWidth2 = 0;  // second column: image height / 8, image width / 3
    uint8_t mode = 0;                      // 0 move, 1 copy
    uint8_t sourceLayer = 0;
    uint8_t targetIndex = 0;
    uint8_t columns1 = 0, rows1 = 0, items1 = 0;
    uint8_t columns2 = 0, rows2 = 0, items2 = 0;
    uint8_t itemRows[3] = {0, 1, 2};
    uint8_t targetLayers[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    MouseHit hits1[kPopUpItemSlots];
    MouseHit hits2[kPopUpItemSlots];

    // Cell sizes, texture steps and grids from the two images' sizes (204 x 72 and 204 x 192 as shipped).
    void Initialize(float width1, float height1, float screenWidth, float screenHeight, float width2,
                    float height2);
    // Opens on a lamp of layer `layer` at the layout point (regionX, regionY); the second column lists the
    // seven other layers in ascending order. At the mouse, moved back as far as needed for the whole menu, its
    // second column at either mode's rows, to lie inside the window.
    void Open(int mouseX, int mouseY, int32_t atRegionX, int32_t atRegionY, uint8_t layer);
    void Hide() { shown = 0; }
    // The items' mouse states, while shown. The second column is hit-tested whether or not it is drawn, at the
    // rows of the current mode: the mouse on it shows it.
    void Frame(int mouseX, int mouseY, bool leftDown);
    uint8_t GetClickedItem1();
    uint8_t GetClickedItem2();
    // Where the items are drawn and hit-tested: the first column's item j (0..2) from the menu's corner down;
    // the second column's item i (0..6) to its right, from the row of the move or copy item (by the mode) down.
    PopUpCell FirstColumnItem(int j) const;
    PopUpCell SecondColumnItem(int i) const;
    // Shown, with the mouse on an item of either column.
    bool UnderMouse(int mouseX, int mouseY) const;
    // Called where the menu is drawn, once a frame while shown: the mode follows a hovered or pressed move or
    // copy item. True when the second column is drawn.
    bool SettleMode();
};
