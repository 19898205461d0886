// The text of one field: up to 150 characters, typed key by key.
#pragma once

#include <cstdint>

constexpr int kMaxTextLength = 150;

// A NUL-terminated line of at most kMaxTextLength characters with the typing rules of the game screen's fields.
class TextLine {
public:
    // Scan code (with shift) to the character it types; 0 for keys that type nothing.
    static uint8_t KeyToChar(uint8_t scanCode, bool shift);

    // Replaces the text; false (text unchanged) when `s` is longer than kMaxTextLength.
    bool Set(const char* s);
    void Clear() { text_[0] = '\0'; }
    bool AppendKey(uint8_t scanCode, bool shift);  // a full text takes nothing more
    bool Backspace();
    uint32_t ParseUnsigned() const;  // the digits of the text as a number, others skipped, wrapping at 2^32

    const char* c_str() const { return text_; }

private:
    char text_[kMaxTextLength + 1] = {};
};
