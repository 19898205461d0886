// The layout's own pictures as drawable bitmaps, with the lamp editor's outline and crosshair and the meter digits.
#pragma once

#include <array>
#include <memory>

#include "frontend/engine/bitmap.h"
#include "frontend/engine/crosshair.h"
#include "frontend/engine/outline_frame.h"
#include "frontend/game/layout_picture.h"
#include "frontend/game/layout_picture_names.h"
#include "frontend/game/layout_records.h"

class Meters;

// Every picture is read from the layout folder at load; a bitmap whose picture failed to load has no texture and
// is skipped when drawn.
struct LayoutGraphics {
    LayoutGraphics();
    ~LayoutGraphics();

    // The 88 layout pictures in the order they are loaded (layout_picture_names.h names them).
    std::array<Bitmap*, kLayoutImageCount> InLoadOrder();
    // Releases every picture, the outline, the crosshair and the meter digits.
    void Shutdown();

    Bitmap loadBack, loadBar;  // the loading screen's background and bar
    Bitmap lampsOff;
    std::array<Bitmap, kLampLayers> lampsOn;
    std::array<Bitmap, kReelCount> bands;
    std::array<Bitmap, kReelCount> maskBackBands;
    Bitmap alphaBack, alphaBack2, alphaGlass, alphaSegDot, alphaSegComma;
    std::array<Bitmap, kAlphaSegmentImages> alphaSegments;
    Bitmap segBack, segGlass;
    std::array<Bitmap, kDigitSegmentImages> digitSegments;
    std::array<std::array<Bitmap, 2>, kPrismCount> prisms;  // [p][0] "Prism<p>0.png", [p][1] "Prism<p>1.png"

    OutlineFrame lampsFrame;
    Crosshair lampsCrosshair;
    std::unique_ptr<Meters> meterDigits;
};
