/*
 * Turns layout rectangles into screen quads and draws textured pictures on them. RenderQuad places
 * and binds a bitmap's quad; DrawTinted then draws that bitmap's index count through the texture
 * shader with a colour, so the quad must be rendered before the tinted draw. CellLayers binds a
 * cell's quad once and reuses it for every later layer.
 */
#include "frontend/render/frame_drawing.h"

#include "frontend/render/shader_set.h"

QuadArgs LayoutQuad(const ViewTransform& view, float x, float y, float w, float h, const TextureWindow& uv,
                    uint8_t rotate, float angle)
{
    return {view.ToScreenX(x),    view.ToScreenY(y),    uv.uLeft, uv.uRight, uv.vTop, uv.vBottom,
            view.ToScreenSize(w), view.ToScreenSize(h), rotate,   angle};
}

bool RenderQuad(MachineFrame& frame, Bitmap& bitmap, const QuadArgs& q)
{
    return bitmap.Render(frame.context, q.x, q.y, q.uLeft, q.uRight, q.vTop, q.vBottom, q.width, q.height,
                         q.rotate, q.angle);
}

namespace {

bool DrawTinted(MachineFrame& frame, const Bitmap& picture, const float colour[4])
{
    return frame.shaders->texture.Render(frame.context, picture.GetIndexCount(), frame.world, frame.view,
                                         frame.ortho, picture.GetTexture(), colour);
}

}  // namespace

bool DrawPicture(MachineFrame& frame, Bitmap& picture, const QuadArgs& quad, const float colour[4])
{
    if (picture.GetTexture() == nullptr) return true;
    return RenderQuad(frame, picture, quad) && DrawTinted(frame, picture, colour);
}

bool CellLayers::Layer(Bitmap& picture, const float colour[4])
{
    if (picture.GetTexture() == nullptr) return true;
    // Later layers reuse the quad bound by the first picture that had a texture; a skipped picture
    // binds nothing.
    if (!bound_) {
        if (!RenderQuad(frame_, picture, quad_)) return false;
        bound_ = true;
    }
    return DrawTinted(frame_, picture, colour);
}
