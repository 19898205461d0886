// The crosshair: two crossing lines centred on a point.
#pragma once

#include "frontend/engine/line_object.h"

// Line vertices in the centred, y-up space: a cross centred on (x, y).
void BuildCrosshairVertices(float x, float y, float width, float height, float screenWidth,
                            float screenHeight, PositionVertex out[4]);

class Crosshair : public LineObject {
public:
    bool InitializeBuffers() { return CreateBuffers(4); }

protected:
    int BuildVertices(PositionVertex* out) const override;
};
