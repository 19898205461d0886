/*
 * Packs the prism shader's parameters into one 80-byte block and hands it, with both textures, to
 * the textured shader's Draw.
 */
#include "frontend/render/prism_shader.h"

#include <cstring>

namespace {

// Laid out as the GLSL std140 block reads it.
struct PrismBlock {
    uint32_t n;
    // Fills bytes 4..7 so that q starts at 8; the {} in Render leaves it zero.
    uint32_t zero;
    float q[2];
    Float4 colourPair[2];
    Float4 valuePair[2];
};
// n, zero and q take 4 + 4 + 8 bytes, then each Float4 pair takes 2 × 16, for 80 in all.
static_assert(sizeof(PrismBlock) == 80);

}  // namespace

const ShaderFiles PrismShader::kFiles{"../Components/Prism.vs", "../Components/Prism.ps", 192, 80, 2};

bool PrismShader::Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                         const Matrix& ortho, const Texture* texture0, const Texture* texture1,
                         const Float4 colourPair[2], const Float4 valuePair[2], uint32_t n, const float q[2])
{
    PrismBlock block{};
    block.n = n;
    // Each copy takes exactly two elements, so every caller's array must hold at least two.
    std::memcpy(block.q, q, sizeof(block.q));
    std::memcpy(block.colourPair, colourPair, sizeof(block.colourPair));
    std::memcpy(block.valuePair, valuePair, sizeof(block.valuePair));
    return Draw(context, indexCount, world, view, ortho, texture0, texture1, &block);
}
