#include "frontend/engine/device_context.h"

void DeviceContext::SetVertexInput(GLuint vertexArray, Topology topology)
{
    glBindVertexArray(vertexArray);
    mode_ = topology == Topology::LineList ? GL_LINES : GL_TRIANGLES;
}

void DeviceContext::DrawIndexed(int indexCount)
{
    glDrawElements(mode_, indexCount, GL_UNSIGNED_INT, nullptr);
}
