// The bitmap: a textured rectangle placed in window pixels.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/engine/render_device.h"
#include "frontend/engine/texture.h"
#include "frontend/engine/vertex_buffers.h"

// The arguments of one quad draw. Positions are window pixels, origin top-left, y down.
struct QuadArgs {
    float x = 0, y = 0;
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    float width = 0, height = 0;
    uint8_t rotate = 0;
    float angle = 0;  // degrees, clockwise on screen
    bool operator==(const QuadArgs&) const = default;
};

// The six vertices of a quad in the centred, y-up space of the orthographic matrix: two triangles, or with
// rotation the corners turned clockwise about the rectangle's centre.
void BuildQuadVertices(const QuadArgs& args, float screenWidth, float screenHeight, TexturedVertex out[6]);

// A textured rectangle placed in window pixels with a texture rectangle per draw. Its vertices are uploaded
// only when an argument differs from the last successful upload. Move-only: a move hands the buffers and the
// texture over and leaves the source without them.
class Bitmap {
public:
    Bitmap() = default;
    ~Bitmap() = default;  // the owner calls Shutdown
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;  // lets go of the buffers and texture held first

    bool Initialize(float screenWidth, float screenHeight, const char* file, float width, float height);
    // For owners that load the texture themselves: the screen and image sizes, then the buffers.
    void SetSizes(float screenWidth, float screenHeight, float width, float height);
    bool InitializeBuffers();
    bool LoadTexture(const char* file);
    // Made again from a file rewritten or chosen while the bitmap is in use, read afresh, at the picture's new
    // size. When the file cannot be loaded the bitmap keeps the picture and size it had (false); otherwise its
    // old texture is let go (freed unless another bitmap still shows it).
    bool Reload(float screenWidth, float screenHeight, const char* file, float width, float height);

    bool Render(DeviceContext* context, float x, float y, float uLeft, float uRight, float vTop,
                float vBottom, float width, float height, uint8_t rotate, float angleDegrees);
    bool UpdateBuffers(float x, float y, float uLeft, float uRight, float vTop, float vBottom, float width,
                       float height, uint8_t rotate, float angleDegrees);
    void RenderBuffers(DeviceContext* context);

    int GetIndexCount() const { return 6; }
    const Texture* GetTexture() const { return texture_.get(); }
    float ImageWidth() const { return imageWidth_; }
    float ImageHeight() const { return imageHeight_; }
    float Width() const { return last_.width; }
    float Height() const { return last_.height; }
    // How many times the vertices were uploaded (diagnostics and tests).
    int UploadCount() const { return uploads_; }

    void Shutdown();

private:
    float imageWidth_ = 0, imageHeight_ = 0;
    float screenWidth_ = 0, screenHeight_ = 0;
    VertexBuffers buffers_;
    std::shared_ptr<const Texture> texture_;  // shared with every user of the same file
    QuadArgs last_;
    ResetOnMove<bool> uploaded_ = false;
    int uploads_ = 0;
};
