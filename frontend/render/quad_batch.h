// Many quads in one vertex buffer: uploaded once per frame, then drawn one at a time.
#pragma once

#include <vector>

#include "frontend/engine/bitmap.h"
#include "frontend/engine/vertex_buffers.h"

// The lamp family draws many lamps from the same lit image: one buffer for all of them costs one upload a
// frame where a bitmap per image would upload again for every lamp.
class QuadBatch {
public:
    QuadBatch() = default;
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    // A move hands the buffer over and leaves the source without it.
    QuadBatch(QuadBatch&&) noexcept = default;
    QuadBatch& operator=(QuadBatch&&) noexcept = default;

    void Clear() { vertices_.clear(); }
    // Adds a quad placed as Bitmap::Render places it; returns its number.
    int Add(const QuadArgs& args, float screenWidth, float screenHeight);
    int Count() const { return static_cast<int>(vertices_.size() / 6); }
    // Uploads every quad added since Clear, growing the buffer when needed; false when that fails.
    [[nodiscard]] bool Upload();
    // Binds quad `quad` as the vertex input of the next draw (index count 6).
    void Bind(DeviceContext* context, int quad) const;
    void Release();

private:
    std::vector<TexturedVertex> vertices_;
    VertexBuffers buffers_;
    ResetOnMove<int> capacity_;  // quads the buffer holds
};
