/*
 * Collects the world, view and orthographic matrices from a screen context and hands a bitmap or a
 * text to the matching shader. DrawBitmap first uploads and binds the bitmap's quad, then the
 * texture shader draws whatever is bound.
 */
#include "frontend/engine/context_drawing.h"

#include "frontend/engine/camera.h"
#include "frontend/engine/render_device.h"
#include "frontend/engine/font_shader.h"
#include "frontend/engine/texture_shader.h"

bool DrawBitmap(const ScreenContext& context, DeviceContext* deviceContext, Bitmap& bitmap, float x, float y,
                float width, float height, float uLeft, float uRight, float vTop, float vBottom)
{
    // A bitmap without a texture counts as drawn (true), so a missing picture does not fail the
    // frame.
    if (bitmap.GetTexture() == nullptr) return true;
    // Render binds the quad, and the shader below draws whatever is bound, so this call must come
    // first.
    if (!bitmap.Render(deviceContext, x, y, uLeft, uRight, vTop, vBottom, width, height, 0, 0.0f))
        return false;
    Matrix world, view, ortho;
    context.renderDevice->GetWorldMatrix(world);
    context.camera->GetViewMatrix(view);
    context.renderDevice->GetOrthoMatrix(ortho);
    const float white[4] = {1, 1, 1, 1};
    return context.textureShader->Render(deviceContext, bitmap.GetIndexCount(), world, view, ortho,
                                         bitmap.GetTexture(), white);
}

bool DrawText(const ScreenContext& context, DeviceContext* deviceContext, Text& text, const float extra[4])
{
    Matrix world, ortho;
    context.renderDevice->GetWorldMatrix(world);
    context.renderDevice->GetOrthoMatrix(ortho);
    // No view matrix is passed, because the text's Render takes only the world and orthographic
    // matrices.
    return text.Render(deviceContext, context.fontShader, world, ortho, extra);
}
