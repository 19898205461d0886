/*
 * Copies a picture chosen in a dialog into the layout's file for a page and target, or copies that
 * file out to a chosen path. On the lamps page the picture is first padded to 4096 x 4096, and a
 * lit-layer target also gets a lamp map built against the unlit picture. Failures return false;
 * the read and write failures of an export are reported through images.Report.
 */
#include "frontend/editor/artwork_import.h"

#include <FreeImage.h>

#include <vector>

#include "core/files/safe_file.h"
#include "frontend/editor/import_files.h"
#include "frontend/game/layout_picture.h"
#include "frontend/pictures/picture_header.h"

namespace {

// The layout picture of a lamps-page import: the picture padded to 4096 x 4096 and, for a lit layer, masked
// and mapped; false when a step failed (reported).
bool ImportLampPicture(LayoutImages& images, HeldSlot& picture, int target, const std::string& destination,
                       ImportedImage& imported)
{
    // The loaded picture's slot is released once padding has run, whether or not the padding
    // succeeded.
    const HeldSlot canvas = images.PadTo4096(picture);
    picture = HeldSlot();
    if (!canvas) return false;
    std::vector<ImageWrite> writes = {{destination, canvas.Image().bitmap, FIF_PNG}};
    HeldSlot map;
    // Target 0 writes only the padded picture. A target n of 1 or more also builds a map from the
    // LampsOff picture and writes it as LampsMap index n - 1; for example, target 2 writes index
    // 1. If the unlit picture cannot be loaded, the map stays empty and the import fails.
    if (target >= 1) {
        const HeldSlot unlit = images.LoadFullSize(images.PathOf(PictureName(LayoutPicture::LampsOff)));
        if (unlit) map = images.BuildLampMap(unlit, canvas);
        if (!map) return false;
        writes.push_back(
            {images.PathOf(PictureName(LayoutPicture::LampsMap, target - 1)), map.Image().bitmap, FIF_PNG});
    }
    // Both files go through one Write call, and nothing is written when the map could not be
    // built.
    if (!images.Write(writes)) return false;
    // The file written is the padded canvas, so the reported size replaces the loaded picture's
    // size.
    imported.width = imported.height = kFullArtworkSize;
    return true;
}

}  // namespace

bool ImportLayoutImage(LayoutImages& images, platform::FileDialog& dialog, int page, int target,
                       ImportedImage& imported)
{
    ImportFile file;
    // A page and target without an import file return before any dialog is shown.
    if (!FindImportFile(page, target, file)) return false;
    const platform::DialogAnswer answer = dialog.OpenOne(platform::kImageFilter);
    if (!answer.Chosen()) return false;
    HeldSlot picture = images.Load(answer.paths[0]);
    if (!picture) return false;

    imported = {images.PathOf(file.name), picture.Image().width, picture.Image().height, file.failure};
    if (page == import_page::kLamps)
        return ImportLampPicture(images, picture, target, imported.path, imported);
    return images.Write({{imported.path, picture.Image().bitmap, FIF_PNG}});
}

bool ExportLayoutImage(LayoutImages& images, platform::FileDialog& dialog, int page, int target)
{
    ImportFile file;
    if (!FindImportFile(page, target, file)) return false;
    const platform::DialogAnswer answer = dialog.Save(platform::kImageFilter);
    if (!answer.Chosen()) return false;
    const std::string source = images.PathOf(file.name);
    std::vector<uint8_t> bytes;
    // The file is copied byte for byte, up to kMaxPictureFileBytes, without being decoded, so the
    // exported file keeps the stored format.
    if (!files::ReadRegularFile(source, kMaxPictureFileBytes, bytes)) {
        images.Report("Could not read " + source);
        return false;
    }
    if (!files::ReplaceFile(answer.paths[0], bytes.data(), bytes.size())) {
        images.Report("Could not write " + answer.paths[0]);
        return false;
    }
    return true;
}
