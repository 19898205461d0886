/*
 * Collects the vertices of many quads on the CPU, six per quad, and sends them in one upload to a
 * vertex buffer that only grows. Bind then picks one quad by its vertex offset.
 */
#include "frontend/render/quad_batch.h"

#include <algorithm>

namespace {

constexpr int kMinimumQuads = 64;

}  // namespace

int QuadBatch::Add(const QuadArgs& args, float screenWidth, float screenHeight)
{
    const int quad = Count();
    vertices_.resize(vertices_.size() + 6);
    BuildQuadVertices(args, screenWidth, screenHeight, &vertices_[static_cast<size_t>(quad) * 6]);
    return quad;
}

bool QuadBatch::Upload()
{
    if (vertices_.empty()) return true;
    if (Count() > capacity_) {
        // The buffer grows to at least double its size and to at least 64 quads: from 0 with 10
        // quads it becomes 64, and from 64 with 70 quads it becomes 128.
        const int capacity = std::max({Count(), capacity_ * 2, kMinimumQuads});
        // Set to zero first, so a failed Create leaves the next Upload trying again.
        capacity_ = 0;
        if (!buffers_.Create(capacity * 6, true)) return false;
        capacity_ = capacity;
    }
    return buffers_.Upload(vertices_.data(), vertices_.size() * sizeof(TexturedVertex));
}

void QuadBatch::Bind(DeviceContext* context, int quad) const
{
    buffers_.Bind(context, Topology::TriangleList, quad * 6);
}

void QuadBatch::Release()
{
    buffers_.Release();
    vertices_.clear();
    capacity_ = 0;
}
