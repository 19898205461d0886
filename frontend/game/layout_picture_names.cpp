/*
 * Maps a layout image index to its file name by walking kRuns, a table of picture families in load
 * order with how many numbered pictures each holds, and asks PictureName for the family and the
 * number within it. A static_assert ties the run counts to kLayoutImageCount, and the reverse
 * lookup finds a name by calling the forward one.
 */
#include "frontend/game/layout_picture_names.h"

#include "frontend/game/layout_picture.h"
#include "frontend/game/layout_records.h"

namespace {

// `count` pictures of one family, numbered from 0.
struct ImageRun {
    LayoutPicture picture;
    int count;
};

using P = LayoutPicture;
constexpr ImageRun kRuns[] = {
    {P::LampsOff, 1},
    {P::LampsOn, kLampLayers},
    {P::Band, kReelCount},
    {P::MaskBackBand, kReelCount},
    {P::AlphaBack, 1},
    {P::AlphaBack2, 1},
    {P::AlphaGlass, 1},
    {P::AlphaSegDot, 1},
    {P::AlphaSegComma, 1},
    {P::AlphaSeg, kAlphaSegmentImages},
    {P::SegBack, 1},
    {P::SegGlass, 1},
    {P::Seg, kDigitSegmentImages},
    {P::PrismFirst, kPrismCount},
    {P::PrismSecond, kPrismCount},
};

constexpr int RunTotal()
{
    int total = 0;
    for (const ImageRun& run : kRuns) total += run.count;
    return total;
}
static_assert(RunTotal() == kLayoutImageCount);

}  // namespace

std::string LayoutImageName(int index)
{
    for (const ImageRun& run : kRuns) {
        // Example: index 10 passes LampsOff (count 1, leaving 9) and LampsOn (count 8, leaving 1),
        // so it names Band picture 1.
        if (index < run.count) return PictureName(run.picture, index);
        index -= run.count;
    }
    // An index at or past kLayoutImageCount uses up every run and gets an empty name.
    return "";
}

int LayoutImageIndex(const std::string& name)
{
    // Each try walks the runs again; the first index whose name matches is returned.
    for (int index = 0; index < kLayoutImageCount; ++index)
        if (LayoutImageName(index) == name) return index;
    return -1;
}
