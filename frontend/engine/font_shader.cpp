/*
 * Binds the font program's inputs for one text draw: the three matrices, the glyph texture and a
 * pixel block holding the colour and four extra floats. InitializeShader must have built the
 * program first.
 */
#include "frontend/engine/font_shader.h"

#include <cstring>

namespace {

struct FontBlock {
    float colour[4];
    float extra[4];
};
static_assert(sizeof(FontBlock) == 32);

}  // namespace

const ShaderFiles FontShader::kFiles{"../Components/font.vs", "../Components/font.ps", 192, 32, 1};

bool FontShader::InitializeShader(platform::Window* window, uint8_t filterType, uint8_t filterModifier)
{
    return InitializeProgram(window, kFiles, true, filterType, filterModifier);
}

bool FontShader::SetShaderParameters(const Matrix& world, const Matrix& view, const Matrix& ortho,
                                     const Texture* texture, const float colour[4], const float extra[4])
{
    // A failed matrix upload returns before the texture or the block is bound.
    if (!SetMatrices(world, view, ortho)) return false;
    BindTextures(texture, nullptr);
    // Zeroed first, then both arrays copied whole, so colour and extra must each point at four
    // floats.
    FontBlock block{};
    std::memcpy(block.colour, colour, sizeof(block.colour));
    std::memcpy(block.extra, extra, sizeof(block.extra));
    return SetPixelBlock(&block);
}
