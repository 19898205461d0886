// The graphic import pop-up's import and export of a layout picture.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/game/layout_images.h"
#include "platform/file_dialog.h"

// What the screen needs to make the imported picture's Bitmap again.
struct ImportedImage {
    std::string path;  // the layout file that was replaced
    uint32_t width = 0, height = 0;
    std::string failure;  // the "Error" box when the Bitmap cannot be made
};

// Replaces the layout picture of `page` and `target` (see import_files.h) with a picture chosen in an open
// dialog. The picture is decoded, converted to 32 bits, on the lamps page padded to 4096 x 4096 and, for a
// lit layer, masked and mapped ("LampsMap<n>.png" from "LampsOff.png"), all in memory; only then are the
// files replaced, together. True when they were; a cancelled dialog, a picture that cannot be read or
// written, or a missing or wrongly sized "LampsOff.png" leaves every file as it was (reported, but for the
// cancel).
[[nodiscard]] bool ImportLayoutImage(LayoutImages& images, platform::FileDialog& dialog, int page, int target,
                                     ImportedImage& imported);

// Copies the layout picture of `page` and `target` to a path chosen in a save dialog, through a temporary
// name. False, reported, when the picture cannot be read or the copy cannot be written; false when
// cancelled.
[[nodiscard]] bool ExportLayoutImage(LayoutImages& images, platform::FileDialog& dialog, int page,
                                     int target);
