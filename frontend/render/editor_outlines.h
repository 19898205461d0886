// The editor's outlines: a rectangle around every component of the edit panel's tab and kind, the selected one
// in white, and crosshairs at the lamps' light points.
#pragma once

#include <array>

#include "frontend/editor/editor_state.h"
#include "frontend/game/layout_records.h"

struct EditorFrame;
struct LayoutGraphics;

using OutlineColour = std::array<float, 4>;  // red, green, blue, alpha as the colour shader takes them

// Receives the outlines and crosshairs in drawing order, in window pixels.
class OutlineSink {
public:
    virtual ~OutlineSink() = default;
    [[nodiscard]] virtual bool Outline(float x, float y, float width, float height,
                                       const OutlineColour& colour) = 0;
    // A crosshair centred on (x, y). It is placed for every light point but only shown (`visible`) when its
    // component's corner lies inside the view rectangle.
    [[nodiscard]] virtual bool Crosshair(float x, float y, const OutlineColour& colour, bool visible) = 0;
};

// Walks the outlines of the current tab and kind: every record of the kind, shown or not, in index order, each
// outline followed by its crosshairs. False as soon as the sink gives false.
[[nodiscard]] bool WalkEditorOutlines(const LayoutRecords& records, const EditorState& editor,
                                      OutlineSink& sink);

// Draws them with the layout's outline frame and crosshair (10 x 10 pixels) through the colour shader.
[[nodiscard]] bool RenderEditorOutlines(EditorFrame& frame, const LayoutRecords& records,
                                        const EditorState& editor, LayoutGraphics& graphics);
