#include "frontend/engine/frame_queue.h"

#include <cstdint>

void FrameQueue::Presented()
{
    GLsync presented = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // A wait on a fence that is already reached flushes nothing: the frame is handed over here.
    glFlush();
    if (pending_ != nullptr) {
        // A long wait at a time, for as long as the renderer works; a failed wait (a lost context) gives up.
        constexpr uint64_t kWaitNanoseconds = 1'000'000'000;
        GLenum waited = GL_TIMEOUT_EXPIRED;
        while (waited == GL_TIMEOUT_EXPIRED) waited = glClientWaitSync(pending_, 0, kWaitNanoseconds);
    }
    pending_.Reset(presented);
}

void FrameQueue::Release()
{
    pending_.Reset();
}
