/*
 * Builds the outline frame's eight line-list vertices from its rectangle and hit-tests that
 * rectangle against the input's mouse position each frame.
 */
#include "frontend/engine/outline_frame.h"

#include "frontend/engine/input.h"

void BuildOutlineVertices(float x, float y, float width, float height, float screenWidth, float screenHeight,
                          PositionVertex out[8])
{
    // The top-left corner in screen pixels becomes the centred y-up corner, and bottom lies below
    // top. For example, y 100 and height 50 on a 1600-high screen give top 700 and bottom 650.
    const float left = x - screenWidth / 2;
    const float right = left + width;
    const float top = screenHeight / 2 - y;
    const float bottom = top - height;
    out[0] = {left, top, 0};
    out[1] = {right, top, 0};  // top edge
    out[2] = {right, top, 0};
    out[3] = {right, bottom, 0};  // right edge
    out[4] = {right, bottom, 0};
    out[5] = {left, bottom, 0};  // bottom edge
    out[6] = {left, top, 0};
    out[7] = {left, bottom, 0};  // left edge
}

int OutlineFrame::BuildVertices(PositionVertex* out) const
{
    BuildOutlineVertices(x, y, width, height, screenWidth, screenHeight, out);
    return 8;
}

bool OutlineFrame::UpdateMouseState()
{
    // input must have been set by the owner before this runs; the corner is cut to whole pixels.
    const bool inside = InsideWithFloatEdges(input->mouseX, input->mouseY, static_cast<int>(x),
                                             static_cast<int>(y), width, height);
    UpdateMouseHit(hit, inside, input->IsLeftMouseButtonDown(), KeptStates::SelectedAndDisabled);
    return true;
}
