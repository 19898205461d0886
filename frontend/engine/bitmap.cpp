/*
 * Builds and uploads the vertices of one textured quad and holds the texture it draws with. Call
 * Initialize, or SetSizes, InitializeBuffers and LoadTexture in that order, before drawing. Each
 * Render rebuilds the vertices only when its arguments differ from the last successful upload,
 * then binds the buffers for the shader that draws next. Textures come from the shared cache, so
 * Shutdown and Reload only drop this bitmap's own reference.
 */
#include "frontend/engine/bitmap.h"

#include <cmath>

#include "frontend/engine/texture_cache.h"

void BuildQuadVertices(const QuadArgs& a, float screenWidth, float screenHeight, TexturedVertex out[6])
{
    // Window pixels move into the centred, y-up space: x loses half the screen width and y is
    // flipped about the screen's middle. For example, on an 800x600 screen the point (0, 0)
    // becomes the top-left corner (-400, 300).
    if (a.rotate == 0) {
        const float left = a.x - screenWidth / 2;
        const float right = left + a.width;
        const float top = screenHeight / 2 - a.y;
        const float bottom = top - a.height;
        out[0] = {left, top, 0, a.uLeft, a.vTop};
        out[1] = {right, bottom, 0, a.uRight, a.vBottom};
        out[2] = {left, bottom, 0, a.uLeft, a.vBottom};
        out[3] = {left, top, 0, a.uLeft, a.vTop};
        out[4] = {right, top, 0, a.uRight, a.vTop};
        out[5] = {right, bottom, 0, a.uRight, a.vBottom};
        return;
    }
    // Converts degrees to radians (pi / 180).
    const float r = a.angle * 0.017453292f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    const float hw = a.width / 2;
    const float hh = a.height / 2;
    // The centre of the rectangle in the centred space; every corner is an offset from this point.
    const float cx = a.x - screenWidth / 2 + hw;
    const float cy = screenHeight / 2 - a.y - hh;
    // Offset (dx, dy) turned clockwise: (dx c + dy s, -dx s + dy c).
    auto corner = [&](float dx, float dy, float u, float v) {
        return TexturedVertex{cx + dx * c + dy * s, cy - dx * s + dy * c, 0, u, v};
    };
    const TexturedVertex topLeft = corner(-hw, hh, a.uLeft, a.vTop);
    const TexturedVertex topRight = corner(hw, hh, a.uRight, a.vTop);
    const TexturedVertex bottomLeft = corner(-hw, -hh, a.uLeft, a.vBottom);
    const TexturedVertex bottomRight = corner(hw, -hh, a.uRight, a.vBottom);
    // The triangles are top-left, top-right, bottom-right and bottom-left, bottom-right, top-left.
    // They turn clockwise in y-up space, the same way as the unrotated pair.
    out[0] = topLeft;
    out[1] = topRight;
    out[2] = bottomRight;
    out[3] = bottomLeft;
    out[4] = bottomRight;
    out[5] = topLeft;
}

bool Bitmap::Initialize(float screenWidth, float screenHeight, const char* file, float width, float height)
{
    // The sizes are set first so that last_ and uploaded_ are reset. If the buffers fail, the
    // short-circuit skips loading the texture.
    SetSizes(screenWidth, screenHeight, width, height);
    return InitializeBuffers() && LoadTexture(file);
}

void Bitmap::SetSizes(float screenWidth, float screenHeight, float width, float height)
{
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    imageWidth_ = width;
    imageHeight_ = height;
    last_ = QuadArgs{};
    last_.x = last_.y = -1;
    // Width() and Height() report the image size even before the first draw; uploaded_ being false
    // forces that first upload.
    last_.width = width;
    last_.height = height;
    uploaded_ = false;
}

bool Bitmap::InitializeBuffers()
{
    return buffers_.Create(6, true);
}

bool Bitmap::LoadTexture(const char* file)
{
    texture_ = SharedTextures().Acquire(file);
    return texture_ != nullptr;
}

bool Bitmap::Reload(float screenWidth, float screenHeight, const char* file, float width, float height)
{
    // Buffers are made only when none exist, so a Reload after Shutdown, or without Initialize,
    // still works.
    if (buffers_.IndexCount() == 0 && !InitializeBuffers()) return false;
    std::shared_ptr<const Texture> texture = SharedTextures().Reload(file);
    // The function returns here before texture_ or the sizes change, so a failed load keeps the
    // old picture.
    if (texture == nullptr) return false;
    texture_ = std::move(texture);
    // SetSizes clears uploaded_, so the next draw uploads the vertices again even when its
    // arguments are the same.
    SetSizes(screenWidth, screenHeight, width, height);
    return true;
}

bool Bitmap::UpdateBuffers(float x, float y, float uLeft, float uRight, float vTop, float vBottom,
                           float width, float height, uint8_t rotate, float angleDegrees)
{
    const QuadArgs args{x, y, uLeft, uRight, vTop, vBottom, width, height, rotate, angleDegrees};
    // Equality compares every field, floats included, exactly, so any change of position, texture
    // rectangle, size or angle causes a new upload.
    if (uploaded_ && args == last_) return true;
    TexturedVertex vertices[6];
    BuildQuadVertices(args, screenWidth_, screenHeight_, vertices);
    // Remember the arguments only once they are on the card: a failed upload is retried by the next draw.
    uploaded_ = false;
    if (!buffers_.Upload(vertices, sizeof(vertices))) return false;
    last_ = args;
    uploaded_ = true;
    ++uploads_;
    return true;
}

void Bitmap::RenderBuffers(DeviceContext* context)
{
    buffers_.Bind(context, Topology::TriangleList);
}

bool Bitmap::Render(DeviceContext* context, float x, float y, float uLeft, float uRight, float vTop,
                    float vBottom, float width, float height, uint8_t rotate, float angleDegrees)
{
    // When the upload fails nothing is bound, and the caller gets false before any shader draws.
    if (!UpdateBuffers(x, y, uLeft, uRight, vTop, vBottom, width, height, rotate, angleDegrees)) return false;
    RenderBuffers(context);
    return true;
}

void Bitmap::Shutdown()
{
    // Drops this bitmap's share of the texture. GetTexture then returns null, so DrawBitmap skips
    // the bitmap.
    texture_.reset();
    buffers_.Release();
    uploaded_ = false;
}
