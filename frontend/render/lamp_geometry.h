// The lamp family's geometry: which lamps stand inside the view rectangle, which overlap, the window of the lit
// artwork a lamp shows and the lit neighbours a lamp is drawn with.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "frontend/game/drawn_lamps.h"
#include "frontend/game/layout_records.h"

// A lamp is drawn with at most this many lit neighbours; one with more is not drawn in that frame.
constexpr int kMaxLampNeighbours = 15;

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

// The lit records of each lit image, in index order: the only records that can be a lamp's neighbours, sorted
// out once a frame rather than looked for among all the records for every lamp drawn.
template <size_t N>
struct LitByImage {
    std::array<int, N> index{};
    std::array<int, kLampLayers + 1>
        start{};  // image i's records are index[start[i]] up to index[start[i + 1]]
};

template <class Record, size_t N>
LitByImage<N> SortLitByImage(const std::array<Record, N>& records)
{
    LitByImage<N> lit;
    for (const Record& r : records)
        if (r.on != 0 && r.onImage < kLampLayers) ++lit.start[r.onImage + 1];
    for (int image = 0; image < kLampLayers; ++image) lit.start[image + 1] += lit.start[image];
    std::array<int, kLampLayers> next{};
    std::copy_n(lit.start.begin(), kLampLayers, next.begin());
    for (size_t j = 0; j < N; ++j)
        if (records[j].on != 0 && records[j].onImage < kLampLayers)
            lit.index[size_t(next[records[j].onImage]++)] = static_cast<int>(j);
    return lit;
}

template <class Record, size_t N>
Neighbours GatherNeighbours(const std::array<Record, N>& records, size_t self, const LitByImage<N>& lit)
{
    Neighbours found;
    const Record& lamp = records[self];
    if (lamp.onImage >= kLampLayers) return found;
    const LayoutRect rect = RectOf(lamp);
    for (int k = lit.start[lamp.onImage]; k < lit.start[lamp.onImage + 1]; ++k) {
        const size_t j = size_t(lit.index[size_t(k)]);
        if (j == self || !Overlap(rect, RectOf(records[j]))) continue;
        if (found.count == kMaxLampNeighbours) {
            found.tooMany = true;
            break;
        }
        found.index[found.count++] = static_cast<int>(j);
    }
    return found;
}
