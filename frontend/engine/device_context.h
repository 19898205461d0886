// The device context: the vertex input a drawable binds and the draw call a shader makes with it.
#pragma once

#include "platform/gl.h"

enum class Topology { TriangleList, LineList };

// What a drawable binds before a shader draws: its vertex array (vertex and index buffer) and primitive type.
class DeviceContext {
public:
    void SetVertexInput(GLuint vertexArray, Topology topology);
    void DrawIndexed(int indexCount);

private:
    GLenum mode_ = GL_TRIANGLES;
};
