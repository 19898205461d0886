// The base of the shaders that sample textures through one sampler: the menus' texture shader and the machine's.
#pragma once

#include <cstdint>

#include "frontend/engine/shader_base.h"

// A shader object whose files its class names; each draws the vertex input its caller has bound, with the world,
// view and orthographic matrices given (the caller's matrices are never changed).
class TexturedShader : public ShaderBase {
public:
    bool InitializeShader(platform::Window* window, uint8_t filterType, uint8_t filterModifier);

protected:
    virtual const ShaderFiles& Files() const = 0;
    // Sets the matrices (after the leading float4, when given), binds the textures, writes the pixel block and
    // draws; false when a block cannot be written.
    bool Draw(DeviceContext* context, int indexCount, const Matrix& world, const Matrix& view,
              const Matrix& ortho, const Texture* texture0, const Texture* texture1, const void* pixelBlock,
              const Float4* leading = nullptr);
};
