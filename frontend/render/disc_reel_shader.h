// The disc reel shader: a reel drawn as a turning disc from its symbol records.
#pragma once

#include <cstdint>

#include "frontend/engine/textured_shader.h"

// The arrays a, b, c and the ignored value are accepted and do not reach the shader.
class DiscReelShader : public TexturedShader {
public:
    static const ShaderFiles kFiles;

    [[nodiscard]] bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                              const Matrix& ortho, const Texture* texture0, const float records[32][8],
                              uint32_t ignored, const Float4 a[16], const Float4 b[16], const Float4 c[16],
                              const Texture* texture1, const float q[2], float angle);

protected:
    const ShaderFiles& Files() const override { return kFiles; }
};
