/*
 * Turns edit-mode keys into edits of the focused panel field. FocusedTarget finds the current
 * page, the focused row and its control. TypeKey and Backspace change that control's text and then
 * write the value as the row's form says. Numeric forms re-read the whole text through
 * StoreNumber, which applies the row's limit and calls its after hook. The item field instead
 * selects a record through StoreItem.
 */
#include "frontend/editor/edit_typing.h"

#include <algorithm>

#include "frontend/editor/field_numbers.h"
#include "frontend/editor/panel_selection.h"

namespace {

// Where a key goes: the item field (row null) or a page field.
struct Target {
    const PanelPage* page = nullptr;
    const PanelRow* row = nullptr;
    // Stays null when there is no page or no field matches the focus, and the key handlers then do
    // nothing.
    ControlState* control = nullptr;
};

Target FocusedTarget(EditorState& editor)
{
    Target target;
    target.page = CurrentPage(editor);
    if (target.page == nullptr) return target;
    const int focus = FocusedFieldOf(editor);
    // The item field is used only when the page has items; otherwise the focus is looked up among
    // the page's own fields.
    if (focus == kItemFocus && target.page->items > 0) {
        target.control = &PanelItemRow().field.control.In(editor.controls);
    } else if ((target.row = target.page->Field(focus)) != nullptr) {
        target.control = &target.row->control.In(editor.controls);
    }
    return target;
}

// The value a typed number becomes under the field's limit.
uint32_t Limited(const PanelRow& row, uint32_t value, const LayoutRecords& records, int item)
{
    switch (row.limit) {
        case Limit::Top:
            return std::min(value, row.top);
        // Offsets stay below the reel's steps: with 96 steps a typed 200 becomes 95, and a reel
        // with no steps takes 0.
        case Limit::ReelOffset: {
            const uint32_t steps = records.reels[size_t(item)].steps;
            return steps == 0 ? 0 : std::min(value, steps - 1);
        }
        case Limit::ReelOpto: {
            const int64_t last = int64_t(records.reels[size_t(item)].steps) - 1;
            return int64_t(value) > last ? uint8_t(last) : value;
        }
        default:
            return value;
    }
}

}  // namespace

void EditTyping::FocusNextField()
{
    ::FocusNextField(context_.editor);
}

void EditTyping::TypeKey(uint8_t scanCode, bool shift)
{
    const Target target = FocusedTarget(context_.editor);
    if (target.control == nullptr) return;
    TextLine& text = target.control->text;
    if (target.row == nullptr) {
        text.AppendKey(scanCode, shift);
        StoreItem(*target.page, text, true);
        return;
    }
    const PanelRow& row = *target.row;
    const int item = PageItem(*target.page, context_.editor);
    const ValueRef value = row.value(context_, item, row.slot);
    switch (row.form) {
        case FieldForm::None:
            return;
        case FieldForm::KeyCodeAndText:
            text.AppendKey(scanCode, shift);
            // Key-code-and-text also shows the key in the text, then stores the scan code; KeyCode
            // stores the scan code only and leaves the text as it was.
            [[fallthrough]];
        case FieldForm::KeyCode:
            value.SetInteger(scanCode);
            return;
        case FieldForm::Text:
            // The whole text line replaces the value's text.
            text.AppendKey(scanCode, shift);
            *value.Text() = text.c_str();
            return;
        default:
            // Numbers are parsed again from the whole text after each key.
            text.AppendKey(scanCode, shift);
            StoreNumber(row, text, item);
    }
}

void EditTyping::Backspace()
{
    const Target target = FocusedTarget(context_.editor);
    if (target.control == nullptr) return;
    TextLine& text = target.control->text;
    if (target.row == nullptr) {
        text.Backspace();
        // Passing false means erasing in the item field changes the item but does not refresh the
        // lamp fields.
        StoreItem(*target.page, text, false);
        return;
    }
    const PanelRow& row = *target.row;
    const int item = PageItem(*target.page, context_.editor);
    switch (row.form) {
        case FieldForm::None:
        case FieldForm::KeyCode:
        // Key-code fields ignore Backspace, keeping both their text and their value.
        case FieldForm::KeyCodeAndText:
            return;
        case FieldForm::Text:
            text.Backspace();
            *row.value(context_, item, row.slot).Text() = text.c_str();
            return;
        default:
            text.Backspace();
            StoreNumber(row, text, item);
    }
}

void EditTyping::StoreNumber(const PanelRow& row, const TextLine& text, int item)
{
    const ValueRef value = row.value(context_, item, row.slot);
    if (row.form == FieldForm::Decimal)
        value.SetFloat(ReadDecimal(text.c_str()).value_or(0.0f));
    else
        value.SetInteger(Limited(row, text.ParseUnsigned(), context_.game.records, item));
    // The after hook always gets the stored value read back as an integer, after the limit was
    // applied.
    if (row.after != nullptr) row.after(context_, item, row.slot, static_cast<uint32_t>(value.Integer()));
}

void EditTyping::StoreItem(const PanelPage& page, const TextLine& text, bool typed)
{
    EditorState& editor = context_.editor;
    // A number past 2^31 - 1 reads as negative and selects the first item.
    const int32_t number = static_cast<int32_t>(text.ParseUnsigned());
    // The number is held to the page's records: with 5 items a typed 9 selects 4, and with no
    // items the result is 0.
    SelectedIndexOf(editor) = std::max(std::min(number, page.items - 1), 0);
    ShowItemLimits(editor);
    ShowReelType(context_.game.records, editor);
    if (typed) RefreshLampFields(context_);
}
