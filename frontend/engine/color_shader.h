// The colour shader: untextured lines and quads in one flat colour.
#pragma once

#include "frontend/engine/shader_base.h"

// Flat colour from the pixel block only (no vertex colour is read). Draws the vertex input its caller has bound.
class ColorShader : public ShaderBase {
public:
    static const ShaderFiles kFiles;

    bool InitializeShader(platform::Window* window);
    bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                const Matrix& ortho, const float colour[4]);
};
