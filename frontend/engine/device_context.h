// The device context: the vertex input a drawable binds and the draw call a shader makes with it.
#pragma once

#include <cstdint>

#include "platform/gl.h"

enum class Topology { TriangleList, LineList };

// What a drawable binds before a shader draws: its vertex array (vertex and index buffer), primitive type and the
// first index drawn (a buffer holding many quads binds one of them).
class DeviceContext {
public:
    void SetVertexInput(GLuint vertexArray, Topology topology, int firstIndex = 0);
    void DrawIndexed(int indexCount);
    // Draw calls made since the context was made (benchmarks count them per frame).
    uint64_t DrawCount() const { return draws_; }

private:
    GLenum mode_ = GL_TRIANGLES;
    int firstIndex_ = 0;
    uint64_t draws_ = 0;
};
