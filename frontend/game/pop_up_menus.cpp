/*
 * Places and hit-tests the game screen's coin and lamp-map pop-up menus and tracks each item's
 * mouse state. Initialize derives cell sizes and texture steps from the images. Open fixes a
 * top-left corner that keeps the whole menu inside the window. Frame advances the items' mouse
 * states while the menu is shown, and the GetClicked calls then take the clicks out. Cells are
 * rebuilt from x, y and the cell sizes on every call, so drawing and hit-testing agree.
 */
#include "frontend/game/pop_up_menus.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t kImageColumns = 3;  // one per mouse state: idle, hover, pressed
constexpr uint8_t kLampsRows1 = 3;
// One row per layer: Open lists the eight layers, less the source one, as the seven second-column
// items.
constexpr uint8_t kLayerRows = 8;

constexpr int kCopyItem = 1;  // the lowest row the second column starts at

// Where a menu `size` long opens at the mouse along one axis: at the mouse, or moved back until it ends
// inside the window; a window too small for it shows its start.
float InsideWindow(int mouse, float size, float window)
{
    // Example: mouse 700, size 150 and window 800 give min(700, 650) = 650, so the menu ends at
    // the window's edge; a window of 100 gives -50, which is clamped to 0.
    const float start = std::min(static_cast<float>(mouse), std::floor(window - size));
    return std::max(start, 0.0f);
}

// cellOf maps an item to its cell, so both menus' columns share this loop.
template <class CellOf>
void UpdateColumn(MouseHit* hits, int items, int mouseX, int mouseY, bool leftDown, CellOf cellOf)
{
    for (int item = 0; item < items; ++item)
        UpdateMouseHit(hits[item], cellOf(item).Holds(mouseX, mouseY), leftDown,
                       KeptStates::SelectedAndDisabled);
}

template <class CellOf>
bool AnyHolds(int items, int mouseX, int mouseY, CellOf cellOf)
{
    for (int item = 0; item < items; ++item)
        if (cellOf(item).Holds(mouseX, mouseY)) return true;
    return false;
}

// Takes every item's click even after a match, leaving none for a later call; the highest clicked
// item wins, e.g. clicks on items 0 and 2 return 3.
uint8_t TakeLastClick(MouseHit* hits, int items)
{
    uint8_t last = 0;
    for (int item = 0; item < items; ++item)
        if (TakeClick(hits[item])) last = static_cast<uint8_t>(item + 1);
    return last;
}

bool HoveredOrPressed(const MouseHit& hit)
{
    return hit.state == mouse_state::kHover || hit.state == mouse_state::kPressed;
}

// The menus sit at the mouse's whole pixel; their cells are measured from there.
float Whole(float position)
{
    // InsideWindow keeps x and y non-negative, so the truncating cast rounds down.
    return static_cast<float>(static_cast<int>(position));
}

}  // namespace

// Tested in floats, as drawn.
bool PopUpCell::Holds(int mouseX, int mouseY) const
{
    const float mx = static_cast<float>(mouseX);
    const float my = static_cast<float>(mouseY);
    return mx >= x && mx <= x + w && my >= y && my <= y + h;
}

void CoinsPopUpState::Initialize(float width, float height, float screenW, float screenH)
{
    columns = kImageColumns;
    rows = kCoinCodeCount;
    items = kCoinPopUpItems;
    // With the 204 x 312 image this gives 68 x 24 pixel cells and texture steps of 1/13 per code
    // row and 1/3 per mouse state.
    cellWidth = width / columns;
    cellHeight = height / rows;
    codeStep = 1.0f / rows;
    stateStep = 1.0f / columns;
    screenWidth = screenW;
    screenHeight = screenH;
}

void CoinsPopUpState::Open(int mouseX, int mouseY, int onCoinLamp)
{
    x = InsideWindow(mouseX, cellWidth, screenWidth);
    y = InsideWindow(mouseY, kCoinPopUpItems * cellHeight, screenHeight);
    coinLamp = onCoinLamp;
    shown = 1;
}

void CoinsPopUpState::Frame(int mouseX, int mouseY, bool leftDown)
{
    if (shown == 0) return;
    UpdateColumn(hits, kCoinPopUpItems, mouseX, mouseY, leftDown, [this](int k) { return Item(k); });
}

PopUpCell CoinsPopUpState::Item(int k) const
{
    return {Whole(x), Whole(y) + k * cellHeight, cellWidth, cellHeight};
}

bool CoinsPopUpState::UnderMouse(int mouseX, int mouseY) const
{
    return shown != 0 && AnyHolds(kCoinPopUpItems, mouseX, mouseY, [this](int k) { return Item(k); });
}

