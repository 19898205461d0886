#include "frontend/render/disc_reel_shader.h"

#include <cstring>

namespace {

// Laid out as the GLSL std140 block reads it.
struct DiscReelBlock {
    uint32_t count;
    float q[2];
    uint32_t zero;
    float records[32][8];
};
static_assert(sizeof(DiscReelBlock) == 1040);

}  // namespace

// The vertex block has the angle's float4 before the matrices.
const ShaderFiles DiscReelShader::kFiles{"../Components/Disc Reel.vs", "../Components/Disc Reel.ps", 208,
                                         1040, 2};

bool DiscReelShader::Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                            const Matrix& ortho, const Texture* texture0, const float records[32][8],
                            uint32_t /*ignored*/, const Float4* /*a*/, const Float4* /*b*/,
                            const Float4* /*c*/, const Texture* texture1, const float q[2], float angle)
{
    DiscReelBlock block{};
    block.count = 2;
    std::memcpy(block.q, q, sizeof(block.q));
    std::memcpy(block.records, records, sizeof(block.records));
    const Float4 angleVector{angle, 0, 0, 0};
    return Draw(context, indexCount, world, view, ortho, texture0, texture1, &block, &angleVector);
}
