#include "frontend/render/widget_painter.h"

#include "frontend/engine/texture_shader.h"

namespace {

constexpr float kWhite[4] = {1, 1, 1, 1};
constexpr int kTextWidthLimit = 2500;
constexpr float kGlyphHeight = 32;

}  // namespace

bool WidgetPainter::Picture(EditorBitmap picture, float x, float y, float width, float height, float uLeft,
                            float uRight, bool quadCounts)
{
    Bitmap& bitmap = widgets_.EditorBitmapOf(picture);
    if (bitmap.GetTexture() == nullptr) return true;
    const bool placed = bitmap.Render(frame_.context, x, y, uLeft, uRight, 0, 1, width, height, 0, 0);
    if (!placed && quadCounts) return false;
    return frame_.screen.textureShader->Render(frame_.context, bitmap.GetIndexCount(), frame_.world,
                                               frame_.view, frame_.ortho, bitmap.GetTexture(), kWhite);
}

bool WidgetPainter::Drawable(ControlState& control)
{
    control.noImage = !widgets_.Loaded(control);
    return !control.noImage;
}

void WidgetPainter::Button(ControlState& control, float x, float y, float width, float height,
                           const float extra[4], uint8_t frame)
{
    MenuButton* button = widgets_.Button(control);
    if (button == nullptr || !Drawable(control)) return;
    button->RenderFrame(frame_.context, x, y, width, height, extra, frame);
}

void WidgetPainter::TextBox(ControlState& control, float x, float y, float width, float height, float textX,
                            float textY)
{
    MenuTextBox* box = widgets_.Field(control);
    if (box == nullptr || !Drawable(control)) return;
    box->GetText()->SetText(control.text.c_str(), frame_.context, kWhite, x + textX, y + textY,
                            kTextWidthLimit, kGlyphHeight, 0);
    box->Render(frame_.context, x, y, width, height, kWhite);
}
