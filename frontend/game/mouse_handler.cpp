/*
 * Runs the game screen's mouse once per frame. The press is offered in turn to the menu bar, the
 * pop-up menus and the layout, and each takes only its own share of the input. The menu action is
 * then carried out, and the layout's share goes to the editor or to play mode. Play mode turns
 * presses on switch buttons and coin slots into machine input and picks the cursor; nothing here
 * reaches the core's switches directly.
 */
#include "frontend/game/mouse_handler.h"

#include "frontend/game/layout_files.h"
#include "frontend/game/play_controls.h"
#include "frontend/game/pop_up_frame.h"
#include "frontend/game/tech_class.h"
#include "platform/message_box.h"

void MouseHandler::Frame(const InputSnapshot& input, float frameTimeMs)
{
    // The mode at the start decides the whole call, even when the Edit menu changes it below.
    const bool editMode = state_.editMode != 0;
    PressOwner& press = state_.press;
    press.Begin(input.leftDown);
    TopMenuState& menu = state_.topMenu;
    MoveTopMenu(menu, input.mouseX, input.mouseY, frameTimeMs / 1000.0f);
    // Layers are offered from the top down; the layout is offered last with true, so it takes
    // whatever the bar and the pop-ups left.
    press.Offer(PressLayer::MenuBar, TopMenuUnderMouse(menu, input.mouseY));
    PressTopMenu(menu, press.For(PressLayer::MenuBar, input).leftDown);
    press.Offer(PressLayer::PopUp, PopUpMenusUnderMouse(state_, input.mouseX, input.mouseY));
    RunPopUpMenus(state_, press.For(PressLayer::PopUp, input), regions_);
    press.Offer(PressLayer::Layout, true);
    // The menu action runs after the pop-ups. Leaving the screen returns at once, so neither the
    // editor nor play mode sees this frame.
    if (!Act(TakeTopMenuAction(menu))) return;

    const InputSnapshot layout = press.For(PressLayer::Layout, input);
    if (editMode)
        editor_.HandleEditMouse(layout);
    else
        PlayMode(layout);
}

bool MouseHandler::Act(TopMenuAction action)
{
    switch (action) {
        case TopMenuAction::SaveLayout:
            SaveLayout();
            break;
        case TopMenuAction::LeaveToMainMenu:
            leave_();
            return false;
        case TopMenuAction::LoadState:
            tech_.LoadState();
            break;
        case TopMenuAction::ToggleEditMode:
            state_.editMode = state_.editMode ? 0 : 1;
            // Entering edit mode starts the panel's opening and refreshes the editor's lamp
            // fields; leaving only starts the panel's closing.
            if (state_.editMode) {
                state_.panelOpening = 1;
                editor_.RefreshLampFields();
            } else {
                state_.panelClosing = 1;
            }
            break;
        case TopMenuAction::None:
            break;
    }
    return true;
}

// Every file goes through a temporary name, so a failed save leaves the previous layout whole; the user is
// told which file could not be written.
void MouseHandler::SaveLayout()
{
    const LayoutFileResult result = ::SaveLayout(layoutFolder_, state_.records, tech_);
    if (!result.Ok()) platform::ShowMessageBox(owner_, "Error", result.Message().c_str());
}

void MouseHandler::PlayMode(const InputSnapshot& input)
{
    const LayoutRecords& records = state_.records;
    const int mx = input.mouseX;
    const int my = input.mouseY;
    // A right press on a shown coin lamp opens the coin pop-up there and ends the call. A right
    // press elsewhere hides the pop-up and still lets the left button be handled.
    if (input.rightDown) {
        const int coinLamp = ShownCoinLampAt(records, mx, my);
        if (coinLamp != kNoComponent) {
            state_.coinsPopUp.Open(mx, my, coinLamp);
            return;
        }
        state_.coinsPopUp.Hide();
    }

    if (input.leftDown) {
        state_.cursorType = cursor_type::kNormal;
        if (const int lamp = SwitchButtonAt(records, mx, my); lamp != kNoComponent) {
            state_.cursorType = cursor_type::kSwitchButtonPressed;
            state_.machineInput.HoldSwitch(records.lamps[lamp].switchNumber);
        } else if (const int coinLamp = ShownCoinLampAt(records, mx, my); coinLamp != kNoComponent) {
            state_.cursorType = cursor_type::kCoinSlotPressed;
            // The latch gives one coin per press: later frames of the same press find mouseLatch
            // at 1 and insert nothing, while a switch button is held again in each frame.
            if (state_.mouseLatch == 0) state_.machineInput.InsertCoin(coinLamp);
        }
        state_.mouseLatch = 1;
        return;
    }

    // In the frame that ends a press the latch is still 1, so the cursor keeps its pressed look
    // once before the latch clears.
    if (state_.mouseLatch == 0) {
        state_.cursorType = CursorOver(mx, my, cursor_type::kSwitchButton, cursor_type::kCoinSlot);
    } else {
        state_.cursorType =
            CursorOver(mx, my, cursor_type::kSwitchButtonPressed, cursor_type::kCoinSlotPressed);
    }
    state_.mouseLatch = 0;
}

uint8_t MouseHandler::CursorOver(int mouseX, int mouseY, uint8_t switchCursor, uint8_t coinCursor) const
{
    // Switch buttons are tested before coin lamps, so where both overlap the switch cursor wins.
    if (SwitchButtonAt(state_.records, mouseX, mouseY) != kNoComponent) return switchCursor;
    if (ShownCoinLampAt(state_.records, mouseX, mouseY) != kNoComponent) return coinCursor;
    return cursor_type::kNormal;
}
