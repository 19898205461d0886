// The base of the line objects (crosshair, outline frame): a line list drawn with the colour shader.
#pragma once

#include "frontend/controls/mouse_state.h"
#include "frontend/engine/render_device.h"
#include "frontend/engine/vertex_buffers.h"

class Input;

// The shared record of the line objects. The owner fills the screen size, an initial size and the input,
// then calls InitializeBuffers. Drawn with ColorShader and GetIndexCount.
class LineObject {
public:
    LineObject() = default;
    virtual ~LineObject() = default;
    // Move-only: a move hands the buffers over and leaves the source without them.
    LineObject(const LineObject&) = delete;
    LineObject& operator=(const LineObject&) = delete;
    LineObject(LineObject&&) noexcept = default;
    LineObject& operator=(LineObject&&) noexcept = default;

    bool Render(DeviceContext* context, float x, float y, float width, float height);
    int GetIndexCount() const { return buffers_.IndexCount(); }
    void Shutdown() { buffers_.Release(); }

    float screenWidth = 0, screenHeight = 0;
    float x = 0, y = 0;
    float width = 0, height = 0;
    Input* input = nullptr;
    MouseHit hit;

protected:
    bool CreateBuffers(int vertexCount) { return buffers_.Create(vertexCount, false); }
    virtual int BuildVertices(PositionVertex* out) const = 0;  // returns the vertex count

private:
    bool UpdateBuffers(float newX, float newY, float newWidth, float newHeight);

    VertexBuffers buffers_;
    ResetOnMove<bool> uploaded_ = false;
};
