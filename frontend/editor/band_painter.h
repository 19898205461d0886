// The reel band painter: while the reel import pop-up is open, the left button held over a cell of the band or
// mask-back strip paints the selected symbol picture into that cell of the picture, which is saved at once.
#pragma once

#include <optional>

#include "frontend/editor/pop_up_tools.h"

// Copies `picture` into `band` at the cell of symbol `symbol` of `symbols`, counted from the band's top: the
// picture's bottom row on the cell's bottom row (row (band height / symbols) x (symbol + 1) - 1), its left column
// on the band's. The picture is neither scaled nor cut to the cell; what falls outside the band is dropped.
void PaintSymbol(const PixelView& picture, const PixelView& band, int symbols, int symbol);

class BandPainter {
public:
    BandPainter(const PopUpTools& tools, const LayoutRecords& records) : tools_(tools), records_(records) {}

    // Once a frame while the pop-up is open with its pictures loaded: writes the hover fields, and while the
    // left button is held over a cell paints the selected symbol picture there (only a symbol place that holds
    // a picture paints), saves the picture as "Band<r>.png" or "MaskBackBand<r>.png" in the layout folder and
    // shows it again in its preview (the mask-back also on the machine). A cell is painted once as the mouse
    // enters it: painting it again with the same picture would change nothing. When a save or a reload fails
    // its message is shown once and the painter rests until the button is let go; the picture that was shown
    // stays.
    void Frame(const InputSnapshot& input, float screenWidth, float screenHeight);

private:
    struct Stroke {
        int32_t strip, symbol, picture;
        bool operator==(const Stroke&) const = default;
    };
    // Paints, saves and shows the cell; false when the save or a reload failed (reported).
    [[nodiscard]] bool Paint(const Stroke& stroke, int reel);

    PopUpTools tools_;
    const LayoutRecords& records_;
    std::optional<Stroke> lastStroke_;  // the cell last painted while the button is held
    bool resting_ = false;              // a save or reload failed while the button is held
};
