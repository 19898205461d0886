// Where the reel import window and its parts lie, and which band cell the mouse is over: read by the band
// painter and the window's drawing alike.
#pragma once

#include <cstdint>

// Offsets from the window's top-left corner, in window pixels.
namespace reel_window {
constexpr int kWidth = 1024, kHeight = 768;
// The three strips: band, mask-back, and a third that keeps the window's picture.
constexpr int kStripTop = 20, kStripWidth = 80, kStripHeight = 704;
constexpr int kBandStripX = 6, kMaskStripX = 96, kThirdStripX = 186;
// The bottom row: three of the four option buttons, and the close button.
constexpr int kBottomRowY = 736;
constexpr int kOptionX[3] = {16, 106, 196};
constexpr int kCloseX = 958;
// The column of buttons beside the strips.
constexpr int kButtonColumnX = 286;
constexpr int kImportY = 20, kExportY = 50, kGenerateY = 80, kRemoveBlackY = 110, kLoadSymbolY = 170,
              kLoadSymbolFolderY = 200;
constexpr float kButtonWidth = 60, kButtonHeight = 24;
// The palette: 40 symbol pictures in 5 columns and 8 rows; item i = 5 row + column.
constexpr int kPaletteX = 351, kPaletteY = 20, kPaletteColumns = 5, kPaletteRows = 8;
constexpr int kPaletteStepX = 85, kPaletteStepY = 60, kSymbolWidth = 80, kSymbolHeight = 56;
}  // namespace reel_window

// The window's top-left corner: centred, each coordinate the integer part of (screen / 2 - half the window)
// taken in single precision.
struct WindowCorner {
    int32_t left = 0, top = 0;
};
WindowCorner ReelWindowCorner(float screenWidth, float screenHeight);

// The strips the painter works on.
namespace band_strip {
constexpr int32_t kBand = 1, kMaskBack = 2;
}  // namespace band_strip

// The painter's cell under the mouse: a symbol of the band or mask-back strip.
struct StripHover {
    bool over = false;                  // the mouse lies inside a strip
    int32_t strip = band_strip::kBand;  // which one
    int32_t symbol = 0;                 // (mouse y - strip top) / cell height, from the top
    int32_t cellHeight = 0;             // the strip's height / the reel's symbols, in whole pixels
};

// The cell under the mouse for a reel of `symbols` symbols; the strips' edges are not inside. A reel without
// symbols (or with more symbols than the strip has pixel rows) has no cells, and nothing is over it.
StripHover StripHoverAt(const WindowCorner& corner, int symbols, int mouseX, int mouseY);
