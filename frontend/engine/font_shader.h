// The font shader: text lines drawn from a bitmap font in one colour.
#pragma once

#include <cstdint>

#include "frontend/engine/shader_base.h"

class FontShader : public ShaderBase {
public:
    static const ShaderFiles kFiles;

    bool InitializeShader(platform::Window* window, uint8_t filterType, uint8_t filterModifier);
    bool SetShaderParameters(const Matrix& world, const Matrix& view, const Matrix& ortho,
                             const Texture* texture, const float colour[4], const float extra[4]);
};
