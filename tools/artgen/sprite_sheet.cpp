/*
 * Lays images out as a grid of equal cells, each painted on its own blank canvas in cell
 * coordinates and pasted at column x width, row x height. Frame sheets give each row one entry of
 * the state styles, and sprite sheets are frame sheets of a single column.
 */
#include "sprite_sheet.h"

namespace artgen {

Canvas makeCellGrid(int cellWidth, int cellHeight, int columns, int rows, const CellPainter& paintCell)
{
    Canvas sheet(cellWidth * columns, cellHeight * rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            Canvas cell(cellWidth, cellHeight);
            paintCell(cell, column, row);
            sheet.paste(cell, column * cellWidth, row * cellHeight);
        }
    return sheet;
}

Canvas makeFrameSheet(int cellWidth, int cellHeight, int columns,
                      const std::array<StateStyle, stateCount>& styles, const FramePainter& paintFrame)
{
    // Row r is painted with styles[r], so the sheet has stateCount rows.
    return makeCellGrid(cellWidth, cellHeight, columns, stateCount,
                        [&](Canvas& cell, int column, int row) { paintFrame(cell, styles[row], column); });
}

Canvas makeSpriteSheet(int width, int height, const std::array<StateStyle, stateCount>& styles,
                       const StatePainter& paintState)
{
    return makeFrameSheet(width, height, 1, styles,
                          [&](Canvas& cell, const StateStyle& style, int) { paintState(cell, style); });
}

}  // namespace artgen
