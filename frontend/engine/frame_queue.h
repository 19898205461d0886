// Bounding the presented frames the GL has still to draw.
#pragma once

#include "frontend/engine/gl_handle.h"

// A software renderer draws on threads of its own, and a swap that shows nothing (an off-screen window) or
// does not wait (a loading frame) leaves the frame's commands with it: frame after frame would pile up in the
// driver, with the memory each holds, until it flushed them in bulk. Every presented frame is handed to the
// renderer and fenced, and the next presentation waits for that fence: one frame is drawn while the program
// builds the next, never more.
class FrameQueue {
public:
    FrameQueue() = default;
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;
    // A move hands the pending fence over.
    FrameQueue(FrameQueue&&) noexcept = default;
    FrameQueue& operator=(FrameQueue&&) noexcept = default;

    // After a swap: hands the frame to the renderer and waits until the frame before it is drawn.
    void Presented();
    // Forgets the pending frame's fence; call while the GL context is still current.
    void Release();

private:
    GlFence pending_;
};
