/*
 * Converts between UTF-8 narrow strings and wide strings that hold one code point per wchar_t.
 * Each code point is decoded or encoded into a std::string or std::wstring, which is then copied
 * into a new zero-filled array. Malformed input becomes U+FFFD instead of ending the conversion.
 * FormatText wraps vsnprintf into a fixed buffer.
 */
#include "frontend/engine/text_convert.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Decodes one UTF-8 sequence starting at text[i]; advances i.
char32_t DecodeUtf8(const unsigned char* text, size_t length, size_t& i)
{
    const unsigned char lead = text[i++];
    // Bytes below 0x80 are ASCII and stand alone.
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // The lead byte's high bits give the count of continuation bytes and its payload bits. A
    // continuation byte, or a byte of 0xF8 or above, used as a lead gives U+FFFD.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    } else
        return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        // A missing or non-continuation byte gives U+FFFD without being consumed, so it is read
        // again as the next lead.
        if (i >= length || (text[i] & 0xC0) != 0x80) return 0xFFFD;
        value = (value << 6) | (text[i++] & 0x3F);
    }
    // Overlong forms, values past U+10FFFF and surrogates are rejected. For example, C0 80 decodes
    // to 0, which is below the minimum of 0x80.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
    return value;
}

void EncodeUtf8(char32_t c, std::string& out)
{
    // Values that cannot be encoded, including surrogate units, become U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // Example: U+00E9 gives 0xC3 0xA9.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

int32_t AnsiToWide(wchar_t*& result, const char* text, int32_t length)
{
    result = nullptr;
    if (text == nullptr) return 0;
    const size_t bytes = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    std::wstring wide;
    const auto* data = reinterpret_cast<const unsigned char*>(text);
    // Each decode advances i by at least one byte, so the loop ends.
    for (size_t i = 0; i < bytes;) wide.push_back(static_cast<wchar_t>(DecodeUtf8(data, bytes, i)));
    if (wide.empty()) return 0;
    // The value-initialised array leaves a zero terminator after the copied characters.
    result = new wchar_t[wide.size() + 1]();
    std::wmemcpy(result, wide.data(), wide.size());
    return static_cast<int32_t>(wide.size());
}

int32_t WideToAnsi(char*& result, const wchar_t* text, int32_t length)
{
    result = nullptr;
    if (text == nullptr) return 0;
    const size_t count = length < 0 ? std::wcslen(text) : static_cast<size_t>(length);
    std::string narrow;
    for (size_t i = 0; i < count; ++i) EncodeUtf8(static_cast<char32_t>(text[i]), narrow);
    if (narrow.empty()) return 0;
    result = new char[narrow.size() + 1]();
    std::memcpy(result, narrow.data(), narrow.size());
    return static_cast<int32_t>(narrow.size());
}

void FormatText(char buffer[kFormatTextSize], const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf truncates the output and terminates it within kFormatTextSize bytes.
    std::vsnprintf(buffer, kFormatTextSize, format, arguments);
    va_end(arguments);
}
