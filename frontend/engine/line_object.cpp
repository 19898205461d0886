/*
 * Uploads a line object's vertices only when its rectangle changes, then binds them as a line
 * list.
 */
#include "frontend/engine/line_object.h"

bool LineObject::UpdateBuffers(float newX, float newY, float newWidth, float newHeight)
{
    // Nothing moved, so the upload is skipped. If uploaded_ is false (never uploaded, or the last
    // upload failed), the upload runs even with the same numbers.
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
