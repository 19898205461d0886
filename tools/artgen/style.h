// The look shared by every screen: a dark theme with light text and one blue accent.
#pragma once

#include <array>

#include "canvas.h"

namespace artgen {

namespace palette {
inline const Colour backgroundTop = rgb(0x10141b);
inline const Colour backgroundBottom = rgb(0x1b2330);
inline const Colour panel = rgb(0x161c25);
inline const Colour accent = rgb(0x5aa9ff);
inline const Colour accentDark = rgb(0x2a6fc0);
inline const Colour gold = rgb(0xf2c14e);
inline const Colour text = rgb(0xeef2f7);
inline const Colour mutedText = rgb(0x9aa7b8);
inline const Colour black = rgb(0x000000);
inline const Colour white = rgb(0xffffff);
}  // namespace palette

// How a clickable image looks in one mouse state; the five states are the five rows of a sprite sheet.
struct StateStyle {
    Colour fill;
    Colour border;
    Colour label;
    int pressOffset;  // pixels the label moves down while pressed
};

constexpr int stateCount = 5;  // idle, hover, pressed, selected, disabled

// Framed buttons (menu buttons, headers, page buttons).
inline const std::array<StateStyle, stateCount> buttonStates{{
    {rgb(0x243041), rgb(0x44536a), rgb(0xeef2f7), 0},  // idle
    {rgb(0x2d4a6e), rgb(0x5aa9ff), rgb(0xffffff), 0},  // hover
    {rgb(0x1b3656), rgb(0x9fd0ff), rgb(0xffffff), 2},  // pressed
    {rgb(0x2c6a4f), rgb(0x7fe0b0), rgb(0xffffff), 0},  // selected
    {rgb(0x1a1e25), rgb(0x2a3039), rgb(0x59636f), 0},  // disabled
}};

// Table rows of the layout picker, which the program labels in white itself.
inline const std::array<StateStyle, stateCount> rowStates{{
    {rgb(0x19202a), rgb(0x2a3442), {}, 0},  // idle
    {rgb(0x284463), rgb(0x5aa9ff), {}, 0},  // hover
    {rgb(0x1d5a96), rgb(0x9fd0ff), {}, 0},  // pressed
    {rgb(0x2c6a4f), rgb(0x7fe0b0), {}, 0},  // selected
    {rgb(0x12161c), rgb(0x1f252e), {}, 0},  // disabled
}};

}  // namespace artgen
