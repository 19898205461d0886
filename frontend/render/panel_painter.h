// What the edit panel's drawing asks of the screen: its pictures, buttons and text boxes, each placed where it is
// drawn, so that the panel logic hit-tests a control where the last frame showed it.
#pragma once

#include <cstdint>

#include "frontend/controls/control_state.h"
#include "frontend/editor/editor_control_table.h"

// Every control row is this high.
constexpr float kPanelRowHeight = 24;

class PanelPainter {
public:
    virtual ~PanelPainter() = default;

    // The texture rectangle u uLeft..uRight, v 0..1 of an editor picture, untinted. False when the draw
    // failed: the shader draw always counts, the quad update only where `quadCounts`. A picture that failed to
    // load draws nothing and succeeds.
    [[nodiscard]] virtual bool Picture(EditorBitmap picture, float x, float y, float width, float height,
                                       float uLeft, float uRight, bool quadCounts) = 0;
    // The button or tick box bound to `control`, image column `frame`, label tinted `extra`; it moves the
    // control's rectangle there. A failure is not reported: the control is missing from the frame, and hidden
    // (HideControl) until it is drawn again.
    virtual void Button(ControlState& control, float x, float y, float width, float height,
                        const float extra[4], uint8_t frame) = 0;
    // The text box bound to `control` showing the control's text in white from (textX, textY); it moves the
    // control's rectangle there. Its failures are taken as the button's.
    virtual void TextBox(ControlState& control, float x, float y, float width, float height, float textX,
                         float textY) = 0;
};

// A control that is not drawn this frame: a negative size, which no mouse position lies inside.
void HideControl(ControlState& control);

// How wide a text box's text may be drawn: from where it starts to two pixels short of the box's right edge,
// clear of its border. A longer text is drawn narrower so that it ends there (Font::BuildVertexArray).
int TextBoxRoom(float boxWidth, float textX);
