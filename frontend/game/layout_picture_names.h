// The layout's own pictures that the game screen draws, by file name in the order they are loaded.
#pragma once

#include <string>

constexpr int kLayoutImageCount = 88;
// Images 0 to 8 (LampsOff, LampsOn0..7) each have their own loading stage; the rest share the last one.
constexpr int kLayoutImagesWithOwnStage = 9;

// File name of layout image `index` (0 .. kLayoutImageCount - 1): "LampsOff.png", "LampsOn0.png" .. "LampsOn7.png",
// "Band0.png" .., "MaskBackBand0.png" .., "AlphaBack.png", "AlphaBack2.png", "AlphaGlass.png", "AlphaSegDot.png",
// "AlphaSegComma.png", "AlphaSeg0.png" .. "AlphaSeg15.png", "SegBack.png", "SegGlass.png", "Seg0.png" ..
// "Seg7.png", the prisms' first pictures "Prism00.png" .. "Prism150.png", then their second pictures
// "Prism01.png" .. "Prism151.png".
std::string LayoutImageName(int index);
// The index of the layout picture named `name`; -1 when no layout picture has that name.
int LayoutImageIndex(const std::string& name);
