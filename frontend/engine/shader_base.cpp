/*
 * Builds and drives one GLSL program. InitializeProgram compiles both stage files, links them,
 * checks each uniform block's byte size and binds it to its fixed point, then creates the two
 * uniform buffers and, when asked, a sampler. Per draw, SetMatrices and SetPixelBlock fill the
 * buffers through WriteUniformBuffer, which skips the upload when the bytes equal what the buffer
 * last received. RenderShader then selects the program and draws. Shutdown releases everything and
 * empties the byte caches.
 */
#include "frontend/engine/shader_base.h"

#include <cstring>
#include <vector>

#include "core/files/safe_file.h"

#include "frontend/engine/sampler.h"
#include "frontend/engine/texture.h"
#include "frontend/settings/text_file.h"
#include "platform/message_box.h"

namespace {

// The info log of a shader (glGetShaderiv, glGetShaderInfoLog) or a program (glGetProgramiv, glGetProgramInfoLog).
template <class GetParameter, class GetInfoLog>
std::string InfoLog(GLuint object, GetParameter getParameter, GetInfoLog getInfoLog)
{
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) getInfoLog(object, length, nullptr, log.data());
    return log;
}

// Compiles one stage; 0 after reporting a missing file or a compile error.
GLuint CompileStage(platform::Window* window, const char* path, GLenum stage)
{
    std::string source;
    // When the file cannot be read, it is reported in a message box of its own and no shader
    // object is created.
    if (!ReadTextFile(path, source)) {
        platform::ShowMessageBox(window, "Missing Shader File", path);
        return 0;
    }
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        ShaderBase::OutputShaderErrorMessage(InfoLog(shader, glGetShaderiv, glGetShaderInfoLog), window,
                                             path);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint CreateUniformBuffer(size_t size)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_UNIFORM_BUFFER, buffer);
    // Storage is allocated empty at the block's byte size. The buffer is unbound again so no
    // GL_UNIFORM_BUFFER binding is left behind.
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    return buffer;
}

// Maps with discard and writes the whole block, unless the buffer already holds these bytes (`written` is what it
// holds, empty when unknown): a software renderer pays for every map, and most draws repeat the matrices and many
// repeat their colour. Binds the buffer either way; false when the map fails.
bool WriteUniformBuffer(GLuint buffer, GLuint binding, const void* data, size_t size,
                        std::vector<uint8_t>& written, int& writes)
{
    // An empty cache differs in size from any non-empty block, so the first write of a block after
    // creation or Shutdown maps the buffer.
    if (written.size() != size || std::memcmp(written.data(), data, size) != 0) {
        // The cache is cleared before mapping so that a failed map or unmap leaves it empty. The
        // next call then writes again instead of relying on bytes that never arrived.
        written.clear();
        glBindBuffer(GL_UNIFORM_BUFFER, buffer);
        void* mapped = glMapBufferRange(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(size),
                                        GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
        if (mapped == nullptr) return false;
        std::memcpy(mapped, data, size);
        if (glUnmapBuffer(GL_UNIFORM_BUFFER) != GL_TRUE) return false;
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        written.assign(bytes, bytes + size);
        ++writes;
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, binding, buffer);
    return true;
}

// CheckBlock ties MatrixBuffer to these binding points (0) and PixelBuffer to 1, and
// WriteUniformBuffer binds the buffers to the same points.
constexpr GLuint kVertexBinding = 0;
constexpr GLuint kPixelBinding = 1;

}  // namespace

ColourBlock MakeColourBlock(const float colour[4])
{
    ColourBlock block{};
    std::memcpy(block.colour, colour, sizeof(block.colour));
    return block;
}

void ShaderBase::OutputShaderErrorMessage(const std::string& message, platform::Window* window,
                                          const char* shaderFile)
{
    // Without the file the box itself carries the compiler's message.
    if (files::ReplaceFile("shader-error.txt", reinterpret_cast<const uint8_t*>(message.data()),
                           message.size()))
        platform::ShowMessageBox(window, shaderFile,
                                 "Error compiling shader.  Check shader-error.txt for message.");
    else
        platform::ShowMessageBox(window, shaderFile, ("Error compiling shader.\n" + message).c_str());
}

