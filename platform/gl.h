// OpenGL 3.3 core functions, loaded at run time.
#pragma once

// OpenGL 3.3 core, loaded at run time through SDL_GL_GetProcAddress (no link against libGL). Code uses the
// plain gl names; each is a pointer filled by LoadGLFunctions() once a context is current.
#include <GL/glcorearb.h>

// The one list of loaded functions, as (pointer type, GL name) pairs expanded by each X-macro use.
// gl.cpp expands it once to define the pointers and once to load them. There #name, the stringized
// second field, is the symbol looked up through SDL_GL_GetProcAddress, so that field must be the
// exact GL function name. Adding a function takes an entry here and a matching #define below.
// Without the #define, code that calls the plain name does not reach the loaded pointer.
#define ZELKO_GL_FUNCTIONS(X)                                      \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                     \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                       \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                           \
    X(PFNGLBINDBUFFERBASEPROC, glBindBufferBase)                   \
    X(PFNGLBINDSAMPLERPROC, glBindSampler)                         \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                         \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                 \
    X(PFNGLBLENDEQUATIONSEPARATEPROC, glBlendEquationSeparate)     \
    X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)             \
    X(PFNGLBUFFERDATAPROC, glBufferData)                           \
    X(PFNGLCLEARPROC, glClear)                                     \
    X(PFNGLCLEARCOLORPROC, glClearColor)                           \
    X(PFNGLCLEARDEPTHPROC, glClearDepth)                           \
    X(PFNGLCLIENTWAITSYNCPROC, glClientWaitSync)                   \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                     \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                     \
    X(PFNGLCREATESHADERPROC, glCreateShader)                       \
    X(PFNGLCULLFACEPROC, glCullFace)                               \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                     \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                     \
    X(PFNGLDELETESAMPLERSPROC, glDeleteSamplers)                   \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                       \
    X(PFNGLDELETESYNCPROC, glDeleteSync)                           \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                   \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)           \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                             \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                             \
    X(PFNGLDETACHSHADERPROC, glDetachShader)                       \
    X(PFNGLDISABLEPROC, glDisable)                                 \
    X(PFNGLDRAWELEMENTSPROC, glDrawElements)                       \
    X(PFNGLENABLEPROC, glEnable)                                   \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray) \
    X(PFNGLFENCESYNCPROC, glFenceSync)                             \
    X(PFNGLFINISHPROC, glFinish)                                   \
    X(PFNGLFLUSHPROC, glFlush)                                     \
    X(PFNGLFRONTFACEPROC, glFrontFace)                             \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                           \
    X(PFNGLGENSAMPLERSPROC, glGenSamplers)                         \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                         \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                 \
    X(PFNGLGETACTIVEUNIFORMBLOCKIVPROC, glGetActiveUniformBlockiv) \
    X(PFNGLGETERRORPROC, glGetError)                               \
    X(PFNGLGETFLOATVPROC, glGetFloatv)                             \
    X(PFNGLGETINTEGERVPROC, glGetIntegerv)                         \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)             \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                       \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)               \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                         \
    X(PFNGLGETSTRINGPROC, glGetString)                             \
    X(PFNGLGETSTRINGIPROC, glGetStringi)                           \
    X(PFNGLGETTEXLEVELPARAMETERIVPROC, glGetTexLevelParameteriv)   \
    X(PFNGLGETUNIFORMBLOCKINDEXPROC, glGetUniformBlockIndex)       \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)           \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                         \
    X(PFNGLMAPBUFFERRANGEPROC, glMapBufferRange)                   \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                         \
    X(PFNGLREADPIXELSPROC, glReadPixels)                           \
    X(PFNGLSAMPLERPARAMETERFPROC, glSamplerParameterf)             \
    X(PFNGLSAMPLERPARAMETERIPROC, glSamplerParameteri)             \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                       \
    X(PFNGLSTENCILFUNCPROC, glStencilFunc)                         \
    X(PFNGLSTENCILMASKPROC, glStencilMask)                         \
    X(PFNGLSTENCILOPSEPARATEPROC, glStencilOpSeparate)             \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                           \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                     \
    X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                     \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                             \
    X(PFNGLUNIFORMBLOCKBINDINGPROC, glUniformBlockBinding)         \
    X(PFNGLUNMAPBUFFERPROC, glUnmapBuffer)                         \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                           \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)         \
    X(PFNGLVIEWPORTPROC, glViewport)

// Pointers live under prefixed names so that they never clash with symbols of a loaded GL library.
#define ZELKO_GL_DECLARE(type, name) extern type zelko_##name;
// extern declarations, so every file that includes this header shares the single set of pointers
// defined in gl.cpp. The #defines that follow rename each plain gl call to its pointer at
// preprocessing time. Any such call therefore needs a current context and a successful
// LoadGLFunctions before it runs.
ZELKO_GL_FUNCTIONS(ZELKO_GL_DECLARE)
#undef ZELKO_GL_DECLARE

