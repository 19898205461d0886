// The edges of the selected component that the editor mouse grabs: the bands that hold them on the screen, and
// how a grabbed edge follows the mouse.
#pragma once

#include <cstdint>

#include "frontend/editor/editor_state.h"
#include "frontend/editor/layout_point.h"
#include "frontend/game/layout_records.h"

enum class Band : uint8_t { None, Top, Right, Bottom, Left, Inside };

// The first band of the layout rectangle that holds the mouse on the screen: top, right, bottom, left, then
// the inside; with `edges` false only the inside. An edge band runs from 3 layout units before the edge to 2
// after it (toward growing x or y), so the bands scale with the view.
Band BandAt(const ViewTransform& view, const LayoutRect& rect, int mouseX, int mouseY, bool edges);

// The cursor that shows a band: up-down for the top and bottom, sideways for the left and right, move inside.
uint8_t CursorOf(Band band);

// Starts dragging the edge of `band` (an edge, not the inside) of `rect` grabbed at `mouse`: its flag, and
// where the edge lies from the mouse or the fixed opposite edge.
void GrabEdge(Band band, const LayoutRect& rect, LayoutPoint mouse, DragState& drag);

// Moves the first grabbed edge (top, right, bottom, left) of `rect` with the mouse; the opposite edge stays.
// Sizes are not held: an edge dragged past the opposite one gives a negative size. The edge's band, None when
// no edge is grabbed.
Band DragEdge(const DragState& drag, LayoutPoint mouse, LayoutRect& rect);
