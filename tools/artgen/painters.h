// Pieces of artwork that several screens share.
#pragma once

#include <string>
#include <string_view>

#include "canvas.h"
#include "style.h"
#include "typeface.h"

namespace artgen {

// The product emblem: a hexagon with a Z, centred at (cx, cy).
void paintEmblem(Canvas& canvas, const Typeface& bold, float cx, float cy, float radius);

// The 128 x 128 emblem in the corner of the menus.
Canvas menuLogo(const Typeface& bold);

// A full-screen backdrop of the given size.
Canvas menuBackground(int width, int height);

// The rounded frame of a button in one state, filling the cell but for a small margin.
void paintButtonFrame(Canvas& cell, const StateStyle& style, float radius);

// A sheet of five states of a framed button with a centred label.
Canvas labelledButtonSheet(const Typeface& face, int width, int height, const std::string& label,
                           int pixelSize);

// The frame of a small editor control (24 pixels high) in one state, filling the whole cell.
void paintSmallFrame(Canvas& cell, const StateStyle& style);

// The largest size up to `size` (not below 7) at which the text fits the width.
int fitPixelSize(const Typeface& face, std::string_view text, float width, int size);

// A label centred in the box: on one line when it fits at `minSize` or more, else broken at its first blank
// into two lines.
void drawFittedLabel(Canvas& canvas, const Typeface& face, std::string_view text, float left, float top,
                     float right, float bottom, Colour colour, int size, int minSize = 9);

}  // namespace artgen
