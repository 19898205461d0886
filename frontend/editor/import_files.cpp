/*
 * Maps an import page and a target number to the layout picture file the target stands for, by
 * searching a table of target ranges. The first range on the page that holds the target gives the
 * picture's family. The target's offset into that range numbers both the file name and the failure
 * message.
 */
#include "frontend/editor/import_files.h"

#include "frontend/game/layout_picture.h"
#include "frontend/game/layout_records.h"

namespace {

// Targets first .. first + count - 1 of a page: pictures 0 .. count - 1 of a family; "#" in `thing` stands for
// target - first.
struct ImportRange {
    int page;
    int first;
    int count;
    LayoutPicture picture;
    const char* thing;  // "Could not initialize the <thing> BMP object."
};

using P = LayoutPicture;

// The prism page's left pictures take targets 0 .. kPrismCount - 1 and its right pictures start at
// kSecondPrismPicture, so target 0x82 is right picture number 2.
constexpr ImportRange kImportRanges[] = {
    {import_page::kLamps, 0, 1, P::LampsOff, "Lamps Off"},
    {import_page::kLamps, 1, kLampLayers, P::LampsOn, "Lamps On #"},
    {import_page::kLeds, 0, 1, P::SegBack, "Segs Back"},
    {import_page::kLeds, 1, 1, P::SegGlass, "Segs Glass"},
    {import_page::kLeds, 2, kDigitSegmentImages, P::Seg, "Segs #"},
    {import_page::kAlpha, 0, 1, P::AlphaBack, "Alpha Back"},
    {import_page::kAlpha, 1, 1, P::AlphaGlass, "Alpha Glass"},
    {import_page::kAlpha, 2, kAlphaSegmentImages, P::AlphaSeg, "Alpha #"},
    {import_page::kAlpha, 18, 1, P::AlphaSegComma, "Alpha Comma"},
    {import_page::kAlpha, 19, 1, P::AlphaSegDot, "Alpha Dot"},
    {import_page::kPrisms, 0, kPrismCount, P::PrismFirst, "Prism Lamps Left"},
    {import_page::kPrisms, kSecondPrismPicture, kPrismCount, P::PrismSecond, "Prism Lamps Right"},
};

}  // namespace

bool FindImportFile(int page, int target, ImportFile& file)
{
    for (const ImportRange& range : kImportRanges) {
        // Ranges of other pages, and targets outside first .. first + count - 1, are skipped. A
        // target that no range holds gives false and leaves `file` unchanged.
        if (range.page != page || target < range.first || target >= range.first + range.count) continue;
        // For example, target 3 on the lamp page falls in "Lamps On #", whose first is 1. That
        // gives LampsOn picture 2, and "#" in the message stands for 2.
        const int number = target - range.first;
        file.name = PictureName(range.picture, number);
        file.failure = "Could not initialize the " + Numbered(range.thing, number) + " BMP object.";
        return true;
    }
    return false;
}
