/*
 * Creates the GL vertex array, vertex buffer and index buffer behind one drawable. Create sizes a
 * zero-filled vertex buffer and an identity index buffer, and records the attribute layout in the
 * vertex array. Upload later overwrites the vertex bytes, and Bind hands the vertex array to the
 * device context for drawing.
 */
#include "frontend/engine/vertex_buffers.h"

#include <cstdint>
#include <cstring>
#include <vector>

bool VertexBuffers::Create(int vertexCount, bool textured)
{
    // Releases any buffers held before, so Create can be called again on the same object.
    Release();
    count_ = vertexCount;
    const GLsizei stride = textured ? sizeof(TexturedVertex) : sizeof(PositionVertex);
    // The vertex buffer starts as vertexCount strides of zeros; for example, 4 textured vertices
    // take 4 × 20 = 80 bytes.
    std::vector<uint8_t> zeros(static_cast<size_t>(stride) * vertexCount, 0);
    // Indices 0..n-1, so indexed draws follow the vertex order.
    std::vector<uint32_t> indices(vertexCount);
    for (int i = 0; i < vertexCount; ++i) indices[i] = static_cast<uint32_t>(i);

    glGenVertexArrays(1, vertexArray_.Receive());
    glGenBuffers(1, vertexBuffer_.Receive());
    glGenBuffers(1, indexBuffer_.Receive());
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(zeros.size()), zeros.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    if (textured) {
        glEnableVertexAttribArray(1);
        // The texture coordinate follows the three position floats, at byte offset 12.
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
    }
    glBindVertexArray(0);
    return vertexArray_ != 0 && vertexBuffer_ != 0 && indexBuffer_ != 0 && glGetError() == GL_NO_ERROR;
}

bool VertexBuffers::Upload(const void* vertices, size_t bytes)
{
    if (vertexBuffer_ == 0) return false;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    void* mapped = glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes),
                                    GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (mapped == nullptr) return false;
    std::memcpy(mapped, vertices, bytes);
    return glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
}

void VertexBuffers::Bind(DeviceContext* context, Topology topology, int firstIndex) const
{
    context->SetVertexInput(vertexArray_, topology, firstIndex);
}

void VertexBuffers::Release()
{
    vertexArray_.Reset();
    vertexBuffer_.Reset();
    indexBuffer_.Reset();
    count_ = 0;
}
