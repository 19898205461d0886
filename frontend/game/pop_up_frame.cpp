/*
 * Updates the coin and lamp-map pop-ups from one frame's mouse and carries out whichever item was
 * clicked.
 */
#include "frontend/game/pop_up_frame.h"

void RunPopUpMenus(GameState& state, const InputSnapshot& input, LampRegionActions& regions)
{
    CoinsPopUpState& coins = state.coinsPopUp;
    coins.Frame(input.mouseX, input.mouseY, input.leftDown);
    // Item numbers start at 1, so zero means no click, and item k sets coin slot k - 1. The lamp
    // index is checked before the record is written.
    if (const uint8_t item = coins.GetClickedItem()) {
        if (coins.coinLamp >= 0 && coins.coinLamp < kCoinLampCount)
            state.records.coinLamps[coins.coinLamp].coin = static_cast<uint8_t>(item - 1);
        coins.Hide();
    }

    LampsPopUpState& lamps = state.lampsPopUp;
    lamps.Frame(input.mouseX, input.mouseY, input.leftDown);
    if (const uint8_t item = lamps.GetClickedItem2()) {
        lamps.targetIndex = static_cast<uint8_t>(item - 1);
        // A mode of 0 moves the region and a mode of 1 copies it; any other mode does nothing,
        // though the menu is still hidden.
        if (lamps.mode == 0) regions.MoveLampRegion();
        if (lamps.mode == 1) regions.CopyLampRegion();
        lamps.Hide();
    }
    if (lamps.GetClickedItem1() == kLampsPopUpEditItem) {
        regions.EditLampRegion();
        lamps.Hide();
    }
}

bool PopUpMenusUnderMouse(const GameState& state, int mouseX, int mouseY)
{
    return state.coinsPopUp.UnderMouse(mouseX, mouseY) || state.lampsPopUp.UnderMouse(mouseX, mouseY);
}