bool ShaderBase::InitializeProgram(platform::Window* window, const ShaderFiles& files, bool withSampler,
                                   uint8_t filterType, uint8_t filterModifier)
{
    // Releasing first lets the object be initialised again: the old program, buffers, sampler and
    // byte caches go.
    Shutdown();
    const GLuint vertexShader = CompileStage(window, files.vertexFile, GL_VERTEX_SHADER);
    if (vertexShader == 0) return false;
    const GLuint pixelShader = CompileStage(window, files.pixelFile, GL_FRAGMENT_SHADER);
    if (pixelShader == 0) {
        glDeleteShader(vertexShader);
        return false;
    }
    program_.Reset(glCreateProgram());
    glAttachShader(program_, vertexShader);
    glAttachShader(program_, pixelShader);
    glLinkProgram(program_);
    // Once linked, the program no longer needs its shader objects, so they are detached and
    // deleted on success and failure alike.
    glDetachShader(program_, vertexShader);
    glDetachShader(program_, pixelShader);
    glDeleteShader(vertexShader);
    glDeleteShader(pixelShader);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        OutputShaderErrorMessage(InfoLog(program_, glGetProgramiv, glGetProgramInfoLog), window,
                                 files.pixelFile);
        Shutdown();
        return false;
    }

    // CheckBlock also assigns the binding point, so the buffers bound in WriteUniformBuffer reach
    // the right block.
    if (!CheckBlock(window, files.vertexFile, "MatrixBuffer", files.vertexBlockSize, kVertexBinding) ||
        !CheckBlock(window, files.pixelFile, "PixelBuffer", files.pixelBlockSize, kPixelBinding)) {
        Shutdown();
        return false;
    }
    // glUniform1i sets the uniform of the program in use, hence the bind. A sampler uniform the
    // program lacks (location -1) is skipped. textureCount must not exceed the two names.
    glUseProgram(program_);
    const char* const samplerNames[] = {"shaderTexture", "shaderTexture2"};
    for (int unit = 0; unit < files.textureCount; ++unit) {
        const GLint location = glGetUniformLocation(program_, samplerNames[unit]);
        if (location >= 0) glUniform1i(location, unit);
    }
    glUseProgram(0);

    vertexBlockSize_ = files.vertexBlockSize;
    pixelBlockSize_ = files.pixelBlockSize;
    vertexBlock_.Reset(CreateUniformBuffer(vertexBlockSize_));
    pixelBlock_.Reset(CreateUniformBuffer(pixelBlockSize_));
    if (vertexBlock_ == 0 || pixelBlock_ == 0) return false;
    // Without a sampler, sampler_ stays 0 after Shutdown. RenderShader then binds 0, which leaves
    // each texture's own sampling parameters in force.
    if (withSampler) {
        sampler_.Reset(CreateSampler(filterType, filterModifier));
        if (sampler_ == 0) return false;
    }
    // Catches GL errors raised by any earlier call that was not checked on its own.
    return glGetError() == GL_NO_ERROR;
}

// The program's block must have exactly the byte size the drawing code writes.
bool ShaderBase::CheckBlock(platform::Window* window, const char* file, const char* block, size_t expected,
                            GLuint binding)
{
    const GLuint index = glGetUniformBlockIndex(program_, block);
    GLint size = -1;
    if (index != GL_INVALID_INDEX)
        glGetActiveUniformBlockiv(program_, index, GL_UNIFORM_BLOCK_DATA_SIZE, &size);
    // A block the program lacks leaves size at -1 and is reported as having -1 bytes. For example,
    // a font pixel block declared with 16 bytes fails against the expected 32.
    if (size != static_cast<GLint>(expected)) {
        OutputShaderErrorMessage(std::string("uniform block ") + block + " has " + std::to_string(size) +
                                     " bytes; the program writes " + std::to_string(expected) + "\n",
                                 window, file);
        return false;
    }
    glUniformBlockBinding(program_, index, binding);
    return true;
}

bool ShaderBase::SetMatrices(const Matrix& world, const Matrix& view, const Matrix& ortho,
                             const Float4* leading)
{
    // The zero-filled vector holds vertexBlockSize_ / 4 floats. That is 48 for three 16-float
    // matrices (192 bytes), or 52 with a leading float4 (208 bytes).
    std::vector<float> block(vertexBlockSize_ / sizeof(float));
    float* out = block.data();
    if (leading != nullptr) {
        std::memcpy(out, leading, sizeof(Float4));
        out += 4;
    }
    for (const Matrix* matrix : {&world, &view, &ortho}) {
        const Matrix transposed = MatrixTranspose(*matrix);
        std::memcpy(out, transposed.m, sizeof(transposed.m));
        out += 16;
    }
    return WriteUniformBuffer(vertexBlock_, kVertexBinding, block.data(), vertexBlockSize_, vertexWritten_,
                              blockWrites_);
}

bool ShaderBase::SetPixelBlock(const void* data)
{
    // data must hold pixelBlockSize_ bytes; that many are compared and copied.
    return WriteUniformBuffer(pixelBlock_, kPixelBinding, data, pixelBlockSize_, pixelWritten_, blockWrites_);
}

void ShaderBase::BindTextures(const Texture* texture0, const Texture* texture1)
{
    // A null texture binds 0 on its unit. Unit 0 is made active again at the end, so later texture
    // binds elsewhere land on unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture0 != nullptr ? texture0->Id() : 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture1 != nullptr ? texture1->Id() : 0);
    glActiveTexture(GL_TEXTURE0);
}

void ShaderBase::RenderShader(DeviceContext* context, int indexCount)
{
    glUseProgram(program_);
    glBindSampler(0, sampler_);
    glBindSampler(1, sampler_);
    context->DrawIndexed(indexCount);
}

void ShaderBase::Shutdown()
{
    // New buffers do not hold the old bytes, so emptying the caches forces the next block to be
    // written. blockWrites_ keeps counting across it.
    pixelBlock_.Reset();
    sampler_.Reset();
    vertexBlock_.Reset();
    program_.Reset();
    vertexWritten_.clear();
    pixelWritten_.clear();
}
