/*
 * Defines the file pairs and block sizes of the eight shaders, and how each packs its arguments
 * into its std140 pixel block. Textured shaders go through TexturedShader::Draw, which writes the
 * vertex block, binds up to two textures, writes the pixel block and draws. The colour shader and
 * the texture and font setters write the blocks directly. The static_asserts hold each struct to
 * its ShaderFiles size, which InitializeProgram checks against the linked program.
 */
#include "frontend/engine/shaders.h"

#include <cstring>

namespace shader_files {
// Vertex block: three matrices (192 bytes); the disc reel's has its angle float4 first (208).
const ShaderFiles kColor{"../Components/color.vs", "../Components/color.ps", 192, 16, 0};
const ShaderFiles kTexture{"../Components/texture.vs", "../Components/texture.ps", 192, 16, 1};
const ShaderFiles kFont{"../Components/font.vs", "../Components/font.ps", 192, 32, 1};
// Pixel sizes follow the structs below. Lamp is 2064 bytes: a 16-byte header plus 4 arrays of 32
// float4s at 16 bytes each. Flo and Reel are 1040 bytes, with 16 float4s per array.
const ShaderFiles kLamp{"../Components/Lamp.vs", "../Components/Lamp.ps", 192, 2064, 2};
const ShaderFiles kFlo{"../Components/FloLamp.vs", "../Components/FloLamp.ps", 192, 1040, 2};
const ShaderFiles kPrism{"../Components/Prism.vs", "../Components/Prism.ps", 192, 80, 2};
const ShaderFiles kReel{"../Components/Reel.vs", "../Components/Reel.ps", 192, 1040, 2};
// 208 is a 16-byte angle float4 plus the 192 matrix bytes.
const ShaderFiles kDiscReel{"../Components/Disc Reel.vs", "../Components/Disc Reel.ps", 208, 1040, 2};
}  // namespace shader_files

namespace {

// Pixel blocks, laid out as the GLSL std140 blocks read them.
struct ColourBlock {
    float colour[4];
};
struct FontBlock {
    float colour[4];
    float extra[4];
};
// The first 16 bytes carry the count in header[0] with the other three words left zero, which
// starts the arrays on a 16-byte boundary.
template <int N>
struct LampArrayBlock {
    uint32_t header[4];
    Float4 a[N], b[N], c[N], d[N];
};
// n, the zero word and q fill the first 16 bytes, followed by two colour and two value float4s: 16
// + 32 + 32 = 80.
struct PrismBlock {
    uint32_t n;
    uint32_t zero;
    float q[2];
    Float4 colourPair[2];
    Float4 valuePair[2];
};
// A 16-byte header of count, q and a zero word is followed by 32 records of 8 floats: 16 + 1024 =
// 1040.
struct DiscReelBlock {
    uint32_t count;
    float q[2];
    uint32_t zero;
    float records[32][8];
};
static_assert(sizeof(ColourBlock) == 16 && sizeof(FontBlock) == 32);
static_assert(sizeof(LampArrayBlock<32>) == 2064 && sizeof(LampArrayBlock<16>) == 1040);
static_assert(sizeof(PrismBlock) == 80 && sizeof(DiscReelBlock) == 1040);

// Each of a, b, c and d must point to N float4s, and all N are copied whatever count says. The
// unused header words stay zero from the value-initialisation.
template <int N>
LampArrayBlock<N> FillLampArrays(uint32_t count, const Float4* a, const Float4* b, const Float4* c,
                                 const Float4* d)
{
    LampArrayBlock<N> block{};
    block.header[0] = count;
    std::memcpy(block.a, a, sizeof(block.a));
    std::memcpy(block.b, b, sizeof(block.b));
    std::memcpy(block.c, c, sizeof(block.c));
    std::memcpy(block.d, d, sizeof(block.d));
    return block;
}

}  // namespace

bool ColorShader::InitializeShader(platform::Window* window)
{
    // No sampler is created, so the filter arguments are 0 and unused.
    return InitializeProgram(window, shader_files::kColor, false, 0, 0);
}

bool ColorShader::Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                         const Matrix& ortho, const float colour[4])
{
    ColourBlock block{};
    std::memcpy(block.colour, colour, sizeof(block.colour));
    if (!SetMatrices(world, view, ortho) || !SetPixelBlock(&block)) return false;
    RenderShader(context, indexCount);
    return true;
}

bool TexturedShader::InitializeShader(platform::Window* window, uint8_t filterType, uint8_t filterModifier)
{
    // Files() is virtual, so each derived shader initialises from its own file pair and block
    // sizes.
    return InitializeProgram(window, Files(), true, filterType, filterModifier);
}

