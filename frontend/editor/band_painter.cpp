/*
 * Paints symbol pictures into a reel's band or mask-back bitmap. Frame writes the pop-up's hover
 * fields every frame, and while the left button is held it turns the hovered cell and the selected
 * symbol into a Stroke. Paint copies the picture with PaintSymbol, writes the bitmap as a PNG and
 * reloads its preview. lastStroke_ and resting_ carry over between frames only while the button
 * stays down.
 */
#include "frontend/editor/band_painter.h"

#include <FreeImage.h>

#include "frontend/editor/panel_selection.h"
#include "frontend/editor/reel_window.h"
#include "frontend/game/layout_picture.h"
#include "frontend/game/layout_picture_names.h"
#include "platform/message_box.h"

namespace {

// Shown only when a reload fails; a failed write returns before either message.
constexpr const char* kBandNotShown = "Could not initialize the Reel Normal Band object.";
constexpr const char* kMaskBackNotShown = "Could not initialize the Reel Mask Back Band object.";

}  // namespace

void PaintSymbol(const PixelView& picture, const PixelView& band, int symbols, int symbol)
{
    // With no symbols there is no cell, and this also keeps the division below from dividing by
    // zero.
    if (symbols <= 0) return;
    // One past the cell's last row, computed in 64 bits: a 400-row band of 4 symbols with symbol 1
    // gives 100 x 2 = 200, so an 80-row picture lands on rows 120 to 199.
    const int64_t cellBottom = int64_t(band.Height() / symbols) * (int64_t(symbol) + 1);
    for (int y = 0; y < picture.Height(); ++y) {
        const int64_t row = cellBottom - picture.Height() + y;
        // Rows above the band's top or past its bottom are skipped.
        if (row < 0 || row >= band.Height()) continue;
        for (int x = 0; x < picture.Width(); ++x) band.Set(x, int(row), picture.Get(x, y));
    }
}

void BandPainter::Frame(const InputSnapshot& input, float screenWidth, float screenHeight)
{
    ReelImportState& reel = tools_.editor.reelImport;
    const int r = SelectedReel(tools_.editor);
    const StripHover hover = StripHoverAt(ReelWindowCorner(screenWidth, screenHeight),
                                          records_.reels[size_t(r)].symbols, input.mouseX, input.mouseY);
    // The hover fields are written before the button test, so they follow the mouse whether or not
    // it paints; hoveredSymbol keeps its last value off the strips.
    reel.hover = hover.over ? 1 : 0;
    reel.hoveredStrip = hover.strip;
    if (hover.over) reel.hoveredSymbol = hover.symbol;
    // Letting go forgets the last cell and ends a rest, so the next press paints again.
    if (!input.leftDown) {
        lastStroke_.reset();
        resting_ = false;
        return;
    }
    const int32_t item = reel.selectedSymbol;
    if (!hover.over || resting_ || item < 0 || item >= kSymbolSlots || !reel.symbolPictureFlags[size_t(item)])
        return;
    const Stroke stroke{hover.strip, hover.symbol, item};
    // Holding still over the same cell with the same picture paints nothing more.
    if (lastStroke_ == stroke) return;
    lastStroke_ = stroke;
    if (!Paint(stroke, r)) resting_ = true;
}

bool BandPainter::Paint(const Stroke& stroke, int reel)
{
    ReelImportState& state = tools_.editor.reelImport;
    ImageSlotPool& pool = tools_.images.Pool();
    const bool band = stroke.strip == band_strip::kBand;
    ImageSlot& target = pool[band ? state.bandSlot : state.maskSlot];
    const PixelView picture = PixelView::Of(pool[state.symbolSlots[size_t(stroke.picture)]].bitmap);
    const PixelView pixels = PixelView::Of(target.bitmap);
    PaintSymbol(picture, pixels, records_.reels[size_t(reel)].symbols, stroke.symbol);

    const std::string name =
        band ? PictureName(LayoutPicture::Band, reel) : PictureName(LayoutPicture::MaskBackBand, reel);
    const std::string path = tools_.images.PathOf(name);
    // A failed write returns false at once, without the message box below.
    if (!tools_.images.Write({{path, target.bitmap, FIF_PNG}})) return false;
    const float width = float(pixels.Width()), height = float(pixels.Height());
    const ControlState& preview =
        tools_.editor.controls.reelPreviews[band ? reel_preview::kBand : reel_preview::kMask];
    bool shown = tools_.pictures.ReloadControlImage(preview, path, width, height);
    // The reel on the machine keeps its band until the layout's pictures load again; its mask-back follows.
    if (!band)
        shown = tools_.pictures.ReloadLayoutImage(LayoutImageIndex(name), path, width, height) && shown;
    if (shown) return true;
    platform::ShowMessageBox(tools_.images.Owner(), "Error", band ? kBandNotShown : kMaskBackNotShown);
    return false;
}
