#pragma once

#include <cstdint>

#include "frontend/engine/shader_base.h"

// The eight shader objects. Each draws the vertex input its caller has bound, with the world, view and
// orthographic matrices given (the caller's matrices are never changed).

// Flat colour from the pixel block only (no vertex colour is read).
class ColorShader : public ShaderBase {
 public:
  bool InitializeShader(platform::Window* window);
  bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view, const Matrix& ortho,
              const float colour[4]);
};

// The family of shaders that sample textures through one sampler.
class TexturedShader : public ShaderBase {
 public:
  bool InitializeShader(platform::Window* window, uint8_t filterType, uint8_t filterModifier);
  void ShutdownShader() { Shutdown(); }

 protected:
  virtual const ShaderFiles& Files() const = 0;
};

class TextureShader : public TexturedShader {
 public:
  bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view, const Matrix& ortho,
              const Texture* texture, const float colour[4]);
  bool SetShaderParameters(const Matrix& world, const Matrix& view, const Matrix& ortho, const Texture* texture,
                           const float colour[4]);

 protected:
  const ShaderFiles& Files() const override;
};

class FontShader : public ShaderBase {
 public:
  bool InitializeShader(platform::Window* window, uint8_t filterType, uint8_t filterModifier);
  bool SetShaderParameters(const Matrix& world, const Matrix& view, const Matrix& ortho, const Texture* texture,
                           const float colour[4], const float extra[4]);
};

class LampShader : public TexturedShader {
 public:
  bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view, const Matrix& ortho,
              const Texture* texture0, const Float4 a[32], uint32_t count, const Float4 b[32], const Float4 c[32],
              const Float4 d[32], const Texture* texture1);

 protected:
  const ShaderFiles& Files() const override;
};

class FloShader : public TexturedShader {
 public:
  bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view, const Matrix& ortho,
              const Texture* texture0, const Float4 a[16], uint32_t count, const Float4 b[16], const Float4 c[16],
              const Float4 d[16], const Texture* texture1);

 protected:
  const ShaderFiles& Files() const override;
};

// As the Flo shader; the count is ignored and the header always says 2.
class ReelShader : public TexturedShader {
 public:
  bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view, const Matrix& ortho,
              const Texture* texture0, const Float4 a[16], uint32_t count, const Float4 b[16], const Float4 c[16],
              const Float4 d[16], const Texture* texture1);

 protected:
  const ShaderFiles& Files() const override;
};

class PrismShader : public TexturedShader {
 public:
  bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view, const Matrix& ortho,
              const Texture* texture0, const Texture* texture1, const Float4 colourPair[2],
              const Float4 valuePair[2], uint32_t n, const float q[2]);

 protected:
  const ShaderFiles& Files() const override;
};

// The arrays a, b, c and the ignored value are accepted and do not reach the shader.
class DiscReelShader : public TexturedShader {
 public:
  bool Render(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view, const Matrix& ortho,
              const Texture* texture0, const float records[32][8], uint32_t ignored, const Float4 a[16],
              const Float4 b[16], const Float4 c[16], const Texture* texture1, const float q[2], float angle);

 protected:
  const ShaderFiles& Files() const override;
};

// The file pairs and block sizes of all eight, for the shader objects and their tests.
namespace shader_files {
extern const ShaderFiles kColor, kTexture, kFont, kLamp, kFlo, kPrism, kReel, kDiscReel;
}
