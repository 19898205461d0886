// The state of the game screen's two pop-up menus: the coin chooser of a coin lamp and the lamp-map menu.
#pragma once

#include <cstdint>

#include "frontend/controls/mouse_state.h"

constexpr int kPopUpItemSlots = 25;  // room per item array
constexpr int kCoinPopUpItems = 6;   // the six coin inputs of a mechanism
constexpr int kCoinCodeCount = 13;   // coin codes 0..12, one picture row each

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
    float secondX = 0, secondY = 0;
    uint8_t mode = 0;  // 0 move, 1 copy
    uint8_t sourceLayer = 0;
    uint8_t targetIndex = 0;
    uint8_t columns1 = 0, rows1 = 0, items1 = 0;
    uint8_t columns2 = 0, rows2 = 0, items2 = 0;
    uint8_t itemRows[3] = {0, 1, 2};
    uint8_t targetLayers[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    MouseHit hits1[kPopUpItemSlots];
    MouseHit hits2[kPopUpItemSlots];
};
