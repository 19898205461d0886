// Vertex layouts and the vertex and index buffers of one drawable.
#pragma once

#include <cstddef>

#include "frontend/engine/gl_handle.h"
#include "frontend/engine/render_device.h"

// Vertex layouts of the drawables: position (x, y, z) with or without a texture coordinate (u, v).
struct TexturedVertex {
    float x, y, z, u, v;
};
struct PositionVertex {
    float x, y, z;
};

// One drawable's buffers: a dynamic vertex buffer (zero-filled at creation), an index buffer holding 0..n-1 and
// the vertex array that ties them to the attribute slots (0 position, 1 texture coordinate). Move-only: a move
// hands the buffers over and leaves the source empty. The owner releases them while the GL context exists.
class VertexBuffers {
public:
    VertexBuffers() = default;
    VertexBuffers(const VertexBuffers&) = delete;
    VertexBuffers& operator=(const VertexBuffers&) = delete;
    VertexBuffers(VertexBuffers&&) noexcept = default;
    VertexBuffers& operator=(VertexBuffers&&) noexcept = default;  // releases the buffers held first

    bool Create(int vertexCount, bool textured);
    // Replaces the vertex data (mapped with discard); false when the buffer cannot be mapped.
    bool Upload(const void* vertices, size_t bytes);
    // Binds the buffers; a draw then starts at vertex firstIndex.
    void Bind(DeviceContext* context, Topology topology, int firstIndex = 0) const;
    void Release();
    int IndexCount() const { return count_; }

private:
    GlVertexArray vertexArray_;
    GlBuffer vertexBuffer_;
    GlBuffer indexBuffer_;
    ResetOnMove<int> count_;
};
