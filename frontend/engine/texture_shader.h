// The texture shader: every bitmap of the menus and the game screen, tinted by one colour.
#pragma once

#include "frontend/engine/textured_shader.h"

class TextureShader : public TexturedShader {
public:
    static const ShaderFiles kFiles;

    bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                const Matrix& ortho, const Texture* texture, const float colour[4]);
    bool SetShaderParameters(const Matrix& world, const Matrix& view, const Matrix& ortho,
                             const Texture* texture, const float colour[4]);

protected:
    const ShaderFiles& Files() const override { return kFiles; }
};
