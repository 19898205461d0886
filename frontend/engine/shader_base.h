// The common part of the shader objects: one GLSL program, its two uniform blocks and its sampler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/engine/gl_handle.h"
#include "frontend/engine/matrix.h"
#include "frontend/engine/render_device.h"

class Texture;
namespace platform {
class Window;
}

struct Float4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// What distinguishes one shader object: its GLSL file pair, the byte sizes of its two uniform blocks (std140:
// "MatrixBuffer" in the vertex stage at binding 0, "PixelBuffer" in the pixel stage at binding 1) and how many
// textures it samples (uniforms "shaderTexture" on unit 0 and "shaderTexture2" on unit 1). The vertex block holds
// the three matrices (192 bytes), after a leading float4 where a shader has one.
struct ShaderFiles {
    const char* vertexFile;
    const char* pixelFile;
    size_t vertexBlockSize;
    size_t pixelBlockSize;
    int textureCount;
};

// The pixel block of the colour and texture shaders: one colour.
struct ColourBlock {
    float colour[4];
};
ColourBlock MakeColourBlock(const float colour[4]);

// One GLSL program with its uniform buffers and (when it samples textures) its sampler. Move-only: a move hands
// them over and leaves the source empty.
class ShaderBase {
public:
    ShaderBase() = default;
    virtual ~ShaderBase() = default;  // the owner calls Shutdown while the GL context exists
    ShaderBase(const ShaderBase&) = delete;
    ShaderBase& operator=(const ShaderBase&) = delete;
    ShaderBase(ShaderBase&&) noexcept = default;
    ShaderBase& operator=(ShaderBase&&) noexcept = default;  // releases the program and buffers held first

    // Sets the program, binds the sampler to units 0 and 1 and draws indexCount indices of the bound vertex input.
    void RenderShader(DeviceContext* context, int indexCount);
    void Shutdown();

    GLuint Program() const { return program_; }
    // How many times a uniform block was written (diagnostics and tests): a block equal to the one its buffer
    // holds is not written again.
    int BlockWrites() const { return blockWrites_; }

    // Writes a compiler or linker message to "shader-error.txt" (replacing it) and says so in a message box.
    static void OutputShaderErrorMessage(const std::string& message, platform::Window* window,
                                         const char* shaderFile);

protected:
    bool InitializeProgram(platform::Window* window, const ShaderFiles& files, bool withSampler,
                           uint8_t filterType, uint8_t filterModifier);
    // The vertex block: world, view and orthographic matrix, transposed, after an optional leading float4.
    bool SetMatrices(const Matrix& world, const Matrix& view, const Matrix& ortho,
                     const Float4* leading = nullptr);
    bool SetPixelBlock(const void* data);
    static void BindTextures(const Texture* texture0, const Texture* texture1);

private:
    bool CheckBlock(platform::Window* window, const char* file, const char* block, size_t expected,
                    GLuint binding);

    GlProgram program_;
    GlBuffer vertexBlock_;
    GlBuffer pixelBlock_;
    GlSampler sampler_;
    ResetOnMove<size_t> vertexBlockSize_;
    ResetOnMove<size_t> pixelBlockSize_;
    std::vector<uint8_t> vertexWritten_, pixelWritten_;  // what each block's buffer holds
    int blockWrites_ = 0;
};
