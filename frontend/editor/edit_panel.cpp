/*
 * Runs the edit panel once per game frame: Frame calls Controls and then restores the disc reel
 * lamps. Controls first advances the slide, and only while the panel is in edit mode or still
 * closing does it hit-test the tab, kind, next-item, test, service, previous-item and page
 * controls, in that order. Page hands each clicked row to Act, which changes the row's value by
 * its role and calls the row's after hook. Only a false result from the reel import hook makes the
 * frame report 0. The switch tables turn the test button and the service ticks into machine
 * switches for each core type.
 */
#include "frontend/editor/edit_panel.h"

#include <algorithm>

#include "frontend/editor/panel_selection.h"
#include "frontend/game/disc_reel_lamps.h"
#include "frontend/game/layout_stream_fields.h"
#include "frontend/game/tech_class.h"

namespace {

// The row count of both switch tables; a core type at or above it gets no test or service
// switches.
constexpr int kCoreTypes = 3;
// The Coins tab kind whose page edits meters; SendMeterEnable acts only there.
constexpr int kMeterKind = 4;  // of the Coins tab

// The machine's test switches, held while the test button is pressed.
struct TestSwitches {
    int count;
    uint8_t numbers[2];
};
// count says how many entries of numbers are used: one switch for the first and third core, two
// for the second.
constexpr TestSwitches kTestSwitches[kCoreTypes] = {{1, {255}}, {2, {255, 63}}, {1, {21}}};

// The switch of a service tick and whether a set tick turns it on; a cleared tick does the opposite.
struct ServiceSwitch {
    bool onWhenSet;
    uint8_t number;
};
// Indexed by core type, then by tick.
constexpr ServiceSwitch kServiceSwitches[kCoreTypes][kServiceTicks] = {
    {{true, 32}, {true, 61}, {true, 59}},    // SYSTEM6
    {{false, 55}, {false, 56}, {true, 53}},  // EPOCH: its first two switches are on while the ticks are clear
    {{true, 21}, {true, 20}, {true, 20}},    // MPU4
};

bool IsTextBox(RowRole role)
{
    return role == RowRole::Field || role == RowRole::Label;
}

// Text boxes keep only their selected state, while other controls also keep a disabled state.
void Update(ControlState& control, const InputSnapshot& input, RowRole role)
{
    UpdateControl(control, input.mouseX, input.mouseY, input.leftDown,
                  IsTextBox(role) ? KeptStates::SelectedOnly : KeptStates::SelectedAndDisabled);
}

// Hit-tested as a button unless `role` names a text box; true when it was clicked.
bool Clicked(ControlState& control, const InputSnapshot& input, RowRole role = RowRole::Tick)
{
    Update(control, input, role);
    return TakeClick(control);
}

}  // namespace

uint8_t EditPanel::Frame(const InputSnapshot& input, float frameTimeMs)
{
    const uint8_t result = Controls(input, frameTimeMs);
    // After the typing and the panel's own changes, so that the panel and a save show the table's lamps.
    KeepDiscReelLamps(context_.game.records);
    return result;
}

uint8_t EditPanel::Controls(const InputSnapshot& input, float frameTimeMs)
{
    GameState& game = context_.game;
    EditorState& editor = context_.editor;
    // The slide runs before the visibility test, so a hidden panel's timers and offset still
    // settle.
    Slide(frameTimeMs / 1000.0f);
    // When the panel is neither in edit mode nor sliding out, it is hidden: nothing is hit-tested
    // and the frame goes on.
    if (game.editMode == 0 && game.panelClosing == 0) return 1;
    TabButtons(input);
    const bool itemRow = editor.currentTab < edit_tab::kWithKinds;
    if (itemRow) {
        KindButtons(input);
        ShowItemLimits(editor);
        // The next-item button is tested here and the previous one after the service ticks, each
        // with its own click.
        StepItem(input, +1);
    }
    TestButton(input);
    ServiceTicks(input);
    if (itemRow) StepItem(input, -1);
    return Page(input) ? 1 : 0;
}

