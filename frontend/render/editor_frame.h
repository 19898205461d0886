// What the editor's draws share in one frame: the engine pointers, the colour shader and the frame's matrices.
#pragma once

#include "frontend/engine/matrix.h"
#include "frontend/engine/screen_context.h"

class ColorShader;
class DeviceContext;

struct EditorFrame {
    ScreenContext screen;  // render device, camera, texture and font shaders
    ColorShader* color = nullptr;
    DeviceContext* context = nullptr;
    Matrix world, view, ortho;  // fetched once when the frame is made
};

// The frame of `screen` and `color`, with the device context and the matrices as they stand now.
EditorFrame MakeEditorFrame(const ScreenContext& screen, ColorShader& color);
