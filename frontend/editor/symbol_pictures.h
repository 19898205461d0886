// The reel import pop-up's symbol pictures: loading them, and fixing the black of pictures in place.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frontend/game/layout_images.h"
#include "platform/file_dialog.h"

constexpr int kSymbolPictures = 40;

// A symbol picture now loaded: the screen makes its Bitmap from the file at the picture's size.
struct LoadedSymbol {
    int index = 0;
    std::string path;
    uint32_t width = 0, height = 0;
};

// Loads the pictures chosen in a multiple-selection open dialog into the first free symbol places (flag 0),
// each into a pool slot that the place keeps (`slots`) until the game screen ends; the chosen files are only
// read. A picture that cannot be loaded is reported and skipped. When no symbol place or no pool slot is
// left the rest is not loaded and a message says so; no slot is taken for a picture without a place.
std::vector<LoadedSymbol> LoadSymbols(LayoutImages& images, platform::FileDialog& dialog,
                                      std::span<int32_t, kSymbolPictures> slots,
                                      std::span<uint8_t, kSymbolPictures> flags);

// Gives every pure black pixel (red, green and blue 0) of the pictures chosen in a multiple-selection open
// dialog red 1, and writes each picture back over its file in its own format (PNG or BMP), wherever the user
// chose it. A file of another format (PSD) or that cannot be loaded or written is reported and left as it
// was. Returns how many files were changed.
int RemoveBlack(LayoutImages& images, platform::FileDialog& dialog);
