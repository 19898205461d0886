// Numbers as the edit panel's fields read and show them: the strict decimal reader of typed floats, the
// integer a float is shown as, and the six-decimal text of a float field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The leading decimal number of `text` after any spaces: an optional sign, digits and an optional point with
// more digits, read the same in every locale. No exponent, "inf", "nan" or hexadecimal form is taken. Nothing
// when the text starts with no such number or its value lies outside the float range.
std::optional<float> ReadDecimal(const char* text);

// A float shown as an integer: cut toward zero and held to the 32-bit range; a NaN shows as 0.
int32_t ShownInteger(float value);

// A float in fixed notation with six decimals ("1.500000"), the same in every locale.
std::string SixDecimals(float value);
