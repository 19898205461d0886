// The GL objects a drawable or a shader holds, each with one owner, and the values the owner keeps about them.
#pragma once

#include <utility>

#include "platform/gl.h"

// A GL name (or fence) held by one owner. Copies are refused; a move hands it over and leaves none behind, and
// a move onto a held one deletes that first. There is no deleting destructor: the owner deletes its objects while
// the GL context exists (its Release or Shutdown), and deleting twice deletes once.
template <class Handle, void (*Delete)(Handle)>
class GlHandle {
public:
    GlHandle() = default;
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    GlHandle(GlHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
    GlHandle& operator=(GlHandle&& other) noexcept
    {
        if (this != &other) Reset(std::exchange(other.handle_, Handle{}));
        return *this;
    }

    // Deletes the one held, if any, and holds `handle` instead.
    void Reset(Handle handle = Handle{})
    {
        if (handle_ != Handle{}) Delete(handle_);
        handle_ = handle;
    }
    // Deletes the one held and gives the place a glGen* call fills.
    Handle* Receive()
    {
        Reset();
        return &handle_;
    }
    operator Handle() const { return handle_; }

private:
    Handle handle_{};
};

namespace gl_delete {
inline void Buffer(GLuint name)
{
    glDeleteBuffers(1, &name);
}
inline void Texture(GLuint name)
{
    glDeleteTextures(1, &name);
}
inline void VertexArray(GLuint name)
{
    glDeleteVertexArrays(1, &name);
}
inline void Program(GLuint name)
{
    glDeleteProgram(name);
}
inline void Sampler(GLuint name)
{
    glDeleteSamplers(1, &name);
}
inline void Fence(GLsync fence)
{
    glDeleteSync(fence);
}
}  // namespace gl_delete

using GlBuffer = GlHandle<GLuint, gl_delete::Buffer>;
using GlTexture = GlHandle<GLuint, gl_delete::Texture>;
using GlVertexArray = GlHandle<GLuint, gl_delete::VertexArray>;
using GlProgram = GlHandle<GLuint, gl_delete::Program>;
using GlSampler = GlHandle<GLuint, gl_delete::Sampler>;
using GlFence = GlHandle<GLsync, gl_delete::Fence>;

// What an owner knows of its GL objects (a count, a size, whether its vertices are uploaded): a move hands it
// over with them and resets the source.
template <class T>
class ResetOnMove {
public:
    ResetOnMove() = default;
    ResetOnMove(T value) : value_(value) {}
    ResetOnMove(const ResetOnMove&) = delete;
    ResetOnMove& operator=(const ResetOnMove&) = delete;
    ResetOnMove(ResetOnMove&& other) noexcept : value_(std::exchange(other.value_, T{})) {}
    ResetOnMove& operator=(ResetOnMove&& other) noexcept
    {
        value_ = std::exchange(other.value_, T{});
        return *this;
    }
    ResetOnMove& operator=(T value)
    {
        value_ = value;
        return *this;
    }
    operator T() const { return value_; }

private:
    T value_{};
};
