/*
 * Gathers one frame's shared drawing state: it copies the screen context, keeps the colour
 * shader's address, and reads the device context and the world, view and ortho matrices once.
 */
#include "frontend/render/editor_frame.h"

#include "frontend/engine/camera.h"
#include "frontend/engine/render_device.h"

EditorFrame MakeEditorFrame(const ScreenContext& screen, ColorShader& color)
{
    EditorFrame frame;
    frame.screen = screen;
    frame.color = &color;
    frame.context = screen.renderDevice->GetDeviceContext();
    screen.renderDevice->GetWorldMatrix(frame.world);
    screen.camera->GetViewMatrix(frame.view);
    screen.renderDevice->GetOrthoMatrix(frame.ortho);
    return frame;
}