void EditPanel::Slide(float seconds)
{
    GameState& game = context_.game;
    EditorState& editor = context_.editor;
    // Opening adds the frame's seconds to the open time and resets the close time. After 0.1 s the
    // offset is 0.1 x 320 / 0.25 = 128; at 0.25 s it holds at 320 and panelOpening clears.
    if (game.editMode != 0) {
        editor.panelCloseTime = 0;
        editor.panelOpenTime += seconds;
        if (editor.panelOpenTime >= kPanelSlideSeconds) {
            editor.panelOffset = kPanelWidth;
            editor.panelOpenTime = kPanelSlideSeconds;
            game.panelOpening = 0;
        } else {
            editor.panelOffset =
                static_cast<int32_t>(editor.panelOpenTime * kPanelWidth / kPanelSlideSeconds);
        }
    } else {
        // Closing mirrors opening: after 0.1 s the offset is 320 - 128 = 192, and at 0.25 s it is
        // 0 and panelClosing clears.
        editor.panelOpenTime = 0;
        editor.panelCloseTime += seconds;
        if (editor.panelCloseTime >= kPanelSlideSeconds) {
            editor.panelOffset = 0;
            editor.panelCloseTime = kPanelSlideSeconds;
            game.panelClosing = 0;
        } else {
            editor.panelOffset =
                static_cast<int32_t>(kPanelWidth - editor.panelCloseTime * kPanelWidth / kPanelSlideSeconds);
        }
    }
}

void EditPanel::TabButtons(const InputSnapshot& input)
{
    EditorState& editor = context_.editor;
    for (int tab = 0; tab < kEditTabs; ++tab) {
        if (!Clicked(editor.controls.tabButtons[size_t(tab)], input)) continue;
        // The Reels tab opens on its first kind; its kind buttons then show the selected reel's type.
        SelectEditTab(context_.game.records, editor, tab,
                      tab == edit_tab::kReels ? 0 : editor.tabKind[size_t(tab)]);
        RefreshLampFields(context_);
    }
}

void EditPanel::KindButtons(const InputSnapshot& input)
{
    EditorState& editor = context_.editor;
    LayoutRecords& records = context_.game.records;
    for (int kind = 0; kind < kEditKinds; ++kind) {
        if (!Clicked(editor.controls.kindButtons[size_t(kind)], input)) continue;
        const int tab = editor.currentTab;
        if (tab == edit_tab::kReels) {
            // The kind is the selected reel's type; a refused kind changes no reel.
            if (uint32_t(kind) > layout_stream::kLastReelType) continue;
            // The reel's type is written before the tab is selected again, so the kind buttons
            // show the new type.
            records.reels[size_t(SelectedReel(editor))].type = uint32_t(kind);
        }
        SelectEditTab(records, editor, tab, kind);
        RefreshLampFields(context_);
    }
}

void EditPanel::StepItem(const InputSnapshot& input, int step)
{
    EditorState& editor = context_.editor;
    const ItemRow& row = PanelItemRow();
    if (!Clicked((step > 0 ? row.next : row.previous).control.In(editor.controls), input)) return;
    int32_t& index = SelectedIndexOf(editor);
    // Next stops at the last index and previous at 0; for example, previous on index 0 stays at 0.
    // The new item's limits, reel type and lamp fields are then shown.
    index = step > 0 ? std::min(index + 1, LastIndexOf(editor)) : std::max(index - 1, 0);
    ShowItemLimits(editor);
    ShowReelType(context_.game.records, editor);
    RefreshLampFields(context_);
}

void EditPanel::TestButton(const InputSnapshot& input)
{
    ControlState& button = context_.editor.controls.testButton;
    Update(button, input, RowRole::Tick);
    // The click is taken and dropped; only the pressed state matters here.
    TakeClick(button);
    const uint8_t core = context_.game.machine.coreType;
    if (core >= kCoreTypes) return;
    const TestSwitches& switches = kTestSwitches[core];
    // Every frame the core's test switches follow the button, on while it is pressed and off
    // otherwise, so releasing it turns them off.
    for (int i = 0; i < switches.count; ++i)
        context_.game.machineInput.SetSwitch(switches.numbers[i], button.hit.state == mouse_state::kPressed);
}

