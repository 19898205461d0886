/*
 * Defines one null GL function pointer for each entry of ZELKO_GL_FUNCTIONS, fills them from the
 * current context through SDL, and lets callers look up extensions through those filled pointers.
 * HasGLExtension calls glGetIntegerv and glGetStringi, so it needs LoadGLFunctions to have run
 * first.
 */
#include "platform/gl.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#define ZELKO_GL_DEFINE(type, name) type zelko_##name = nullptr;
ZELKO_GL_FUNCTIONS(ZELKO_GL_DEFINE)
#undef ZELKO_GL_DEFINE

namespace platform {

bool LoadGLFunctions()
{
    bool complete = true;
#define ZELKO_GL_LOAD(type, name)                                        \
    zelko_##name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name)); \
    if (zelko_##name == nullptr) {                                       \
        std::fprintf(stderr, "OpenGL function %s is missing\n", #name);  \
        complete = false;                                                \
    }
    // The loader goes through the whole list even after a miss, so standard error names every
    // missing function, not only the first.
    ZELKO_GL_FUNCTIONS(ZELKO_GL_LOAD)
#undef ZELKO_GL_LOAD
    return complete;
}

bool HasGLExtension(const char* name)
{
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const char* extension =
            reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (extension != nullptr && std::strcmp(extension, name) == 0) return true;
    }
    return false;
}

}  // namespace platform
