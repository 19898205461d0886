// The state of the game screen's menu bar: its slide, the open drop-down and the item under the mouse, and the
// logic that moves it.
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
    bool itemsAnswer = false;  // the drop-down was open this frame: its items answer the left button
    int32_t titleLeft[kTopMenuCount] = {};
    int32_t titleRight[kTopMenuCount] = {};
    int32_t dropWidth[kTopMenuCount] = {};
    int32_t dropFullHeight[kTopMenuCount] = {};
    int32_t itemCount[kTopMenuCount] = {};
};

// What a clicked item does; the items without an action (Options, Sound) give None.
enum class TopMenuAction { None, SaveLayout, LeaveToMainMenu, LoadState, ToggleEditMode };

// Fills the geometry tables from kTopMenuTitles.
void InitializeTopMenu(TopMenuState& menu);

// One frame of the bar and its drop-down under the mouse: the slide in and out, the title and the item under
// the mouse. `seconds` is the frame time.
void MoveTopMenu(TopMenuState& menu, int mouseX, int mouseY, float seconds);
// The mouse is on the bar as far as it is shown, or on an open drop-down's column: a press starting there is
// the menu's.
bool TopMenuUnderMouse(const TopMenuState& menu, int mouseY);
// The left button over the open drop-down's items, after MoveTopMenu: an item is clicked when the button goes
// up over it.
void PressTopMenu(TopMenuState& menu, bool leftDown);

// The action of the item clicked this frame, by the title and item under the mouse; clears the click.
TopMenuAction TakeTopMenuAction(TopMenuState& menu);
