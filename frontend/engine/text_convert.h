// Text conversion between narrow and wide strings, and bounded formatting.
#pragma once

#include <cstdint>

// Text conversion between the program's narrow strings (UTF-8) and wide strings, into new zero-terminated
// arrays that the caller deletes with delete[]. length -1 converts up to the terminator. The result is the
// number of characters written (the terminator not counted); 0 means nothing was converted or allocated.
// Invalid UTF-8 bytes read as U+FFFD.
int32_t AnsiToWide(wchar_t*& result, const char* text, int32_t length);
int32_t WideToAnsi(char*& result, const wchar_t* text, int32_t length);

constexpr int kFormatTextSize = 260;
// printf-style formatting into a 260-character buffer, cut to fit.
void FormatText(char buffer[kFormatTextSize], const char* format, ...) __attribute__((format(printf, 2, 3)));
