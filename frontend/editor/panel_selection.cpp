/*
 * Keeps the edit panel's selection and its button highlights in step. The selected index, last
 * index and focused field live in per-tab arrays, indexed by a kind that some tabs fold to 0 so
 * that they share one slot across their kinds. Choosing a tab or kind rewrites the tab and kind
 * button states. A focus change first clears the highlight of every field on every page, then
 * selects one field. The next and previous buttons follow the selected index against the last
 * index.
 */
#include "frontend/editor/panel_selection.h"

#include <algorithm>
#include <limits>

#include "frontend/editor/field_numbers.h"
#include "frontend/editor/field_table.h"

namespace {

// The Reels tab keeps one selection for its four kinds; tabs without kinds use kind 0.
int SelectionKind(const EditorState& editor)
{
    const int tab = editor.currentTab;
    // Example: the Lamps tab on kind 2 uses slot [0][2], while Reels on kind 3 and the Tools tab
    // both use kind 0.
    return tab == edit_tab::kReels || tab >= edit_tab::kWithKinds ? 0 : editor.tabKind[size_t(tab)];
}

int FocusKind(const EditorState& editor)
{
    const int tab = editor.currentTab;
    return tab == edit_tab::kDetails || tab == edit_tab::kSetup ? 0 : SelectionKind(editor);
}

void SetStates(std::span<ControlState> controls, uint8_t state)
{
    for (ControlState& control : controls) control.hit.state = state;
}

// The control of field `focus` on `page`: focus 0 of a page with an item number is the item row's field.
ControlState* FieldControl(EditorState& editor, const PanelPage& page, int focus)
{
    if (focus == kItemFocus && page.items > 0) return &PanelItemRow().field.control.In(editor.controls);
    const PanelRow* row = page.Field(focus);
    return row != nullptr ? &row->control.In(editor.controls) : nullptr;
}

// Enables a button that is disabled, or disables it, keeping its hover and press otherwise.
void ShowEnabled(ControlState& button, bool enabled)
{
    if (!enabled)
        button.hit.state = mouse_state::kDisabled;
    else if (button.hit.state == mouse_state::kDisabled)
        button.hit.state = mouse_state::kIdle;
}

}  // namespace

int32_t& SelectedIndexOf(EditorState& editor)
{
    return editor.selectedIndex[size_t(editor.currentTab)][size_t(SelectionKind(editor))];
}

int32_t SelectedIndexOf(const EditorState& editor)
{
    return editor.selectedIndex[size_t(editor.currentTab)][size_t(SelectionKind(editor))];
}

int32_t LastIndexOf(const EditorState& editor)
{
    return editor.lastIndex[size_t(editor.currentTab)][size_t(SelectionKind(editor))];
}

int SelectedReel(const EditorState& editor)
{
    // Clamped so that a stored index out of range still names one of the reels when it indexes
    // records.reels.
    return std::clamp<int32_t>(editor.selectedIndex[edit_tab::kReels][0], 0, kReelCount - 1);
}

int32_t& FocusedFieldOf(EditorState& editor)
{
    return editor.focusedField[size_t(editor.currentTab)][size_t(FocusKind(editor))];
}

const PanelPage* CurrentPage(const EditorState& editor)
{
    return PageOf(editor.currentTab, editor.tabKind[size_t(editor.currentTab)]);
}

