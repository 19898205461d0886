/*
 * Maps keyboard scan codes to the characters they type and edits a fixed NUL-terminated buffer of
 * at most kMaxTextLength characters. AppendKey uses KeyToChar, and every edit keeps the buffer
 * terminated.
 */
#include "frontend/controls/text_line.h"

#include <cstring>

uint8_t TextLine::KeyToChar(uint8_t scanCode, bool shift)
{
    static const char kDigitRowShifted[] = {'!', '"', '#', '$', '%', '^', '&', '\'', '(', ')'};
    static const char kTopRow[] = "qwertyuiop";
    static const char kMiddleRow[] = "asdfghjkl";
    static const char kBottomRow[] = "zxcvbnm";
    // Shift changes only letters and the digit row; every other key types the same character
    // either way.
    auto letter = [shift](char c) { return static_cast<uint8_t>(shift ? c - 'a' + 'A' : c); };
    if (scanCode >= 2 && scanCode <= 11) {
        // For example 2 gives '1', 10 gives '9' and 11 gives '0'; shifted, the row indexes
        // kDigitRowShifted from 0.
        const int digit = scanCode == 11 ? 0 : scanCode - 1;
        return static_cast<uint8_t>(shift ? kDigitRowShifted[scanCode - 2] : '0' + digit);
    }
    if (scanCode >= 16 && scanCode <= 25) return letter(kTopRow[scanCode - 16]);
    if (scanCode >= 30 && scanCode <= 38) return letter(kMiddleRow[scanCode - 30]);
    if (scanCode >= 44 && scanCode <= 50) return letter(kBottomRow[scanCode - 44]);
    switch (scanCode) {
        case 12:
            return '-';
        case 13:
            return '=';
        case 26:
            return '[';
        case 27:
            return ']';
        case 39:
            return ';';
        case 40:
            return '\'';
        case 52:
        case 83:
            return '.';
        case 57:
            return ' ';
        case 71:
            return '7';
        case 72:
            return '8';
        case 73:
            return '9';
        case 75:
            return '4';
        case 76:
            return '5';
        case 77:
            return '6';
        case 79:
            return '1';
        case 80:
            return '2';
        case 81:
            return '3';
        case 82:
            return '0';
        default:
            return 0;
    }
}

bool TextLine::Set(const char* s)
{
    const size_t length = std::strlen(s);
    // A 150-character string is accepted and 151 is rejected. memmove copies the terminator and
    // also permits `s` to overlap text_.
    if (length > static_cast<size_t>(kMaxTextLength)) return false;
    std::memmove(text_, s, length + 1);
    return true;
}

bool TextLine::AppendKey(uint8_t scanCode, bool shift)
{
    const uint8_t c = KeyToChar(scanCode, shift);
    const size_t length = std::strlen(text_);
    // Keys that type nothing and a full text are ignored, and the call still returns true.
    if (c != 0 && length < static_cast<size_t>(kMaxTextLength)) {
        text_[length] = static_cast<char>(c);
        text_[length + 1] = '\0';
    }
    return true;
}

bool TextLine::Backspace()
{
    const size_t length = std::strlen(text_);
    // An empty text stays empty.
    if (length > 0) text_[length - 1] = '\0';
    return true;
}

uint32_t TextLine::ParseUnsigned() const
{
    uint32_t value = 0;
    for (const char* p = text_; *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9') value = value * 10u + static_cast<uint32_t>(*p - '0');
    return value;
}
