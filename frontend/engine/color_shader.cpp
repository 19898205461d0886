/*
 * Draws in one flat colour through the colour vertex and pixel programs, setting the matrices and
 * the colour block before each draw.
 */
#include "frontend/engine/color_shader.h"

const ShaderFiles ColorShader::kFiles{"../Components/color.vs", "../Components/color.ps", 192, 16, 0};

bool ColorShader::InitializeShader(platform::Window* window)
{
    return InitializeProgram(window, kFiles, false, 0, 0);
}

bool ColorShader::Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                         const Matrix& ortho, const float colour[4])
{
    const ColourBlock block = MakeColourBlock(colour);
    // Both the matrices and the colour block must be set before drawing; if either fails, nothing
    // is drawn and the result is false.
    if (!SetMatrices(world, view, ortho) || !SetPixelBlock(&block)) return false;
    RenderShader(context, indexCount);
    return true;
}
