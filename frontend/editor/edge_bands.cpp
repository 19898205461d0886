#include "frontend/editor/edge_bands.h"

#include "frontend/game/game_state.h"
#include "frontend/game/play_controls.h"

namespace {

// An edge band runs from 3 layout units before the edge to 2 after it, along growing x or y.
constexpr float kBefore = 3.0f;
constexpr float kBand = kBefore + 2.0f;

// One edge: its flag, its axis, and whether it is the near edge (at x or y, the far one fixed at x + w or y + h)
// or the far edge (at x + w or y + h, x or y fixed). In the order a drag looks at the flags.
struct EdgeRule {
    Band band;
    uint32_t DragState::*flag;
    bool vertical;
    bool near;
};
constexpr EdgeRule kEdges[] = {
    {Band::Top, &DragState::top, true, true},
    {Band::Right, &DragState::right, false, false},
    {Band::Bottom, &DragState::bottom, true, false},
    {Band::Left, &DragState::left, false, true},
};

// The rectangle's position and size along the edge's axis, and the mouse along it.
struct Axis {
    float& position;
    float& size;
    float mouse;
};

Axis AxisOf(const EdgeRule& edge, LayoutRect& rect, LayoutPoint mouse)
{
    return edge.vertical ? Axis{rect.y, rect.h, mouse.y} : Axis{rect.x, rect.w, mouse.x};
}

}  // namespace

Band BandAt(const ViewTransform& view, const LayoutRect& r, int mouseX, int mouseY, bool edges)
{
    const auto holds = [&](float x, float y, float w, float h) {
        return ScreenRectHolds(view, x, y, w, h, mouseX, mouseY);
    };
    if (edges) {
        if (holds(r.x, r.y - kBefore, r.w, kBand)) return Band::Top;
        if (holds(r.x + r.w - kBefore, r.y, kBand, r.h)) return Band::Right;
        if (holds(r.x, r.y + r.h - kBefore, r.w, kBand)) return Band::Bottom;
        if (holds(r.x - kBefore, r.y, kBand, r.h)) return Band::Left;
    }
    return holds(r.x, r.y, r.w, r.h) ? Band::Inside : Band::None;
}

uint8_t CursorOf(Band band)
{
    switch (band) {
        case Band::Top:
        case Band::Bottom:
            return cursor_type::kVerticalEdge;
        case Band::Right:
        case Band::Left:
            return cursor_type::kHorizontalEdge;
        case Band::Inside:
            return cursor_type::kMove;
        case Band::None:
            break;
    }
    return cursor_type::kNormal;
}

void GrabEdge(Band band, const LayoutRect& rect, LayoutPoint mouse, DragState& drag)
{
    for (const EdgeRule& edge : kEdges) {
        if (edge.band != band) continue;
        LayoutRect grabbed = rect;
        const Axis axis = AxisOf(edge, grabbed, mouse);
        drag.*edge.flag = 1;
        if (edge.near) {
            drag.edgeAnchor = axis.position + axis.size;
            drag.edgeGrab = axis.mouse - axis.position;
        } else {
            drag.edgeAnchor = axis.mouse - (axis.position + axis.size);
        }
        return;
    }
}

Band DragEdge(const DragState& drag, LayoutPoint mouse, LayoutRect& rect)
{
    for (const EdgeRule& edge : kEdges) {
        if (!(drag.*edge.flag)) continue;
        const Axis axis = AxisOf(edge, rect, mouse);
        if (edge.near) {
            axis.position = axis.mouse - drag.edgeGrab;
            axis.size = drag.edgeAnchor - axis.position;
        } else {
            axis.size = axis.mouse - axis.position + drag.edgeAnchor;
        }
        return edge.band;
    }
    return Band::None;
}