void EditPanel::ServiceTicks(const InputSnapshot& input)
{
    EditorState& editor = context_.editor;
    const uint8_t core = context_.game.machine.coreType;
    for (int i = 0; i < kServiceTicks; ++i) {
        if (!Clicked(editor.controls.serviceTickBoxes[size_t(i)], input)) continue;
        uint8_t& tick = editor.serviceTicks[size_t(i)];
        // The tick flips even for an unknown core type; only the switch write is skipped.
        tick ^= 1;
        if (core >= kCoreTypes) continue;
        const ServiceSwitch& service = kServiceSwitches[core][i];
        // The switch is on when the tick's state equals onWhenSet. A set tick whose onWhenSet is
        // false turns its switch off, and clearing that tick turns it on.
        context_.game.machineInput.SetSwitch(service.number, (tick != 0) == service.onWhenSet);
    }
}

bool EditPanel::Page(const InputSnapshot& input)
{
    EditorState& editor = context_.editor;
    if (editor.currentTab < edit_tab::kWithKinds) {
        const PanelRow& field = PanelItemRow().field;
        // A click on the item field focuses it; it is hit-tested as a text box.
        if (Clicked(field.control.In(editor.controls), input, RowRole::Field)) FocusField(editor, kItemFocus);
    }
    const PanelPage* page = CurrentPage(editor);
    // When this tab and kind have no page, there is nothing more to hit-test and the frame goes
    // on.
    if (page == nullptr) return true;
    const int item = PageItem(*page, editor);
    bool goOn = true;
    for (const PanelRow& row : page->rows) {
        // Act is evaluated first, so every clicked row acts even after one has returned false;
        // goOn stays false once any row returned false.
        if (Clicked(row.control.In(editor.controls), input, row.role)) goOn = Act(row, item) && goOn;
    }
    return goOn;
}

void EditPanel::SendMeterEnable()
{
    const GameState& game = context_.game;
    const EditorState& editor = context_.editor;
    // Uses the same visibility test as Controls.
    if (game.editMode == 0 && game.panelClosing == 0) return;
    if (editor.currentTab != edit_tab::kCoins || editor.tabKind[edit_tab::kCoins] != kMeterKind) return;
    const PanelPage* page = PageOf(edit_tab::kCoins, kMeterKind);
    if (page == nullptr) return;
    // The meter is the page's selected item, and its enabled flag is sent as the records hold it.
    const int meter = PageItem(*page, editor);
    context_.tech.SetMeterEnable(uint8_t(meter), context_.game.records.meters[size_t(meter)].enabled);
}

bool EditPanel::Act(const PanelRow& row, int item)
{
    EditorState& editor = context_.editor;
    // Rows without a value accessor get an empty ValueRef; only the roles that change a value use
    // it.
    const ValueRef value = row.value != nullptr ? row.value(context_, item, row.slot) : ValueRef();
    // Writes the new integer first, then passes the same value to the row's after hook.
    auto change = [&](int64_t next) {
        value.SetInteger(static_cast<uint32_t>(next));
        if (row.after != nullptr) row.after(context_, item, row.slot, static_cast<uint32_t>(next));
    };
    switch (row.role) {
        case RowRole::Field:
            FocusField(editor, row.focus);
            break;
        case RowRole::Label:
            break;
        case RowRole::Tick:
            // Flips the low bit of the current value.
            change(value.Integer() ^ 1);
            break;
        case RowRole::Decrease:
            // Decrease stops at 0 and Increase at row.top; at either limit there is no write and
            // no hook call.
            if (const int64_t now = value.Integer(); now > 0) change(now - 1);
            break;
        case RowRole::Increase:
            if (const int64_t now = value.Integer(); now < static_cast<int64_t>(row.top)) change(now + 1);
            break;
        case RowRole::StepDown:
            // The step rows move the float by 1 with no limit and no after hook.
            value.SetFloat(value.Float() - 1.0f);
            break;
        case RowRole::StepUp:
            value.SetFloat(value.Float() + 1.0f);
            break;
        case RowRole::Import:
            editor.graphicImport.open = 1;
            editor.graphicImport.page = row.importPage;
            break;
        case RowRole::ReelEdit:
            // The open flag is set before the hook runs, and the hook's result decides whether the
            // game screen goes on.
            editor.reelImport.open = 1;
            return hooks_.OpenReelImport(item);
        case RowRole::Align:
            hooks_.AlignComponents(editor.alignAllComponents != 0);
            break;
    }
    return true;
}
