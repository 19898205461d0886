// The edit panel's painter over the editor's GL objects: the panel's pictures, and the buttons and text boxes
// bound to the editor's control states.
#pragma once

#include "frontend/render/editor_frame.h"
#include "frontend/render/editor_widgets.h"
#include "frontend/render/panel_painter.h"

// A control whose object was not made or whose image failed to load is marked so and not drawn: it keeps the
// rectangle of a control not drawn and is never hit. One that fails to draw in a frame is missing from that
// frame, and takes no press there either.
class WidgetPainter : public PanelPainter {
public:
    WidgetPainter(EditorFrame& frame, EditorWidgets& widgets) : frame_(frame), widgets_(widgets) {}

    [[nodiscard]] bool Picture(EditorBitmap picture, float x, float y, float width, float height, float uLeft,
                               float uRight, bool quadCounts) override;
    void Button(ControlState& control, float x, float y, float width, float height, const float extra[4],
                uint8_t frame) override;
    void TextBox(ControlState& control, float x, float y, float width, float height, float textX,
                 float textY) override;

private:
    // Marks a control whose image did not load, which is then not drawn.
    bool Drawable(ControlState& control);

    EditorFrame& frame_;
    EditorWidgets& widgets_;
};
