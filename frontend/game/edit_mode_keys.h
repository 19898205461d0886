// What the keyboard handling asks of the editor in edit mode: the focused field of the edit panel.
#pragma once

#include <cstdint>

class EditModeKeys {
public:
    virtual ~EditModeKeys() = default;
    // TAB: the focus moves to the next field of the current tab and kind.
    virtual void FocusNextField() = 0;
    // A key typed into the focused field; its value goes at once into the selected record (and to the core
    // where the core holds it).
    virtual void TypeKey(uint8_t scanCode, bool shift) = 0;
    // The focused field loses its last character.
    virtual void Backspace() = 0;
};
