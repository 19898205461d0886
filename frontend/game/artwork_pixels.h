// The pixel work of the editor's image operations, on pictures of any size.
#pragma once

#include "frontend/game/pixel_view.h"

namespace artwork_pixels {

void Fill(const PixelView& picture, Bgra colour);

// Copies `from` into `to` with the top-left pixels on each other; what does not fit is cut off.
void CopyTopLeft(const PixelView& from, const PixelView& to);

// A lamp layer from the lit picture: a pixel is lit where its red, green and blue differ from the unlit
// picture's and are not all 0 (alpha plays no part). `lit` keeps the colour of its lit pixels, opaque, and
// becomes opaque black elsewhere; `map` becomes opaque white where lit and opaque black elsewhere. Pixels
// that one of the three pictures lacks count as unlit.
void MaskLitPixels(const PixelView& unlit, const PixelView& lit, const PixelView& map);

// Every pixel whose red, green and blue are all 0 gets red 1, so that the band painter does not take it for
// the see-through colour; alpha is kept.
void RemoveBlack(const PixelView& picture);

}  // namespace artwork_pixels