void SelectEditTab(const LayoutRecords& records, EditorState& editor, int tab, int kind)
{
    // Both checks come before any state is touched, so a refused choice leaves the tab, the kind
    // and the buttons as they were.
    if (tab < 0 || tab >= kEditTabs || kind < 0 || kind >= kEditKinds) return;
    if ((tab == edit_tab::kLeds && kind > 1) || (tab == edit_tab::kReels && kind > 3)) return;
    editor.currentTab = tab;
    editor.tabKind[size_t(tab)] = kind;
    EditorControls& controls = editor.controls;
    SetStates(controls.tabButtons, mouse_state::kIdle);
    controls.tabButtons[size_t(tab)].hit.state = mouse_state::kSelected;
    SetStates(controls.kindButtons, mouse_state::kIdle);
    controls.kindButtons[size_t(kind)].hit.state = mouse_state::kSelected;
    if (tab == edit_tab::kLeds) SetStates(std::span(controls.kindButtons).subspan(2), mouse_state::kDisabled);
    if (tab == edit_tab::kReels) {
        controls.kindButtons[4].hit.state = mouse_state::kDisabled;
        // On the Reels tab, the highlight of the chosen kind is then replaced by the selected
        // reel's type.
        ShowReelType(records, editor);
    }
}

void ShowReelType(const LayoutRecords& records, EditorState& editor)
{
    if (editor.currentTab != edit_tab::kReels) return;
    auto& buttons = editor.controls.kindButtons;
    SetStates(buttons, mouse_state::kIdle);
    buttons[4].hit.state = mouse_state::kDisabled;
    const uint32_t type = records.reels[size_t(SelectedReel(editor))].type;
    // Example: a reel of type 2 selects kind button 2; a type at or past the button count leaves
    // no button selected.
    if (type < buttons.size()) buttons[type].hit.state = mouse_state::kSelected;
}

void RefreshLampFields(PanelContext& context)
{
    EditorState& editor = context.editor;
    if (editor.currentTab != edit_tab::kLamps) return;
    const PanelPage* page = CurrentPage(editor);
    if (page == nullptr) return;
    const int item = PageItem(*page, editor);
    for (const PanelRow& row : page->rows) {
        // Only rows that show their own text are rewritten, each with its value for the page's
        // current item.
        if (row.shows != Shows::OwnText) continue;
        row.control.In(editor.controls)
            .text.Set(SixDecimals(row.value(context, item, row.slot).Float()).c_str());
    }
}

void ClearFieldFocus(EditorState& editor)
{
    PanelItemRow().field.control.In(editor.controls).hit.state = mouse_state::kIdle;
    // Every page is cleared, not only the current one.
    for (const PanelPage& page : PanelPages()) {
        for (const PanelRow& row : page.rows)
            if (row.role == RowRole::Field || row.role == RowRole::Label)
                row.control.In(editor.controls).hit.state = mouse_state::kIdle;
    }
}

void FocusNextField(EditorState& editor)
{
    int32_t& focus = FocusedFieldOf(editor);
    // The increment stops at the int32_t maximum so it cannot overflow; any value past the page's
    // last focus then wraps to 0.
    if (focus < std::numeric_limits<int32_t>::max()) ++focus;
    ClearFieldFocus(editor);
    const PanelPage* page = CurrentPage(editor);
    if (page == nullptr) return;
    // Example: with lastFocus 5, focus 5 becomes 6 and wraps to 0, which on a page with items is
    // the item row's field.
    if (focus > page->lastFocus) focus = 0;
    if (ControlState* control = FieldControl(editor, *page, focus))
        control->hit.state = mouse_state::kSelected;
}

void FocusField(EditorState& editor, int focus)
{
    ClearFieldFocus(editor);
    const PanelPage* page = CurrentPage(editor);
    if (page == nullptr) return;
    if (ControlState* control = FieldControl(editor, *page, focus)) {
        control->hit.state = mouse_state::kSelected;
        // The focus is stored only when the field has a control; otherwise the old focus stays,
        // with nothing highlighted.
        FocusedFieldOf(editor) = focus;
    }
}

void ShowItemLimits(EditorState& editor)
{
    const int32_t index = SelectedIndexOf(editor);
    // Example: index 0 with last index 3 enables next and disables previous.
    ShowEnabled(editor.controls.commonFields[common_field::kNextItem], index < LastIndexOf(editor));
    ShowEnabled(editor.controls.commonFields[common_field::kPreviousItem], index > 0);
}
