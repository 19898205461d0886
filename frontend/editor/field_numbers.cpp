/*
 * Converts between panel text and float values in a way that does not depend on the locale. The
 * reader scans the allowed form itself and hands only those characters to std::from_chars. The
 * writers cut or print a float without any locale formatting.
 */
#include "frontend/editor/field_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

std::optional<float> ReadDecimal(const char* text)
{
    const char* p = text;
    while (*p == ' ') ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const char* start = p;
    int digits = 0;
    // Counts digits before and after the point; a lone "-" or "." gives 0 digits and no value.
    for (; *p >= '0' && *p <= '9'; ++p) ++digits;
    if (*p == '.')
        for (++p; *p >= '0' && *p <= '9'; ++p) ++digits;
    if (digits == 0) return std::nullopt;
    float value = 0;
    // Only [start, p) is parsed, without the sign, so "  -2.5x" reads "2.5" and becomes -2.5; an
    // out-of-range value sets ec and returns nothing.
    const std::from_chars_result read = std::from_chars(start, p, value, std::chars_format::fixed);
    if (read.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

int32_t ShownInteger(float value)
{
    if (std::isnan(value)) return 0;
    // Cuts in double, where both int32 limits are exact, so 3e9 clamps to 2147483647 and -7.9
    // gives -7.
    const double cut = std::trunc(static_cast<double>(value));
    if (cut <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (cut >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(cut);
}

std::string SixDecimals(float value)
{
    // The largest float in fixed form with six decimals needs under 50 characters, so 64 are
    // enough.
    char text[64];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, written.ptr);
}
