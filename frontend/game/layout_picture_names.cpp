#include "frontend/game/layout_picture_names.h"

#include "frontend/game/layout_records.h"

namespace {

// `count` pictures named prefix + (the number, when numbered) + suffix + ".png".
struct ImageRun {
    const char* prefix;
    int count;
    bool numbered;
    const char* suffix;
};

constexpr ImageRun kRuns[] = {
    {"LampsOff", 1, false, ""},
    {"LampsOn", kLampLayers, true, ""},
    {"Band", kReelCount, true, ""},
    {"MaskBackBand", kReelCount, true, ""},
    {"AlphaBack", 1, false, ""},
    {"AlphaBack2", 1, false, ""},
    {"AlphaGlass", 1, false, ""},
    {"AlphaSegDot", 1, false, ""},
    {"AlphaSegComma", 1, false, ""},
    {"AlphaSeg", 16, true, ""},
    {"SegBack", 1, false, ""},
    {"SegGlass", 1, false, ""},
    {"Seg", 8, true, ""},
    {"Prism", kPrismCount, true, "0"},
    {"Prism", kPrismCount, true, "1"},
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
        if (index < run.count) {
            const std::string number = run.numbered ? std::to_string(index) : "";
            return run.prefix + number + run.suffix + ".png";
        }
        index -= run.count;
    }
    return "";
}

int LayoutImageIndex(const std::string& name)
{
    for (int index = 0; index < kLayoutImageCount; ++index)
        if (LayoutImageName(index) == name) return index;
    return -1;
}
