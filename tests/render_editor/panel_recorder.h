// A painter that records what the edit panel draws and places controls as the GL one does.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frontend/render/panel_painter.h"

struct PanelDraw {
    enum Kind { Picture, Button, TextBox } kind;
    const ControlState* control;  // null for a picture
    EditorBitmap picture;
    float x, y, w, h;
    float uLeft, uRight;  // pictures
    bool quadCounts;      // pictures
    int frame;            // buttons
    // A button's four floats. A text box records {1, 1, 1, 1}.
    std::array<float, 4> extra;
    std::string text;  // text boxes
    float textX, textY;
};

class PanelRecorder : public PanelPainter {
public:
    bool Picture(EditorBitmap picture, float x, float y, float w, float h, float uLeft, float uRight,
                 bool quadCounts) override
    {
        draws.push_back(
            {PanelDraw::Picture, nullptr, picture, x, y, w, h, uLeft, uRight, quadCounts, 0, {}, "", 0, 0});
        // Only the picture named by `failing` fails. The default Count matches no real picture.
        return picture != failing;
    }
    void Button(ControlState& control, float x, float y, float w, float h, const float extra[4],
                uint8_t frame) override
    {
        // The control is placed before it is recorded, so its hit box is the rectangle it was
        // drawn in.
        Place(control, x, y, w, h);
        draws.push_back({PanelDraw::Button,
                         &control,
                         EditorBitmap::Count,
                         x,
                         y,
                         w,
                         h,
                         0,
                         0,
                         false,
                         frame,
                         {extra[0], extra[1], extra[2], extra[3]},
                         "",
                         0,
                         0});
    }
    void TextBox(ControlState& control, float x, float y, float w, float h, float textX, float textY) override
    {
        Place(control, x, y, w, h);
        // The text is copied at draw time, so later typing in the box does not change this record.
        draws.push_back({PanelDraw::TextBox,
                         &control,
                         EditorBitmap::Count,
                         x,
                         y,
                         w,
                         h,
                         0,
                         0,
                         false,
                         0,
                         {1, 1, 1, 1},
                         control.text.c_str(),
                         textX,
                         textY});
    }

    // The draw of `control` this frame, if any.
    std::optional<PanelDraw> Of(const ControlState& control) const
    {
        // Returns the control's first draw this frame.
        for (const PanelDraw& draw : draws)
            if (draw.control == &control) return draw;
        return std::nullopt;
    }
    std::optional<PanelDraw> Of(EditorBitmap picture) const
    {
        for (const PanelDraw& draw : draws)
            if (draw.kind == PanelDraw::Picture && draw.picture == picture) return draw;
        return std::nullopt;
    }

    std::vector<PanelDraw> draws;
    EditorBitmap failing = EditorBitmap::Count;  // this picture's draw fails

private:
    static void Place(ControlState& control, float x, float y, float w, float h)
    {
        control.x = x;
        control.y = y;
        control.w = w;
        control.h = h;
    }
};
