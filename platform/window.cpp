/*
 * Owns the SDL window with its GL context, plus the process-wide SDL start and stop. Create makes
 * a hidden window. CreateGLContext then makes the context, loads the GL pointers and records
 * whether vsync took, and Show reveals the window. Destroy nulls both handles, so calling it again
 * (as the destructor does) frees nothing twice. PollEvent folds SDL events into the few kinds the
 * main loop acts on.
 */
#include "platform/window.h"

#include <SDL.h>

#include <cstdio>

#include "platform/gl.h"

namespace platform {

bool InitializeVideo()
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

void ShutdownVideo()
{
    SDL_Quit();
}

bool DesktopSize(int& width, int& height)
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    width = mode.w;
    height = mode.h;
    return true;
}

Window::~Window()
{
    Destroy();
}

bool Window::Create(const char* title, int width, int height, bool fullscreen)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    // The window stays hidden until Show() is called.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    // Desktop full screen keeps the desktop's display mode, so the window takes the desktop size
    // rather than width x height.
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_ == nullptr) {
        error_ = SDL_GetError();
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", error_.c_str());
        return false;
    }
    // Cleared on success, so Error() only describes a Create that failed.
    error_.clear();
    return true;
}

void Window::Destroy()
{
    // The context is deleted before the window it was created for.
    if (glContext_ != nullptr) SDL_GL_DeleteContext(glContext_);
    glContext_ = nullptr;
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

bool Window::CreateGLContext()
{
    if (window_ == nullptr) return false;
    glContext_ = SDL_GL_CreateContext(window_);
    if (glContext_ == nullptr) {
        std::fprintf(stderr, "SDL_GL_CreateContext: %s\n", SDL_GetError());
        return false;
    }
    // When loading fails, the context stays in glContext_ until Destroy, and vsync_ keeps its
    // earlier value.
    if (!LoadGLFunctions()) return false;
    // Not every driver allows a swap interval (Xvfb may refuse); the frame limiter covers for it.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    return true;
}

void Window::SwapBuffers()
{
    SDL_GL_SwapWindow(window_);
}

void Window::SwapBuffersAtOnce()
{
    // The swap interval is 0 for this one swap and back to 1 after it. When vsync was never
    // granted, the interval is left as it is.
    if (vsync_) SDL_GL_SetSwapInterval(0);
    SDL_GL_SwapWindow(window_);
    if (vsync_) SDL_GL_SetSwapInterval(1);
}

void Window::Show()
{
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

void Window::ShowCursor(bool show)
{
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void Window::Size(int& width, int& height) const
{
    SDL_GetWindowSize(window_, &width, &height);
}

void Window::DrawableSize(int& width, int& height) const
{
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

// Takes at most one event per call, so callers loop until None. Anything but quit, close and focus
// changes comes back as Other, and the loop keeps draining. Closing the window counts as Quit,
// like SDL_QUIT.
WindowEvent Window::PollEvent()
{
    SDL_Event event;
    if (SDL_PollEvent(&event) == 0) return WindowEvent::None;
    if (event.type == SDL_QUIT) return WindowEvent::Quit;
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                return WindowEvent::Quit;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                return WindowEvent::FocusLost;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                return WindowEvent::FocusGained;
            default:
                break;
        }
    }
    return WindowEvent::Other;
}

}  // namespace platform
