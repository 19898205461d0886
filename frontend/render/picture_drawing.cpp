/*
 * Draws the editor's textured pictures and line outlines. Each is a geometry update followed by a
 * shader draw with the frame's world, view and ortho matrices.
 */
#include "frontend/render/picture_drawing.h"

#include "frontend/engine/color_shader.h"
#include "frontend/engine/texture_shader.h"

bool DrawEditorPicture(EditorFrame& frame, Bitmap& bitmap, float x, float y, float w, float h,
                       const UvRect& uv, const float colour[4], bool quadCounts)
{
    // No texture means the picture never loaded, so nothing is drawn and the caller goes on.
    if (bitmap.GetTexture() == nullptr) return true;
    const bool placed =
        bitmap.Render(frame.context, x, y, uv.uLeft, uv.uRight, uv.vTop, uv.vBottom, w, h, 0, 0);
    // With quadCounts false, a failed update is ignored and the shader draw still runs.
    if (!placed && quadCounts) return false;
    return frame.screen.textureShader->Render(frame.context, bitmap.GetIndexCount(), frame.world, frame.view,
                                              frame.ortho, bitmap.GetTexture(), colour);
}

bool DrawEditorOutline(EditorFrame& frame, LineObject& outline, float x, float y, float w, float h,
                       const float colour[4])
{
    // The && skips the shader draw when the outline's update fails.
    return outline.Render(frame.context, x, y, w, h) &&
           frame.color->Render(frame.context, outline.GetIndexCount(), frame.world, frame.view, frame.ortho,
                               colour);
}
