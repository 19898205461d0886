// A level sensor drives its switch: the indicator, inverted when the invert setting is non-zero.
#pragma once

#include <cstdint>

inline void DriveSensorSwitch(uint8_t switches[256], uint8_t enable, uint8_t number, uint8_t indicator,
                              uint8_t invert)
{
    if (enable) switches[number] = uint8_t((indicator != 0) != (invert != 0));
}
