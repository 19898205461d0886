// The prism shader: a prism lamp from two images, a colour pair and a value pair.
#pragma once

#include <cstdint>

#include "frontend/engine/textured_shader.h"

class PrismShader : public TexturedShader {
public:
    static const ShaderFiles kFiles;

    [[nodiscard]] bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                              const Matrix& ortho, const Texture* texture0, const Texture* texture1,
                              const Float4 colourPair[2], const Float4 valuePair[2], uint32_t n,
                              const float q[2]);

protected:
    const ShaderFiles& Files() const override { return kFiles; }
};
