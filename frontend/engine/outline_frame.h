// The outline frame: a rectangle outline that also answers the mouse-state hit test.
#pragma once

#include <cstdint>

#include "frontend/engine/line_object.h"

// Line vertices in the centred, y-up space: a rectangle outline whose top-left corner is (x, y).
void BuildOutlineVertices(float x, float y, float width, float height, float screenWidth, float screenHeight,
                          PositionVertex out[8]);

class OutlineFrame : public LineObject {
public:
    bool InitializeBuffers() { return CreateBuffers(8); }
    bool UpdateMouseState();  // always true
    uint8_t GetMouseState() const { return hit.state; }

protected:
    int BuildVertices(PositionVertex* out) const override;
};
