/*
 * Paints the reel band as a column of square cells, one per stop, each holding its stop's symbol
 * on a cream background with a darker seam on the cell's top row. The mask back repeats the same
 * layout in white with the symbols as black silhouettes. makeReelBands paints each picture once
 * and writes it under every reel's band names.
 */
#include "band_art.h"

#include <string>

#include "demo_placement.h"
#include "frontend/game/layout_picture.h"
#include "frontend/game/layout_records.h"
#include "symbols.h"

namespace demogen {

using namespace artgen;
using namespace demo_layout;

namespace {

// 78% of a 128-pixel cell, about 99.8 pixels, leaving a margin around each symbol.
constexpr float symbolSize = kBandCell * 0.78f;

Canvas paintBand(const Typeface& bold, Colour background, Colour seam, const Colour* silhouette)
{
    // Every cell is painted at the same place of a canvas of its own, so a symbol looks the same on every
    // stop, byte for byte.
    Canvas band(kBandWidth, kBandHeight);
    for (int cell = 0; cell < kReelSymbols; ++cell) {
        Canvas picture(kBandWidth, kBandCell);
        picture.fill(background);
        // The seam fills only row 0 of a cell, so stacked cells read as separate stops.
        for (int x = 0; x < kBandWidth; ++x) picture.set(x, 0, seam);
        // StopOfCell reverses the order: cell 0 holds stop 0, cell 1 stop 11, cell 11 stop 1.
        paintSymbol(picture, bold, demo::band[StopOfCell(cell)], kBandWidth / 2.0f, kBandCell / 2.0f,
                    symbolSize, silhouette);
        band.paste(picture, 0, cell * kBandCell);
    }
    return band;
}

}  // namespace

Canvas reelBand(const Typeface& bold)
{
    return paintBand(bold, rgb(0xf6f1e4), rgb(0xd8cfb8), nullptr);
}

Canvas reelMaskBack(const Typeface& bold)
{
    const Colour black = rgb(0x000000);
    return paintBand(bold, rgb(0xffffff), rgb(0xffffff), &black);
}

void makeReelBands(ArtOutput& out, const std::string& folder)
{
    const Canvas band = reelBand(out.bold), mask = reelMaskBack(out.bold);
    for (int r = 0; r < kReelCount; ++r) {
        out.image(folder + PictureName(LayoutPicture::Band, r), band);
        out.image(folder + PictureName(LayoutPicture::MaskBackBand, r), mask);
    }
}

}  // namespace demogen
