#include "frontend/engine/render_device.h"

#include <FreeImage.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/files/safe_file.h"
#include "platform/window.h"

namespace {

// Encodes the picture in memory and writes it through a temporary file that replaces the target once complete.
bool SavePng(FIBITMAP* image, const std::string& path)
{
    FIMEMORY* memory = FreeImage_OpenMemory();
    if (memory == nullptr) return false;
    BYTE* data = nullptr;
    DWORD size = 0;
    const bool saved = FreeImage_SaveToMemory(FIF_PNG, image, memory, PNG_DEFAULT) &&
                       FreeImage_AcquireMemory(memory, &data, &size) && files::ReplaceFile(path, data, size);
    FreeImage_CloseMemory(memory);
    return saved;
}

}  // namespace

bool RenderDevice::Initialize(int width, int height, bool /*vsync: always on*/, platform::Window* window,
                              bool /*fullscreen*/, float screenDepth, float screenNear)
{
    window_ = window;
    width_ = width;
    height_ = height;
    if (window_ == nullptr || !window_->CreateGLContext()) return false;
    initialized_ = true;

    // Depth on: test less, writes on. Stencil always passes; depth failures count up on front faces and down on
    // back faces, reference 1.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_INCR, GL_KEEP);
    glStencilOpSeparate(GL_BACK, GL_KEEP, GL_DECR, GL_KEEP);

    // Solid fill, no culling, clockwise front faces.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    // Source alpha over the target for colour; alpha written as the source's.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ZERO);
    glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    glDisable(GL_BLEND);

    world_ = MatrixIdentity();
    ortho_ =
        MatrixOrthographicLH(static_cast<float>(width), static_cast<float>(height), screenNear, screenDepth);
    return glGetError() == GL_NO_ERROR;
}

void RenderDevice::Shutdown()
{
    if (initialized_) frames_.Release();
    initialized_ = false;
    window_ = nullptr;
}

void RenderDevice::TurnZBufferOn()
{
    glEnable(GL_DEPTH_TEST);
}

void RenderDevice::TurnZBufferOff()
{
    glDisable(GL_DEPTH_TEST);
}

void RenderDevice::SetBlending(bool on)
{
    if (on)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}

void RenderDevice::TurnOnAlphaBlending()
{
    SetBlending(true);
}

void RenderDevice::TurnOffAlphaBlending()
{
    SetBlending(false);
}

void RenderDevice::BeginScene(float red, float green, float blue, float alpha)
{
    // The back buffer's picture fills the whole window; its pixels are SCREENSIZE units (the orthographic matrix).
    int drawableWidth = width_;
    int drawableHeight = height_;
    window_->DrawableSize(drawableWidth, drawableHeight);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(red, green, blue, alpha);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderDevice::EndScene()
{
    if (!screenshotPath_.empty()) SaveScreenshot();
    window_->SwapBuffers();
    frames_.Presented();
    limiter_.Wait();
}

void RenderDevice::PresentAtOnce()
{
    window_->SwapBuffersAtOnce();
    frames_.Presented();
}

void RenderDevice::ReadBackBuffer(uint8_t* rgba) const
{
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * height_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int row = 0; row < height_; ++row)
        std::memcpy(rgba + row * rowBytes, bottomUp.data() + (height_ - 1 - row) * rowBytes, rowBytes);
}

void RenderDevice::SaveScreenshot()
{
    std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
    ReadBackBuffer(rgba.data());
    FIBITMAP* image = FreeImage_Allocate(width_, height_, 32);
    if (image != nullptr) {
        for (int y = 0; y < height_; ++y) {
            BYTE* row = FreeImage_GetScanLine(image, height_ - 1 - y);  // FreeImage rows run bottom-up
            const uint8_t* source = rgba.data() + static_cast<size_t>(y) * width_ * 4;
            for (int x = 0; x < width_; ++x) {
                row[x * 4 + FI_RGBA_RED] = source[x * 4 + 0];
                row[x * 4 + FI_RGBA_GREEN] = source[x * 4 + 1];
                row[x * 4 + FI_RGBA_BLUE] = source[x * 4 + 2];
                row[x * 4 + FI_RGBA_ALPHA] =
                    255;  // the window shows the colour; the target's alpha is not seen
            }
        }
        if (!SavePng(image, screenshotPath_))
            std::fprintf(stderr, "Could not save %s\n", screenshotPath_.c_str());
        FreeImage_Unload(image);
    }
    screenshotPath_.clear();
}
