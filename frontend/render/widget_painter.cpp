/*
 * Draws the edit panel's pictures, buttons and text boxes through the editor's widget objects, on
 * the current frame's context. Button and TextBox first look up the control's object and return if
 * there is none; otherwise Drawable records in the control's noImage flag whether its image
 * loaded. A control that then fails to draw is passed to HideControl for that frame.
 */
#include "frontend/render/widget_painter.h"

#include "frontend/render/picture_drawing.h"

namespace {

constexpr float kWhite[4] = {1, 1, 1, 1};
constexpr float kGlyphHeight = 32;

}  // namespace

// The texture is sampled across uLeft to uRight horizontally and fully from 0 to 1 vertically,
// tinted white: uLeft 0.5 and uRight 1 draw only the right half of the image.
bool WidgetPainter::Picture(EditorBitmap picture, float x, float y, float width, float height, float uLeft,
                            float uRight, bool quadCounts)
{
    return DrawEditorPicture(frame_, widgets_.EditorBitmapOf(picture), x, y, width, height,
                             {uLeft, uRight, 0, 1}, kWhite, quadCounts);
}

bool WidgetPainter::Drawable(ControlState& control)
{
    // The flag is rewritten on every call, so it always holds the latest answer from Loaded.
    control.noImage = !widgets_.Loaded(control);
    return !control.noImage;
}

void WidgetPainter::Button(ControlState& control, float x, float y, float width, float height,
                           const float extra[4], uint8_t frame)
{
    MenuButton* button = widgets_.Button(control);
    // With no button object the method returns before Drawable, so noImage is left as it was.
    if (button == nullptr || !Drawable(control)) return;
    if (!button->RenderFrame(frame_.context, x, y, width, height, extra, frame)) HideControl(control);
}

void WidgetPainter::TextBox(ControlState& control, float x, float y, float width, float height, float textX,
                            float textY)
{
    MenuTextBox* box = widgets_.Field(control);
    if (box == nullptr || !Drawable(control)) return;
    // A text that could not be set is not shown with the last one in its place.
    const bool drawn = box->GetText()->SetText(control.text.c_str(), frame_.context, kWhite, x + textX,
                                               y + textY, TextBoxRoom(width, textX), kGlyphHeight, 0) &&
                       box->Render(frame_.context, x, y, width, height, kWhite);
    // The && means Render is not tried when SetText failed; either failure hides the control.
    if (!drawn) HideControl(control);
}
