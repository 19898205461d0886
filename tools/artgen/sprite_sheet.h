// Sprite sheets of clickable images: one row per mouse state (idle, hover, pressed, selected, disabled),
// top to bottom, each row the size of the image on screen, and one column per frame.
#pragma once

#include <array>
#include <functional>

#include "canvas.h"
#include "style.h"

namespace artgen {

// Paints one state's picture on a canvas of the cell size.
using StatePainter = std::function<void(Canvas& cell, const StateStyle& style)>;
// The same for the frame in the given column.
using FramePainter = std::function<void(Canvas& cell, const StateStyle& style, int column)>;
// Paints the cell in the given column and row of a grid.
using CellPainter = std::function<void(Canvas& cell, int column, int row)>;

// A grid of equal cells, each painted on its own canvas and pasted in place.
Canvas makeCellGrid(int cellWidth, int cellHeight, int columns, int rows, const CellPainter& paintCell);

Canvas makeSpriteSheet(int width, int height, const std::array<StateStyle, stateCount>& styles,
                       const StatePainter& paintState);
// Five state rows of `columns` frames.
Canvas makeFrameSheet(int cellWidth, int cellHeight, int columns,
                      const std::array<StateStyle, stateCount>& styles, const FramePainter& paintFrame);

}  // namespace artgen
