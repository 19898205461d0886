// Edit-mode typing: the keyboard's TAB, typed keys and Backspace go into the focused field of the edit panel,
// and the field's value at once into the selected record or the core.
#pragma once

#include "frontend/editor/field_table.h"
#include "frontend/game/edit_mode_keys.h"

class EditTyping : public EditModeKeys {
public:
    EditTyping(GameState& game, EditorState& editor, TechClass& tech) : context_{game, editor, tech} {}

    void FocusNextField() override;
    // The key goes into the focused field as the field's form says. An item number is held to the page's
    // records before it selects one; numbers are held to their field's limit.
    void TypeKey(uint8_t scanCode, bool shift) override;
    // The focused field loses its last character and its value follows; the key-code fields ignore it.
    void Backspace() override;

private:
    // The field's text read back into its value, then the core call.
    void StoreNumber(const PanelRow& row, const TextLine& text, int item);
    // The item number read back from the item field; `typed` also refreshes the lamp fields.
    void StoreItem(const PanelPage& page, const TextLine& text, bool typed);

    PanelContext context_;
};
