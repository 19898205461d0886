// The render device: GL pipeline states, back buffer, presentation and the world and orthographic matrices.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/engine/device_context.h"
#include "frontend/engine/frame_queue.h"
#include "frontend/engine/matrix.h"
#include "platform/gl.h"
#include "platform/timer.h"

namespace platform {
class Window;
}

// The GL context's fixed pipeline states, the back buffer of SCREENSIZE (stretched to the window when the
// window is larger) and the world and orthographic matrices every draw uses.
class RenderDevice {
public:
    bool Initialize(int width, int height, bool vsync, platform::Window* window, bool fullscreen,
                    float screenDepth, float screenNear);
    void Shutdown();

    DeviceContext* GetDeviceContext() { return &context_; }
    void GetWorldMatrix(Matrix& world) const { world = world_; }
    void GetOrthoMatrix(Matrix& ortho) const { ortho = ortho_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void TurnZBufferOn();
    void TurnZBufferOff();
    void TurnOnAlphaBlending();
    void TurnOffAlphaBlending();

    // Frame begin: clear colour and depth. Frame end: present, then hold the frame rate.
    void BeginScene(float red, float green, float blue, float alpha);
    void EndScene();
    // Presents the frame at once, without waiting for vertical blank or holding the frame rate (loading
    // frames). Either way at most one presented frame is left undrawn.
    void PresentAtOnce();

    // Reads the back buffer as top-down rows of RGBA bytes (width x height x 4), before EndScene.
    void ReadBackBuffer(uint8_t* rgba) const;
    // Saves the next presented frame as a PNG file (test runs).
    void RequestScreenshot(const std::string& path) { screenshotPath_ = path; }

private:
    void SetBlending(bool on);
    void SaveScreenshot();

    platform::Window* window_ = nullptr;
    DeviceContext context_;
    platform::FrameLimiter limiter_;
    Matrix world_ = MatrixIdentity();
    Matrix ortho_ = MatrixIdentity();
    int width_ = 0;
    int height_ = 0;
    bool initialized_ = false;
    std::string screenshotPath_;
    FrameQueue frames_;
};
