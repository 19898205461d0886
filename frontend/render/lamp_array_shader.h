// The machine shaders whose pixel block is a count and four arrays of N float4s: Lamp (32), Flo and Reel (16).
#pragma once

#include <cstdint>

#include "frontend/engine/textured_shader.h"

template <int N>
class LampArrayShader : public TexturedShader {
public:
    [[nodiscard]] bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                              const Matrix& ortho, const Texture* texture0, const Float4 a[N], uint32_t count,
                              const Float4 b[N], const Float4 c[N], const Float4 d[N],
                              const Texture* texture1);

protected:
    // The count the block's header carries.
    virtual uint32_t HeaderCount(uint32_t count) const { return count; }
};

class LampShader : public LampArrayShader<32> {
public:
    static const ShaderFiles kFiles;

protected:
    const ShaderFiles& Files() const override { return kFiles; }
};

class FloShader : public LampArrayShader<16> {
public:
    static const ShaderFiles kFiles;

protected:
    const ShaderFiles& Files() const override { return kFiles; }
};

// As the Flo shader; the count is ignored and the header always says 2.
class ReelShader : public LampArrayShader<16> {
public:
    static const ShaderFiles kFiles;

protected:
    const ShaderFiles& Files() const override { return kFiles; }
    uint32_t HeaderCount(uint32_t /*count*/) const override { return 2; }
};
