// The state of the game screen's menu bar: its slide, the open drop-down and the item under the mouse.
#pragma once

#include <cstdint>

constexpr int kTopMenuCount = 5;       // File, Edit, Options, Sound and a title without a drop-down
constexpr int kTopMenuBarHeight = 24;  // pixels; every drop-down item is as high

// Times are seconds, heights pixels, menus, titles and items numbered from 1 (0 = none). The geometry tables are
// filled from kTopMenuTitles when the editor is built.
struct TopMenuState {
    float barOpenTime = 0;
    float barCloseTime = 0;
    int32_t barHeight = 0;  // 0 hidden .. 24 shown
    int32_t hoveredTitle = 0;
    int32_t previousHoveredTitle = 1;
    float dropOpenTime = 0;
    int32_t dropHeight = 0;
    int32_t openMenu = 0;
    int32_t hoveredItem = 0;
    int32_t itemPressed = 0;
    int32_t itemPressedBefore = 0;
    int32_t itemClicked = 0;
    int32_t titleLeft[kTopMenuCount] = {};
    int32_t titleRight[kTopMenuCount] = {};
    int32_t dropWidth[kTopMenuCount] = {};
    int32_t dropFullHeight[kTopMenuCount] = {};
    int32_t itemCount[kTopMenuCount] = {};
};
