// Everything the game screen knows that is not drawing: the layout, the machine file, the menu bar, the pop-up
// menus, the play-mode input state and the loading progress. Logic reads and writes it; the renderer reads it.
#pragma once

#include <cstdint>
#include <functional>

#include "frontend/game/layout_records.h"
#include "frontend/game/machine_info.h"
#include "frontend/game/machine_input.h"
#include "frontend/game/pop_up_menus.h"
#include "frontend/game/press_owner.h"
#include "frontend/game/top_menu.h"

// The cursor images the game screen asks the screen manager to draw.
namespace cursor_type {
constexpr uint8_t kNormal = 0;
constexpr uint8_t kVerticalEdge = 2;    // the top or bottom edge of the selected component can be dragged
constexpr uint8_t kHorizontalEdge = 4;  // the left or right edge can be dragged
constexpr uint8_t kMove = 6;
constexpr uint8_t kSwitchButton = 7;
constexpr uint8_t kSwitchButtonPressed = 8;
constexpr uint8_t kCoinSlot = 9;
constexpr uint8_t kCoinSlotPressed = 10;
constexpr uint8_t kLightCentre = 20;
}  // namespace cursor_type

// Asks the screen manager for the main menu (the File menu's item, Escape in edit mode); the game screen is left
// once its frame is over.
using LeaveToMainMenu = std::function<void()>;

// How far the layout has loaded; the loading screen draws it.
struct LoadingProgress {
    int layoutBitmapsLoaded = 0;
    int progress = 0;
    int stage = 0;  // 0..17, the stage text shown
};

struct GameState {
    MachineInfo machine;
    LayoutRecords records;
    LoadingProgress loading;

    TopMenuState topMenu;
    CoinsPopUpState coinsPopUp;
    LampsPopUpState lampsPopUp;

    // Edit mode and the edit panel's slide flags: set by the Edit menu, read by every part of the screen.
    uint8_t editMode = 0;
    uint8_t panelOpening = 0;
    uint8_t panelClosing = 0;

    uint8_t cursorType = cursor_type::kNormal;
    uint8_t statusLed = 0;      // the machine's status LED, polled every frame
    uint8_t mouseLatch = 0;     // the left button was down at the end of the last mouse handling
    PressOwner press;           // where the left press under way began
    MachineInput machineInput;  // the switches and coins asked for in this frame
    float screenWidth = 0, screenHeight = 0;
    uint8_t fullscreen = 0;
};
