// The editor's controls: push buttons with their labels, side buttons, tick boxes, DIP switches, text box
// backgrounds and the kind buttons, each a sheet of five mouse-state rows of 24-pixel cells. They are drawn
// without blending on the panel's face (and the pop-up windows', of the same colour), so every cell is
// painted on that colour first: its rounded corners and margins show the face, not black.
#include "editor_art.h"
#include "painters.h"
#include "shapes.h"
#include "sprite_sheet.h"

namespace artgen {

namespace {

// Text boxes: dark wells; the focused one (selected) wears the accent.
const std::array<StateStyle, stateCount> textBoxStates{{
    {rgb(0x0d1117), rgb(0x3a4658), {}, 0},  // idle
    {rgb(0x111a26), rgb(0x5aa9ff), {}, 0},  // hover
    {rgb(0x0a1522), rgb(0x9fd0ff), {}, 0},  // pressed
    {rgb(0x14263b), rgb(0xf2c14e), {}, 0},  // selected: the field being typed into
    {rgb(0x0b0d10), rgb(0x20252d), {}, 0},  // disabled
}};

// The kinds of each tab 0 to 4 as the kind buttons name them; "-" where a tab has no such kind.
const char* const kindLabels[5][5] = {
    {"Lamp", "Always", "Flo tube", "Prism", "Coin"}, {"Digit", "Segment", "-", "-", "-"},
    {"Band", "Type 1", "Disc", "Type 3", "-"},       {"-", "-", "Dot", "Alpha", "-"},
    {"Tube", "Hopper", "-", "Mech", "Meter"},
};

constexpr int labelSize = 12;

Canvas framesOnPanelFace(int cellWidth, int cellHeight, int columns,
                         const std::array<StateStyle, stateCount>& styles, const FramePainter& paintFrame)
{
    return makeFrameSheet(cellWidth, cellHeight, columns, styles,
                          [&](Canvas& cell, const StateStyle& style, int column) {
                              cell.fill(palette::panel);
                              paintFrame(cell, style, column);
                          });
}

Canvas onPanelFace(int cellWidth, int cellHeight, const std::array<StateStyle, stateCount>& styles,
                   const StatePainter& paintState)
{
    return framesOnPanelFace(cellWidth, cellHeight, 1, styles,
                             [&](Canvas& cell, const StateStyle& style, int) { paintState(cell, style); });
}

}  // namespace

Canvas labelledButton(const Typeface& bold, int cellWidth, int cellHeight, const char* label)
{
    return onPanelFace(cellWidth, cellHeight, buttonStates, [&](Canvas& cell, const StateStyle& style) {
        paintSmallFrame(cell, style);
        const float shift = style.pressOffset / 2.0f;
        drawFittedLabel(cell, bold, label, 0, shift, float(cellWidth), cellHeight + shift, style.label,
                        labelSize);
    });
}

Canvas sideButton(int cellWidth, int cellHeight, bool pointsRight)
{
    return onPanelFace(cellWidth, cellHeight, buttonStates, [&](Canvas& cell, const StateStyle& style) {
        paintSmallFrame(cell, style);
        const float cx = cellWidth / 2.0f, cy = cellHeight / 2.0f + style.pressOffset / 2.0f;
        const float tip = pointsRight ? 4.5f : -4.5f;
        paint(cell, polygon({{cx - tip, cy - 6}, {cx + tip, cy}, {cx - tip, cy + 6}}), style.label);
    });
}

Canvas tickBox(int cellWidth, int cellHeight)
{
    return framesOnPanelFace(cellWidth, cellHeight, 2, buttonStates,
                             [&](Canvas& cell, const StateStyle& style, int set) {
                                 const float cx = cellWidth / 2.0f, cy = cellHeight / 2.0f;
                                 const Shape box = roundBox(cx - 8, cy - 8, cx + 8, cy + 8, 3);
                                 paint(cell, box, style.fill);
                                 outline(cell, box, style.border, 1.5f);
                                 if (set) {
                                     const Shape tick = polygon({{cx - 5.5f, cy - 0.5f},
                                                                 {cx - 2, cy + 3},
                                                                 {cx + 5, cy - 5},
                                                                 {cx + 6.5f, cy - 3.5f},
                                                                 {cx - 2, cy + 6},
                                                                 {cx - 7, cy + 1}});
                                     paint(cell, tick, style.label);
                                 }
                             });
}

Canvas dipSwitch(const Typeface& bold, int cellWidth, int cellHeight)
{
    return framesOnPanelFace(
        cellWidth, cellHeight, 2, buttonStates, [&](Canvas& cell, const StateStyle& style, int on) {
            paintSmallFrame(cell, style);
            // The slider sits at the left when off, at the right when on.
            const float knob = on ? cellWidth - 17.0f : 3.0f;
            paint(cell, roundBox(knob, 3, knob + 14, cellHeight - 3.0f, 3),
                  on ? palette::gold : palette::mutedText);
            const float textLeft = on ? 2.0f : 17.0f, textRight = on ? cellWidth - 17.0f : cellWidth - 2.0f;
            bold.drawCentred(cell, on ? "ON" : "OFF", 10, textLeft, 0, textRight, float(cellHeight),
                             style.label);
        });
}

Canvas textBoxBack(int cellWidth, int cellHeight)
{
    return onPanelFace(cellWidth, cellHeight, textBoxStates, [&](Canvas& cell, const StateStyle& style) {
        const Shape box = roundBox(0.5f, 0.5f, cellWidth - 0.5f, cellHeight - 0.5f, 2);
        paint(cell, box, style.fill);
        outline(cell, box, style.border, 1.2f);
    });
}

Canvas kindButton(const Typeface& bold, int cellWidth, int cellHeight, int kind)
{
    return framesOnPanelFace(
        cellWidth, cellHeight, 5, buttonStates, [&](Canvas& cell, const StateStyle& style, int tab) {
            paintSmallFrame(cell, style);
            const float shift = style.pressOffset / 2.0f;
            drawFittedLabel(cell, bold, kindLabels[tab][kind], 0, shift, float(cellWidth), cellHeight + shift,
                            style.label, labelSize);
        });
}

}  // namespace artgen
