#include "sprite_sheet.h"

namespace artgen {

Canvas makeSpriteSheet(int width, int height, const std::array<StateStyle, stateCount>& styles,
                       const StatePainter& paintState)
{
    Canvas sheet(width, height * stateCount);
    for (int state = 0; state < stateCount; ++state) {
        Canvas cell(width, height);
        paintState(cell, styles[state]);
        sheet.paste(cell, 0, state * height);
    }
    return sheet;
}

}  // namespace artgen
