// The lamp family's geometry: which lamps stand inside the view rectangle, which overlap, the window of the lit
// artwork a lamp shows and the lit neighbours a lamp is drawn with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frontend/game/layout_records.h"

// A lamp is drawn with at most this many lit neighbours; one with more is not drawn in that frame.
constexpr int kMaxLampNeighbours = 15;

// The lamp's top-left corner lies in the view rectangle, edges included.
bool InsideView(const LayoutRect& view, float x, float y);

// A corner of either rectangle lies inside the other, edges included. Two rectangles that cross without a
// corner of either inside the other do not overlap.
bool Overlap(const LayoutRect& a, const LayoutRect& b);

// The lamp's rectangle of the 4096-unit artwork as texture coordinates.
struct TextureWindow {
    float uLeft, uRight, vTop, vBottom;
};
TextureWindow LampTextureWindow(const LayoutRect& rect);

template <class Record>
LayoutRect RectOf(const Record& r)
{
    return {r.x, r.y, r.w, r.h};
}

// The lit records of the same image that overlap record `self`, in index order (they need not be shown).
struct Neighbours {
    std::array<int, kMaxLampNeighbours> index{};
    int count = 0;
    bool tooMany = false;  // 16 or more: the lamp is not drawn
};

template <class Record, size_t N>
Neighbours GatherNeighbours(const std::array<Record, N>& records, size_t self)
{
    Neighbours found;
    const Record& lamp = records[self];
    const LayoutRect rect = RectOf(lamp);
    for (size_t j = 0; j < N; ++j) {
        const Record& other = records[j];
        if (j == self || other.on == 0 || other.onImage != lamp.onImage || !Overlap(rect, RectOf(other)))
            continue;
        if (found.count == kMaxLampNeighbours) {
            found.tooMany = true;
            break;
        }
        found.index[found.count++] = static_cast<int>(j);
    }
    return found;
}
