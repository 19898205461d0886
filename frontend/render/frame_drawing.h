// What every machine step draws with: a layout rectangle as a quad on screen, and a textured layer on it.
#pragma once

#include "frontend/engine/bitmap.h"
#include "frontend/engine/shader_base.h"
#include "frontend/game/layout_records.h"
#include "frontend/render/lamp_geometry.h"
#include "frontend/render/machine_renderer.h"

constexpr TextureWindow kWholeImage{0, 1, 0, 1};
constexpr float kByte = 1.0f / 255;  // colour bytes and levels are used as byte / 255

// A colour passed to a shader.
struct Tint {
    float c[4];
};

// A record's colour scaled by a level byte: the backs and glasses of digits and displays.
template <class Record>
Tint LevelTint(const Record& r, uint8_t level)
{
    const float l = level * kByte;
    return {{r.red * kByte * l, r.green * kByte * l, r.blue * kByte * l, 1.0f}};
}

// A lamp's four shader colour values as the lamp-family shaders take them: [3], [0], [1], [2].
inline Float4 ShaderColour(const float c[4])
{
    return {c[3], c[0], c[1], c[2]};
}

// A record's colour scaled by its brightness: lit lamps, display segments and dots.
template <class Record>
Tint BrightTint(const Record& r)
{
    const float b = r.brightness;
    return {{r.red * b * kByte, r.green * b * kByte, r.blue * b * kByte, 1.0f}};
}

// The layout rectangle on screen through the view transform, with the given part of the image.
QuadArgs LayoutQuad(const ViewTransform& view, float x, float y, float w, float h,
                    const TextureWindow& uv = kWholeImage, uint8_t rotate = 0, float angle = 0);

// Places the bitmap's quad and binds it for the next draw.
[[nodiscard]] bool RenderQuad(MachineFrame& frame, Bitmap& bitmap, const QuadArgs& quad);

// Draws a picture on its quad through the texture shader, tinted. A bitmap without a texture (its file failed
// to load) is skipped: nothing is drawn and the result is true.
[[nodiscard]] bool DrawPicture(MachineFrame& frame, Bitmap& picture, const QuadArgs& quad,
                               const float colour[4]);

// A digit's cell: a back, then layers on the same quad. The cell's quad is bound by its first drawn picture
// (normally the back); a picture without a texture is skipped.
class CellLayers {
public:
    CellLayers(MachineFrame& frame, const QuadArgs& quad) : frame_(frame), quad_(quad) {}
    [[nodiscard]] bool Layer(Bitmap& picture, const float colour[4]);

private:
    MachineFrame& frame_;
    QuadArgs quad_;
    bool bound_ = false;
};