const ShaderFiles& TextureShader::Files() const
{
    return shader_files::kTexture;
}

bool TextureShader::SetShaderParameters(const Matrix& world, const Matrix& view, const Matrix& ortho,
                                        const Texture* texture, const float colour[4])
{
    // A failed matrix write returns before any texture is bound or the pixel block is touched.
    if (!SetMatrices(world, view, ortho)) return false;
    BindTextures(texture, nullptr);
    ColourBlock block{};
    std::memcpy(block.colour, colour, sizeof(block.colour));
    return SetPixelBlock(&block);
}

bool TextureShader::Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                           const Matrix& ortho, const Texture* texture, const float colour[4])
{
    if (!SetShaderParameters(world, view, ortho, texture, colour)) return false;
    RenderShader(context, indexCount);
    return true;
}

bool FontShader::InitializeShader(platform::Window* window, uint8_t filterType, uint8_t filterModifier)
{
    return InitializeProgram(window, shader_files::kFont, true, filterType, filterModifier);
}

// FontShader has no Render: after this succeeds, the caller draws with the public RenderShader.
bool FontShader::SetShaderParameters(const Matrix& world, const Matrix& view, const Matrix& ortho,
                                     const Texture* texture, const float colour[4], const float extra[4])
{
    if (!SetMatrices(world, view, ortho)) return false;
    BindTextures(texture, nullptr);
    FontBlock block{};
    std::memcpy(block.colour, colour, sizeof(block.colour));
    std::memcpy(block.extra, extra, sizeof(block.extra));
    return SetPixelBlock(&block);
}

bool TexturedShader::Draw(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                          const Matrix& ortho, const Texture* texture0, const Texture* texture1,
                          const void* pixelBlock, const Float4* leading)
{
    if (!SetMatrices(world, view, ortho, leading)) return false;
    BindTextures(texture0, texture1);
    if (!SetPixelBlock(pixelBlock)) return false;
    RenderShader(context, indexCount);
    return true;
}

template <int N>
bool LampArrayShader<N>::Render(DeviceContext* context, int indexCount, const Matrix& world,
                                const Matrix& view, const Matrix& ortho, const Texture* texture0,
                                const Float4 a[N], uint32_t count, const Float4 b[N], const Float4 c[N],
                                const Float4 d[N], const Texture* texture1)
{
    // HeaderCount lets ReelShader replace the caller's count with 2, while Lamp and Flo pass it
    // through.
    const LampArrayBlock<N> block = FillLampArrays<N>(HeaderCount(count), a, b, c, d);
    return Draw(context, indexCount, world, view, ortho, texture0, texture1, &block);
}

// Render is defined in this file, so the two sizes in use are instantiated here for the derived
// shaders to link against.
template class LampArrayShader<32>;
template class LampArrayShader<16>;

const ShaderFiles& LampShader::Files() const
{
    return shader_files::kLamp;
}
const ShaderFiles& FloShader::Files() const
{
    return shader_files::kFlo;
}
const ShaderFiles& ReelShader::Files() const
{
    return shader_files::kReel;
}

const ShaderFiles& PrismShader::Files() const
{
    return shader_files::kPrism;
}

bool PrismShader::Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                         const Matrix& ortho, const Texture* texture0, const Texture* texture1,
                         const Float4 colourPair[2], const Float4 valuePair[2], uint32_t n, const float q[2])
{
    // Value-initialised, so the zero word is 0.
    PrismBlock block{};
    block.n = n;
    std::memcpy(block.q, q, sizeof(block.q));
    std::memcpy(block.colourPair, colourPair, sizeof(block.colourPair));
    std::memcpy(block.valuePair, valuePair, sizeof(block.valuePair));
    return Draw(context, indexCount, world, view, ortho, texture0, texture1, &block);
}

const ShaderFiles& DiscReelShader::Files() const
{
    return shader_files::kDiscReel;
}

bool DiscReelShader::Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                            const Matrix& ortho, const Texture* texture0, const float records[32][8],
                            uint32_t /*ignored*/, const Float4* /*a*/, const Float4* /*b*/,
                            const Float4* /*c*/, const Texture* texture1, const float q[2], float angle)
{
    DiscReelBlock block{};
    // The header count is fixed at 2, and the angle travels in the vertex block's leading float4
    // rather than the pixel block. For example, angle 0.5 yields {0.5, 0, 0, 0} ahead of the three
    // matrices.
    block.count = 2;
    std::memcpy(block.q, q, sizeof(block.q));
    std::memcpy(block.records, records, sizeof(block.records));
    const Float4 angleVector{angle, 0, 0, 0};
    return Draw(context, indexCount, world, view, ortho, texture0, texture1, &block, &angleVector);
}
