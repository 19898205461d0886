// The mouse in layout units: the inverse of the view transform.
#pragma once

#include <cstdint>
#include <optional>

#include "frontend/game/layout_records.h"

struct LayoutPoint {
    float x = 0, y = 0;
};

// layout = (screen - origin) / scale - pan, in floats. None while the view cannot be inverted (a scale that is
// not finite and positive) or gives no finite point: the mouse is then over nothing of the layout.
std::optional<LayoutPoint> MouseInLayout(const ViewTransform& view, int mouseX, int mouseY);

// A layout coordinate cut toward zero to a whole pixel; false when it lies beyond the range of int32_t, where no
// picture has pixels.
[[nodiscard]] bool WholePixel(float coordinate, int32_t& pixel);