uint8_t CoinsPopUpState::GetClickedItem()
{
    return TakeLastClick(hits, kCoinPopUpItems);
}

void CoinsPopUpState::SetChecked(int item, uint8_t code)
{
    if (item >= 0 && item < kCoinPopUpItems) coinCodes[item] = code;
}

void LampsPopUpState::Initialize(float width1, float height1, float screenW, float screenH, float width2,
                                 float height2)
{
    columns1 = kImageColumns;
    rows1 = kLampsRows1;
    items1 = kLampsPopUpItems1;
    columns2 = kImageColumns;
    rows2 = kLayerRows;
    items2 = kLampsPopUpItems2;
    cellWidth = width1 / columns1;
    cellHeight = height1 / rows1;
    cellWidth2 = width2 / columns2;
    rowHeight2 = height2 / rows2;
    rowStep = 1.0f / rows1;
    columnStep = 1.0f / columns1;
    layerStep = 1.0f / rows2;
    stateStep = 1.0f / columns2;
    screenWidth = screenW;
    screenHeight = screenH;
}

void LampsPopUpState::Open(int mouseX, int mouseY, int32_t atRegionX, int32_t atRegionY, uint8_t layer)
{
    // Whole with either mode: the second column may start at the copy item's row.
    const float width = kLampsPopUpSecondColumnOffset + cellWidth2;
    // With 24-pixel cells and rows this is max(72, 24 + 168) = 192, because the copy mode's column
    // reaches lowest.
    const float height =
        std::max(kLampsPopUpItems1 * cellHeight, kCopyItem * cellHeight + kLampsPopUpItems2 * rowHeight2);
    x = InsideWindow(mouseX, width, screenWidth);
    y = InsideWindow(mouseY, height, screenHeight);
    regionX = atRegionX;
    regionY = atRegionY;
    sourceLayer = layer;
    int item = 0;
    // Layer 2 gives 0, 1, 3, 4, 5, 6, 7; a layer of 8 or more gives 0 to 6.
    for (uint8_t other = 0; other < kLayerRows; ++other)
        if (other != layer && item < kLampsPopUpItems2) targetLayers[item++] = other;
    shown = 1;
}

void LampsPopUpState::Frame(int mouseX, int mouseY, bool leftDown)
{
    if (shown == 0) return;
    UpdateColumn(hits1, kLampsPopUpItems1, mouseX, mouseY, leftDown,
                 [this](int j) { return FirstColumnItem(j); });
    UpdateColumn(hits2, kLampsPopUpItems2, mouseX, mouseY, leftDown,
                 [this](int i) { return SecondColumnItem(i); });
}

PopUpCell LampsPopUpState::FirstColumnItem(int j) const
{
    return {Whole(x), Whole(y) + j * cellHeight, cellWidth, cellHeight};
}

PopUpCell LampsPopUpState::SecondColumnItem(int i) const
{
    // Mode 1 starts the column one first-column cell lower than mode 0, at the copy item.
    return {Whole(x) + kLampsPopUpSecondColumnOffset, Whole(y) + mode * cellHeight + i * rowHeight2,
            cellWidth2, rowHeight2};
}

bool LampsPopUpState::UnderMouse(int mouseX, int mouseY) const
{
    return shown != 0 &&
           (AnyHolds(kLampsPopUpItems1, mouseX, mouseY, [this](int j) { return FirstColumnItem(j); }) ||
            AnyHolds(kLampsPopUpItems2, mouseX, mouseY, [this](int i) { return SecondColumnItem(i); }));
}

uint8_t LampsPopUpState::GetClickedItem1()
{
    return TakeLastClick(hits1, kLampsPopUpItems1);
}

uint8_t LampsPopUpState::GetClickedItem2()
{
    return TakeLastClick(hits2, kLampsPopUpItems2);
}

bool LampsPopUpState::SettleMode()
{
    bool onMoveOrCopy = false;
    // Move and copy only; with both hovered, copy is checked last and wins. Off both of them the
    // mode keeps its value.
    for (uint8_t item = 0; item < 2; ++item) {
        if (HoveredOrPressed(hits1[item])) {
            mode = item;
            onMoveOrCopy = true;
        }
    }
    bool onLayer = false;
    for (int item = 0; item < kLampsPopUpItems2; ++item) onLayer = onLayer || HoveredOrPressed(hits2[item]);
    // The layer items count too, so the column stays drawn while the mouse crosses onto it.
    return onMoveOrCopy || onLayer;
}
