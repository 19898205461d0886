/*
 * InitializeShader builds the program from the files the subclass names. Draw keeps a fixed order
 * (matrices, textures, pixel block, then the draw) and stops before drawing when the matrices or
 * the pixel block cannot be set.
 */
#include "frontend/engine/textured_shader.h"

bool TexturedShader::InitializeShader(platform::Window* window, uint8_t filterType, uint8_t filterModifier)
{
    return InitializeProgram(window, Files(), true, filterType, filterModifier);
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
