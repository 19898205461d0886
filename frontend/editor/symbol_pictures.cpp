/*
 * Loads symbol pictures chosen in a file dialog into free symbol places, and rewrites chosen
 * pictures with their pure black removed. Both functions take their paths from one
 * multiple-selection dialog and go through the LayoutImages pool. LoadSymbols fills the caller's
 * slots and flags arrays in step, and flag 1 marks a place as taken.
 */
#include "frontend/editor/symbol_pictures.h"

#include <algorithm>

#include "frontend/game/artwork_pixels.h"
#include "frontend/game/image_encoder.h"

namespace {

constexpr const char* kNoSymbolPlace =
    "All 40 symbol pictures are loaded; the other pictures were not loaded";

}  // namespace

std::vector<LoadedSymbol> LoadSymbols(LayoutImages& images, platform::FileDialog& dialog,
                                      std::span<int32_t, kSymbolPictures> slots,
                                      std::span<uint8_t, kSymbolPictures> flags)
{
    std::vector<LoadedSymbol> loaded;
    const platform::DialogAnswer answer = dialog.OpenMany(platform::kImageFilter);
    for (const std::string& path : answer.paths) {
        // The search runs again for each path, so places fill in order from the first free one.
        const auto place = std::find(flags.begin(), flags.end(), 0);
        // This check comes before a pool slot is taken, so no slot is held for a picture that has
        // no place.
        if (place == flags.end()) {
            images.Report(kNoSymbolPlace);
            break;
        }
        HeldSlot picture = images.Take();
        // When the pool has no slot left, the remaining paths are not tried.
        if (!picture) break;
        // When a load fails, the path is skipped and its place stays free for the next path.
        if (images.Pool().LoadImageSlot(path.c_str(), picture.Index()) == ImageLoad::kFailed) continue;
        const int index = int(place - flags.begin());
        loaded.push_back({index, path, picture.Image().width, picture.Image().height});
        // Keep hands the slot over to the place, and the flag is set in the same step so the two
        // arrays stay in agreement.
        slots[size_t(index)] = picture.Keep();
        *place = 1;
    }
    return loaded;
}

int RemoveBlack(LayoutImages& images, platform::FileDialog& dialog)
{
    int changed = 0;
    const platform::DialogAnswer answer = dialog.OpenMany(platform::kImageFilter);
    for (const std::string& path : answer.paths) {
        const HeldSlot picture = images.Load(path);
        if (!picture) continue;
        const int32_t format = picture.Image().format;
        // The format is checked before any pixel changes, so a file that cannot be written back is
        // left untouched.
        if (!CanEncodeImage(format)) {
            images.Report("Only .png and .bmp files can be written back: " + path + " was left as it is");
            continue;
        }
        artwork_pixels::RemoveBlack(picture.Pixels());
        // The picture is written over its own path in its own format, and only a write that
        // succeeds is counted.
        if (images.WriteChosen({{path, picture.Image().bitmap, format}})) ++changed;
    }
    return changed;
}
