/*
 * Holds a whole text file in memory and hands it out one character at a time through Next. The
 * key, value and part readers all go through Next and differ only in the character that ends them.
 * ParseNumber turns the strings they return into numbers, clamping any that are out of range.
 */
#include "frontend/settings/key_value_file.h"

#include <limits>

#include "frontend/settings/text_file.h"

bool KeyValueFile::Open(const std::string& path)
{
    std::string text;
    if (!ReadTextFile(path, text)) return false;
    SetText(std::move(text));
    return true;
}

void KeyValueFile::SetText(std::string text)
{
    text_ = std::move(text);
    position_ = 0;
}

void KeyValueFile::Close()
{
    SetText(std::string());
}

int KeyValueFile::Next()
{
    if (position_ >= text_.size()) return -1;
    const char c = text_[position_++];
    // A lone CR and a CR LF pair both come out as one line feed. Other bytes are returned as
    // unsigned values, so -1 is left free to mark the end.
    if (c != '\r') return static_cast<unsigned char>(c);
    if (position_ < text_.size() && text_[position_] == '\n') ++position_;
    return '\n';
}

bool KeyValueFile::ReadKey(std::string& key)
{
    key.clear();
    for (int c = Next(); c != -1; c = Next()) {
        if (c == ':') return true;
        // Line breaks and any stray ';' between items are dropped, so the text "A:1;\nB:" yields
        // the key "B" after A's value.
        if (c != ';' && c != '\n') key.push_back(static_cast<char>(c));
    }
    return false;
}

bool KeyValueFile::ReadUntil(char end, std::string& out)
{
    out.clear();
    for (int c = Next(); c != -1; c = Next()) {
        if (c == end) return true;
        out.push_back(static_cast<char>(c));
    }
    return false;
}

bool KeyValueFile::ReadValue(std::string& value)
{
    return ReadUntil(';', value);
}

bool KeyValueFile::ReadPart(std::string& part)
{
    return ReadUntil(':', part);
}

bool KeyValueFile::SkipValue()
{
    std::string ignored;
    return ReadValue(ignored);
}

int32_t ParseNumber(const std::string& text)
{
    size_t i = 0;
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Digits stop counting once the magnitude passes kLimit, so a long number cannot overflow
        // int64. kLimit itself, 2147483648, stays exact, so "-2147483648" gives INT32_MIN.
        if (magnitude <= kLimit) magnitude = magnitude * 10 + (text[i] - '0');
    }
    if (negative)
        return magnitude >= kLimit ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(-magnitude);
    return magnitude > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                           : static_cast<int32_t>(magnitude);
}
