/*
 * Hit-tests the layout's switch-button and coin lamps against the mouse through the view, and
 * routes coin-lamp coins to the core's mechanisms.
 */
#include "frontend/game/play_controls.h"

#include "frontend/game/tech_class.h"

bool ScreenRectHolds(const ViewTransform& view, float x, float y, float w, float h, int mouseX, int mouseY)
{
    const float mx = static_cast<float>(mouseX);
    const float my = static_cast<float>(mouseY);
    // The point is held only when the view maps x at or left of x + w and y at or above y + h; a
    // rectangle of zero size holds just the one point on its edge.
    return view.ToScreenX(x) <= mx && mx <= view.ToScreenX(x + w) && view.ToScreenY(y) <= my &&
           my <= view.ToScreenY(y + h);
}

int SwitchButtonAt(const LayoutRecords& records, int mouseX, int mouseY)
{
    // Lamps are scanned in index order, so where several overlap the lowest-numbered one wins.
    for (int i = 0; i < kLampCount; ++i) {
        const LampRecord& lamp = records.lamps[i];
        if (lamp.isSwitchButton &&
            ScreenRectHolds(records.view, lamp.x, lamp.y, lamp.w, lamp.h, mouseX, mouseY))
            return i;
    }
    return kNoComponent;
}

int ShownCoinLampAt(const LayoutRecords& records, int mouseX, int mouseY)
{
    for (int i = 0; i < kCoinLampCount; ++i) {
        const CoinLampRecord& lamp = records.coinLamps[i];
        if (lamp.shown && ScreenRectHolds(records.view, lamp.x, lamp.y, lamp.w, lamp.h, mouseX, mouseY))
            return i;
    }
    return kNoComponent;
}

void InsertCoin(const LayoutRecords& records, TechClass& tech, int coinLamp)
{
    const uint8_t slot = records.coinLamps[coinLamp].coin;
    if (slot >= kCoinSlots) return;
    // Each mechanism has two outputs. A mechanism wired to this lamp on both outputs gets two
    // coins, each at the value that mechanism gives this slot.
    for (int m = 0; m < kCoinMechCount; ++m) {
        const CoinMechRecord& mech = records.coinMechs[m];
        for (int output = 0; output < 2; ++output)
            if (mech.lampEnable[output] && mech.lampGroup[output] == coinLamp)
                tech.CoinIn(static_cast<uint8_t>(m), slot, mech.coinValue[slot]);
    }
}
