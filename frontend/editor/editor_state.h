// The layout editor's state: the edit panel's selection and slide, the import pop-ups, the editor mouse's drag
// and lamp hits, and the state of every editor control.
#pragma once

#include <array>
#include <cstdint>

#include "frontend/editor/editor_controls.h"

constexpr int kEditTabs =
    10;  // Lamps, LEDs, Reels, Displays, Coins, Details, Setup, Tools, Switches, Publish
constexpr int kEditKinds = 5;
constexpr int kLampHitSlots = 64;

using EditTable = std::array<std::array<int32_t, kEditKinds>, kEditTabs>;

// The highest selectable index per tab and kind; tabs 5 to 9 select nothing.
constexpr EditTable kLastIndex{{
    {511, 31, 3, 15, 7},  // Lamps: lamps, always-lit lamps, Flo tubes, prisms, coin lamps 0-7
    {39, 511, 0, 0, 0},   // LEDs: digits, LED segments
    {7, 7, 7, 7, 0},      // Reels
    {1, 1, 1, 1, 1},      // Displays
    {7, 1, 3, 7, 5},      // Coins: payout tubes, hoppers, -, coin mechanisms, meters
}};

struct IntRect {
    int32_t x = 0, y = 0, w = 0, h = 0;
};

// The graphic import pop-up: which page it shows and which button or prism picture started the import.
struct GraphicImportState {
    uint8_t open = 0;
    uint8_t page = 0;  // 0 lamps, 1 LED digits, 2 alphanumeric display, 3 prisms
    uint8_t target = 0;
};

// The reel import pop-up and its band painter. Slots are indexes into the game screen's image pool.
struct ReelImportState {
    uint8_t open = 0;
    int32_t option = 0;  // 0-3
    int32_t selectedSymbol = 0;
    // The band and mask-back pictures of the reel being painted, held while the pop-up is open; -1 while not.
    int32_t bandSlot = -1, maskSlot = -1;
    std::array<int32_t, kSymbolSlots> symbolSlots{};
    std::array<uint8_t, kSymbolSlots> symbolPictureFlags{};  // 1 where a symbol picture is loaded
    // The painter's cell under the mouse, written every frame while the pop-up is open: the strip (1 band,
    // 2 mask-back) and the symbol, valid while `hover` is 1.
    int32_t hoveredSymbol = 0;
    int32_t hoveredStrip = 1;
    uint8_t hover = 0;

    // The band and mask-back pictures are loaded: the pop-up can be shown and painted.
    bool Ready() const { return open != 0 && bandSlot >= 0 && maskSlot >= 0; }
};

// The editor mouse's move, edge and light-centre drags, in layout units.
struct DragState {
    float offsetX = 0, offsetY = 0;
    float edgeAnchor = 0, edgeGrab = 0;
    uint32_t active = 0;
    uint32_t top = 0, right = 0, bottom = 0, left = 0;
};

// Everything starts at 0 except the highest selectable indexes and the reel pop-up's slots. Edit mode and the
// slide flags are in GameState.
struct EditorState {
    GraphicImportState graphicImport;
    ReelImportState reelImport;
    std::array<uint8_t, kServiceTicks> serviceTicks{};
    IntRect panel;                                // window pixels; x follows the slide
    IntRect tabFrame;                             // offsets from the panel, and size
    float panelOpenTime = 0, panelCloseTime = 0;  // seconds, each held to the slide's length
    int32_t panelOffset = 0;                      // 0 hidden .. the panel's width shown
    int32_t currentTab = 0;
    std::array<int32_t, kEditTabs> tabKind{};
    EditTable selectedIndex{};
    EditTable focusedField{};
    EditTable lastIndex = kLastIndex;
    // 1 when the panel's background was drawn at `panel` in the last frame; the panel drawing writes it
    // every frame. A panel not drawn (or whose image failed to load) keeps no click away from the layout.
    uint8_t panelDrawn = 0;
    DragState drag;
    uint8_t alignAllComponents = 0;
    std::array<uint8_t, kSwitchToggleCount> switchToggles{};
    std::array<uint16_t, kLampHitSlots> lampHits{};
    uint16_t lampHitCount = 0;
    uint16_t currentLampHit = 0;
    EditorControls controls;
};
