#include "frontend/game/keyboard_handler.h"

#include <algorithm>
#include <cstring>

#include "frontend/game/play_controls.h"

namespace {

constexpr float kRepeatMs = 200.0f;  // a key acts again once its timer is above this
constexpr uint8_t kEscape = 0x01;
constexpr uint8_t kBackspace = 0x0E;
constexpr uint8_t kBackspaceAlias = 0x7F;
constexpr uint8_t kTab = 0x0F;
constexpr float kMinimumScale = 0.01f;

// The keys that move and zoom the view, every frame while held.
struct ViewKey {
    uint8_t code;
    float originX, originY, scale;
};

constexpr ViewKey kViewKeys[] = {
    {0xC8, 0, -0.5f, 0},   // Up
    {0xD0, 0, 0.5f, 0},    // Down
    {0xCB, -0.5f, 0, 0},   // Left
    {0xCD, 0.5f, 0, 0},    // Right
    {0xC9, 0, 0, 0.01f},   // Page Up
    {0xD1, 0, 0, -0.01f},  // Page Down
};

const ViewKey* FindViewKey(uint8_t code)
{
    for (const ViewKey& key : kViewKeys)
        if (key.code == code) return &key;
    return nullptr;
}

// Zooming out stops at the smallest scale instead of turning the layout over or shrinking it to nothing; a
// scale already below it is never raised by zooming out.
void MoveView(ViewTransform& view, const ViewKey& key)
{
    view.originX += key.originX;
    view.originY += key.originY;
    if (key.scale > 0) view.scale += key.scale;
    if (key.scale < 0) view.scale = std::max(view.scale + key.scale, std::min(view.scale, kMinimumScale));
}

}  // namespace

KeyHoldTimers& ProgramKeyHoldTimers()
{
    static KeyHoldTimers timers;
    return timers;
}

void KeyboardHandler::Frame(const InputSnapshot& input, float frameTimeMs)
{
    const bool shift = input.ShiftDown();
    const int mode = (state_.editMode ? 4 : 0) + (input.ControlDown() ? 2 : 0) + (shift ? 1 : 0);
    for (float& timer : timers_.ms) timer += frameTimeMs;
    std::memset(acted_, 0, sizeof(acted_));

    if (mode == 0)
        PlayKeys(input);
    else if (mode == 4 || mode == 5)
        EditKeys(input);
}

void KeyboardHandler::PlayKeys(const InputSnapshot& input)
{
    const LayoutRecords& records = state_.records;
    for (const LampRecord& lamp : records.lamps)
        if (lamp.hasKey && lamp.isSwitchButton && input.KeyDown(lamp.keyCode))
            state_.machineInput.HoldSwitch(lamp.switchNumber);
    for (int c = 0; c < kCoinLampCount; ++c) {
        const CoinLampRecord& lamp = records.coinLamps[c];
        if (lamp.hasKey && input.KeyDown(lamp.keyCode)) state_.machineInput.InsertCoin(c);
    }
}

void KeyboardHandler::EditKeys(const InputSnapshot& input)
{
    const bool shift = input.ShiftDown();
    for (int k = 0; k < 256; ++k) {
        const uint8_t code = static_cast<uint8_t>(k);
        if (!input.KeyDown(code) || timers_.ms[k] <= kRepeatMs || code == kBackspace ||
            code == kBackspaceAlias)
            continue;
        acted_[k] = true;
        if (code == kTab) {
            editor_.FocusNextField();
            ResetActedTimers();
            return;
        }
        if (code == kEscape) {
            leave_();
            return;
        }
        // A held view key acts every frame: no timer goes back to 0, not even those of keys typed before it.
        if (const ViewKey* key = FindViewKey(code)) {
            MoveView(state_.records.view, *key);
            return;
        }
        editor_.TypeKey(code, shift);
    }
    if ((input.KeyDown(kBackspace) || input.KeyDown(kBackspaceAlias)) && timers_.ms[kBackspace] > kRepeatMs) {
        acted_[kBackspace] = true;
        editor_.Backspace();
    }
    ResetActedTimers();
}

void KeyboardHandler::ResetActedTimers()
{
    for (int k = 0; k < 256; ++k)
        if (acted_[k]) timers_.ms[k] = 0;
}
