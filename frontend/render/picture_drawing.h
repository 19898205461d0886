// The editor's pictures and outlines drawn with a frame's matrices.
#pragma once

#include "frontend/engine/bitmap.h"
#include "frontend/engine/line_object.h"
#include "frontend/render/editor_frame.h"

// A texture rectangle: u from the left, v from the top of the picture.
struct UvRect {
    float uLeft = 0, uRight = 1, vTop = 0, vBottom = 1;
};
inline constexpr UvRect kWholePicture{};

// Draws texture rectangle `uv` of the bitmap's picture at (x, y), w x h window pixels, through the texture shader
// tinted `colour`. A bitmap without a picture draws nothing and succeeds. False when the shader draw fails, or the
// quad's update where `quadCounts`.
[[nodiscard]] bool DrawEditorPicture(EditorFrame& frame, Bitmap& bitmap, float x, float y, float w, float h,
                                     const UvRect& uv, const float colour[4], bool quadCounts = true);

// Draws the outline at (x, y), w x h, through the colour shader in `colour`; false when either fails.
[[nodiscard]] bool DrawEditorOutline(EditorFrame& frame, LineObject& outline, float x, float y, float w,
                                     float h, const float colour[4]);
