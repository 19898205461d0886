/*
 * Builds the four line vertices of a crosshair from its centre and size, converting window pixels
 * into the centred, y-up space of the orthographic matrix.
 */
#include "frontend/engine/crosshair.h"

void BuildCrosshairVertices(float x, float y, float width, float height, float screenWidth,
                            float screenHeight, PositionVertex out[4])
{
    const float cx = x - screenWidth / 2;
    const float cy = screenHeight / 2 - y;
    // The first pair is the horizontal line and the second the vertical one. For example, width 20
    // centred at x = 0 spans x from -10 to 10.
    out[0] = {cx - width / 2, cy, 0};
    out[1] = {cx + width / 2, cy, 0};
    out[2] = {cx, cy + height / 2, 0};
    out[3] = {cx, cy - height / 2, 0};
}

int Crosshair::BuildVertices(PositionVertex* out) const
{
    BuildCrosshairVertices(x, y, width, height, screenWidth, screenHeight, out);
    // The four vertices match the four that InitializeBuffers reserves.
    return 4;
}
