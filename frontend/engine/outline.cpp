/*
 * Builds the crosshair and outline-frame line lists in the centred, y-up space and keeps them on
 * the GPU through the LineObject base. Render rebuilds and uploads the vertices only when the
 * rectangle changes, then binds them. OutlineFrame also hit-tests its rectangle against the
 * input's mouse position.
 */
#include "frontend/engine/outline.h"

#include "frontend/engine/input.h"

void BuildCrosshairVertices(float x, float y, float width, float height, float screenWidth,
                            float screenHeight, PositionVertex out[4])
{
    // Screen pixels (origin top-left, y down) become centred y-up coordinates. On a 2560 x 1600
    // screen, (1280, 800) becomes (0, 0) and (0, 0) becomes (-1280, 800).
    const float cx = x - screenWidth / 2;
    const float cy = screenHeight / 2 - y;
    out[0] = {cx - width / 2, cy, 0};
    out[1] = {cx + width / 2, cy, 0};
    out[2] = {cx, cy + height / 2, 0};
    out[3] = {cx, cy - height / 2, 0};
}

void BuildOutlineVertices(float x, float y, float width, float height, float screenWidth, float screenHeight,
                          PositionVertex out[8])
{
    const float left = x - screenWidth / 2;
    const float right = left + width;
    const float top = screenHeight / 2 - y;
    const float bottom = top - height;
    out[0] = {left, top, 0};
    // Each edge is its own pair of vertices because a line list draws separate segments, so every
    // corner appears twice.
    out[1] = {right, top, 0};  // top edge
    out[2] = {right, top, 0};
    out[3] = {right, bottom, 0};  // right edge
    out[4] = {right, bottom, 0};
    out[5] = {left, bottom, 0};  // bottom edge
    out[6] = {left, top, 0};
    out[7] = {left, bottom, 0};  // left edge
}

bool LineObject::UpdateBuffers(float newX, float newY, float newWidth, float newHeight)
{
    if (uploaded_ && newX == x && newY == y && newWidth == width && newHeight == height) return true;
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    PositionVertex vertices[8];
    const int count = BuildVertices(vertices);
    uploaded_ = buffers_.Upload(vertices, sizeof(PositionVertex) * count);
    return uploaded_;
}

bool LineObject::Render(DeviceContext* context, float newX, float newY, float newWidth, float newHeight)
{
    if (!UpdateBuffers(newX, newY, newWidth, newHeight)) return false;
    buffers_.Bind(context, Topology::LineList);
    return true;
}

int Crosshair::BuildVertices(PositionVertex* out) const
{
    BuildCrosshairVertices(x, y, width, height, screenWidth, screenHeight, out);
    return 4;
}

int OutlineFrame::BuildVertices(PositionVertex* out) const
{
    BuildOutlineVertices(x, y, width, height, screenWidth, screenHeight, out);
    return 8;
}

bool OutlineFrame::UpdateMouseState()
{
    // The corner is cut to whole pixels, while width and height keep their fractions.
    const bool inside = InsideWithFloatEdges(input->mouseX, input->mouseY, static_cast<int>(x),
                                             static_cast<int>(y), width, height);
    // input must have been set by the owner before this runs.
    UpdateMouseHit(hit, inside, input->IsLeftMouseButtonDown(), KeptStates::SelectedAndDisabled);
    return true;
}
