/*
 * TextureShader names its files through kFiles and draws with one texture tinted by a colour
 * block. SetShaderParameters sets the matrices, binds the texture to the first slot and writes the
 * colour. Render runs SetShaderParameters first and skips the draw when it fails.
 */
#include "frontend/engine/texture_shader.h"

const ShaderFiles TextureShader::kFiles{"../Components/texture.vs", "../Components/texture.ps", 192, 16, 1};

bool TextureShader::SetShaderParameters(const Matrix& world, const Matrix& view, const Matrix& ortho,
                                        const Texture* texture, const float colour[4])
{
    if (!SetMatrices(world, view, ortho)) return false;
    BindTextures(texture, nullptr);
    const ColourBlock block = MakeColourBlock(colour);
    return SetPixelBlock(&block);
}

bool TextureShader::Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                           const Matrix& ortho, const Texture* texture, const float colour[4])
{
    if (!SetShaderParameters(world, view, ortho, texture, colour)) return false;
    RenderShader(context, indexCount);
    return true;
}
