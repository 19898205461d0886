#pragma once

#include <cstdint>

#include "frontend/engine/shader_base.h"

// The eight shader objects. Each draws the vertex input its caller has bound, with the world, view and
// orthographic matrices given (the caller's matrices are never changed).

// Flat colour from the pixel block only (no vertex colour is read).
class ColorShader : public ShaderBase {
public:
    bool InitializeShader(platform::Window* window);
    bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                const Matrix& ortho, const float colour[4]);
};

// The family of shaders that sample textures through one sampler.
class TexturedShader : public ShaderBase {
public:
    bool InitializeShader(platform::Window* window, uint8_t filterType, uint8_t filterModifier);
    void ShutdownShader() { Shutdown(); }

protected:
    virtual const ShaderFiles& Files() const = 0;
    // Sets the matrices (after the leading float4, when given), binds the textures, writes the pixel block and
    // draws; false when a block cannot be written.
    bool Draw(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
              const Matrix& ortho, const Texture* texture0, const Texture* texture1, const void* pixelBlock,
              const Float4* leading = nullptr);
};

class TextureShader : public TexturedShader {
public:
    bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                const Matrix& ortho, const Texture* texture, const float colour[4]);
    bool SetShaderParameters(const Matrix& world, const Matrix& view, const Matrix& ortho,
                             const Texture* texture, const float colour[4]);

protected:
    const ShaderFiles& Files() const override;
};

class FontShader : public ShaderBase {
public:
    bool InitializeShader(platform::Window* window, uint8_t filterType, uint8_t filterModifier);
    bool SetShaderParameters(const Matrix& world, const Matrix& view, const Matrix& ortho,
                             const Texture* texture, const float colour[4], const float extra[4]);
};

// The shaders whose pixel block is a count and four arrays of N float4s: Lamp (32), Flo and Reel (16).
template <int N>
class LampArrayShader : public TexturedShader {
public:
    bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                const Matrix& ortho, const Texture* texture0, const Float4 a[N], uint32_t count,
                const Float4 b[N], const Float4 c[N], const Float4 d[N], const Texture* texture1);

protected:
    // The count the block's header carries.
    virtual uint32_t HeaderCount(uint32_t count) const { return count; }
};

class LampShader : public LampArrayShader<32> {
protected:
    const ShaderFiles& Files() const override;
};

class FloShader : public LampArrayShader<16> {
protected:
    const ShaderFiles& Files() const override;
};

// As the Flo shader; the count is ignored and the header always says 2.
class ReelShader : public LampArrayShader<16> {
protected:
    const ShaderFiles& Files() const override;
    uint32_t HeaderCount(uint32_t /*count*/) const override { return 2; }
};

class PrismShader : public TexturedShader {
public:
    bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                const Matrix& ortho, const Texture* texture0, const Texture* texture1,
                const Float4 colourPair[2], const Float4 valuePair[2], uint32_t n, const float q[2]);

protected:
    const ShaderFiles& Files() const override;
};

// The arrays a, b, c and the ignored value are accepted and do not reach the shader.
class DiscReelShader : public TexturedShader {
public:
    bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
                const Matrix& ortho, const Texture* texture0, const float records[32][8], uint32_t ignored,
                const Float4 a[16], const Float4 b[16], const Float4 c[16], const Texture* texture1,
                const float q[2], float angle);

protected:
    const ShaderFiles& Files() const override;
};

// The file pairs and block sizes of all eight, for the shader objects and their tests.
namespace shader_files {
extern const ShaderFiles kColor, kTexture, kFont, kLamp, kFlo, kPrism, kReel, kDiscReel;
}
