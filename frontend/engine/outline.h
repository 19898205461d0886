#pragma once

#include "frontend/engine/mouse_state.h"
#include "frontend/engine/render_device.h"
#include "frontend/engine/vertex_buffers.h"

class Input;

// Line vertices in the centred, y-up space: a cross centred on (x, y), or a rectangle outline whose top-left
// corner is (x, y).
void BuildCrosshairVertices(float x, float y, float width, float height, float screenWidth,
                            float screenHeight, PositionVertex out[4]);
void BuildOutlineVertices(float x, float y, float width, float height, float screenWidth, float screenHeight,
                          PositionVertex out[8]);

// The shared record of the line objects. The owner fills the screen size, an initial size and the input,
// then calls InitializeBuffers. Drawn with ColorShader and GetIndexCount.
class LineObject {
public:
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
    bool uploaded_ = false;
};

class Crosshair : public LineObject {
public:
    bool InitializeBuffers() { return CreateBuffers(4); }

protected:
    int BuildVertices(PositionVertex* out) const override;
};

class OutlineFrame : public LineObject {
public:
    bool InitializeBuffers() { return CreateBuffers(8); }
    bool UpdateMouseState();  // always true
    uint8_t GetMouseState() const { return hit.state; }

protected:
    int BuildVertices(PositionVertex* out) const override;
};
