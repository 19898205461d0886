/*
 * Records the vertex array, primitive and first index that a drawable binds, so that a shader's
 * later DrawIndexed draws with them, and counts the draw calls.
 */
#include "frontend/engine/device_context.h"

#include <cstdint>

void DeviceContext::SetVertexInput(GLuint vertexArray, Topology topology, int firstIndex)
{
    glBindVertexArray(vertexArray);
    // Every topology other than LineList draws triangles.
    mode_ = topology == Topology::LineList ? GL_LINES : GL_TRIANGLES;
    firstIndex_ = firstIndex;
}

void DeviceContext::DrawIndexed(int indexCount)
{
    ++draws_;
    // The first index becomes a byte offset into the bound index buffer: first index 6 starts 24
    // bytes in.
    glDrawElements(mode_, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex_) * sizeof(GLuint)));
}
