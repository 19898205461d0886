/*
 * Packs a lamp-family draw's count and four float4 arrays into one pixel block and passes it, with
 * two textures, to the textured shader's Draw. The Lamp shader uses 32-entry arrays, the Flo and
 * Reel shaders 16, and their file records carry the matching block sizes.
 */
#include "frontend/render/lamp_array_shader.h"

#include <cstring>

namespace {

// Laid out as the GLSL std140 block reads it.
template <int N>
struct LampArrayBlock {
    uint32_t header[4];
    Float4 a[N], b[N], c[N], d[N];
};
// 16 header bytes plus four arrays of N 16-byte float4s: 16 + 4 x 32 x 16 = 2064 and 16 + 4 x 16 x
// 16 = 1040.
static_assert(sizeof(LampArrayBlock<32>) == 2064 && sizeof(LampArrayBlock<16>) == 1040);

}  // namespace

const ShaderFiles LampShader::kFiles{"../Components/Lamp.vs", "../Components/Lamp.ps", 192, 2064, 2};
const ShaderFiles FloShader::kFiles{"../Components/FloLamp.vs", "../Components/FloLamp.ps", 192, 1040, 2};
const ShaderFiles ReelShader::kFiles{"../Components/Reel.vs", "../Components/Reel.ps", 192, 1040, 2};

template <int N>
bool LampArrayShader<N>::Render(DeviceContext* context, int indexCount, const Matrix& world,
                                const Matrix& view, const Matrix& ortho, const Texture* texture0,
                                const Float4 a[N], uint32_t count, const Float4 b[N], const Float4 c[N],
                                const Float4 d[N], const Texture* texture1)
{
    LampArrayBlock<N> block{};
    // Only header[0] is set; the other three words stay zero from the value-initialization. The
    // count goes through HeaderCount, so the Reel shader writes its own.
    block.header[0] = HeaderCount(count);
    // Each array is copied whole, N entries, whatever the count says.
    std::memcpy(block.a, a, sizeof(block.a));
    std::memcpy(block.b, b, sizeof(block.b));
    std::memcpy(block.c, c, sizeof(block.c));
    std::memcpy(block.d, d, sizeof(block.d));
    return Draw(context, indexCount, world, view, ortho, texture0, texture1, &block);
}

template class LampArrayShader<32>;
template class LampArrayShader<16>;