#define glActiveTexture           zelko_glActiveTexture
#define glAttachShader            zelko_glAttachShader
#define glBindBuffer              zelko_glBindBuffer
#define glBindBufferBase          zelko_glBindBufferBase
#define glBindSampler             zelko_glBindSampler
#define glBindTexture             zelko_glBindTexture
#define glBindVertexArray         zelko_glBindVertexArray
#define glBlendEquationSeparate   zelko_glBlendEquationSeparate
#define glBlendFuncSeparate       zelko_glBlendFuncSeparate
#define glBufferData              zelko_glBufferData
#define glClear                   zelko_glClear
#define glClearColor              zelko_glClearColor
#define glClearDepth              zelko_glClearDepth
#define glClientWaitSync          zelko_glClientWaitSync
#define glCompileShader           zelko_glCompileShader
#define glCreateProgram           zelko_glCreateProgram
#define glCreateShader            zelko_glCreateShader
#define glCullFace                zelko_glCullFace
#define glDeleteBuffers           zelko_glDeleteBuffers
#define glDeleteProgram           zelko_glDeleteProgram
#define glDeleteSamplers          zelko_glDeleteSamplers
#define glDeleteShader            zelko_glDeleteShader
#define glDeleteSync              zelko_glDeleteSync
#define glDeleteTextures          zelko_glDeleteTextures
#define glDeleteVertexArrays      zelko_glDeleteVertexArrays
#define glDepthFunc               zelko_glDepthFunc
#define glDepthMask               zelko_glDepthMask
#define glDetachShader            zelko_glDetachShader
#define glDisable                 zelko_glDisable
#define glDrawElements            zelko_glDrawElements
#define glEnable                  zelko_glEnable
#define glEnableVertexAttribArray zelko_glEnableVertexAttribArray
#define glFenceSync               zelko_glFenceSync
#define glFinish                  zelko_glFinish
#define glFlush                   zelko_glFlush
#define glFrontFace               zelko_glFrontFace
#define glGenBuffers              zelko_glGenBuffers
#define glGenSamplers             zelko_glGenSamplers
#define glGenTextures             zelko_glGenTextures
#define glGenVertexArrays         zelko_glGenVertexArrays
#define glGetActiveUniformBlockiv zelko_glGetActiveUniformBlockiv
#define glGetError                zelko_glGetError
#define glGetFloatv               zelko_glGetFloatv
#define glGetIntegerv             zelko_glGetIntegerv
#define glGetProgramInfoLog       zelko_glGetProgramInfoLog
#define glGetProgramiv            zelko_glGetProgramiv
#define glGetShaderInfoLog        zelko_glGetShaderInfoLog
#define glGetShaderiv             zelko_glGetShaderiv
#define glGetString               zelko_glGetString
#define glGetStringi              zelko_glGetStringi
#define glGetTexLevelParameteriv  zelko_glGetTexLevelParameteriv
#define glGetUniformBlockIndex    zelko_glGetUniformBlockIndex
#define glGetUniformLocation      zelko_glGetUniformLocation
#define glLinkProgram             zelko_glLinkProgram
#define glMapBufferRange          zelko_glMapBufferRange
#define glPixelStorei             zelko_glPixelStorei
#define glReadPixels              zelko_glReadPixels
#define glSamplerParameterf       zelko_glSamplerParameterf
#define glSamplerParameteri       zelko_glSamplerParameteri
#define glShaderSource            zelko_glShaderSource
#define glStencilFunc             zelko_glStencilFunc
#define glStencilMask             zelko_glStencilMask
#define glStencilOpSeparate       zelko_glStencilOpSeparate
#define glTexImage2D              zelko_glTexImage2D
#define glTexParameteri           zelko_glTexParameteri
#define glTexSubImage2D           zelko_glTexSubImage2D
#define glUniform1i               zelko_glUniform1i
#define glUniformBlockBinding     zelko_glUniformBlockBinding
#define glUnmapBuffer             zelko_glUnmapBuffer
#define glUseProgram              zelko_glUseProgram
#define glVertexAttribPointer     zelko_glVertexAttribPointer
#define glViewport                zelko_glViewport

// Anisotropic filtering (core in 4.6, an extension before): same values in both.
#ifndef GL_TEXTURE_MAX_ANISOTROPY
#define GL_TEXTURE_MAX_ANISOTROPY     0x84FE
#define GL_MAX_TEXTURE_MAX_ANISOTROPY 0x84FF
#endif

namespace platform {

// Fills every pointer from the current context; false (and a line on standard error) when one is missing.
bool LoadGLFunctions();

// True when the current context offers the named extension.
bool HasGLExtension(const char* name);

}  // namespace platform
