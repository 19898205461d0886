// The window with its GL context, and the video part of SDL.
#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// What the main loop needs to know about one window event.
enum class WindowEvent { None, Other, Quit, FocusLost, FocusGained };

// Starts and stops the video, timer and event parts of SDL (once per process run).
bool InitializeVideo();
void ShutdownVideo();

// Size of the primary display in pixels; false when it cannot be read.
bool DesktopSize(int& width, int& height);

// The program's one window with its OpenGL 3.3 core context (depth 24, stencil 8, double buffered).
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A centred window whose drawable area is width x height, or a desktop-sized full-screen window. False
    // when the window system refuses it; Error() then says why.
    bool Create(const char* title, int width, int height, bool fullscreen);
    const std::string& Error() const { return error_; }
    void Destroy();

    // Creates the GL context, makes it current, loads the GL functions and asks for a swap interval of 1.
    bool CreateGLContext();
    void SwapBuffers();
    // Presents without waiting for the display's vertical blank, whatever the swap interval.
    void SwapBuffersAtOnce();
    bool VsyncEnabled() const { return vsync_; }

    void Show();
    static void ShowCursor(bool show);

    // Size in window (client) coordinates, as mouse positions are given, and in drawable pixels.
    void Size(int& width, int& height) const;
    void DrawableSize(int& width, int& height) const;

    // Takes one pending event from the queue; WindowEvent::None when the queue is empty.
    WindowEvent PollEvent();

    SDL_Window* Handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    bool vsync_ = false;
    std::string error_;
};

}  // namespace platform
