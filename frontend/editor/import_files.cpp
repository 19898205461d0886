#include "frontend/editor/import_files.h"

#include "frontend/game/layout_records.h"

namespace {

// Targets first .. first + count - 1 of a page; "#" in the texts stands for target - first.
struct ImportRange {
    int page;
    int first;
    int count;
    const char* name;
    const char* thing;  // "Could not initialize the <thing> BMP object."
};

constexpr ImportRange kImportRanges[] = {
    {import_page::kLamps, 0, 1, "LampsOff.png", "Lamps Off"},
    {import_page::kLamps, 1, kLampLayers, "LampsOn#.png", "Lamps On #"},
    {import_page::kLeds, 0, 1, "SegBack.png", "Segs Back"},
    {import_page::kLeds, 1, 1, "SegGlass.png", "Segs Glass"},
    {import_page::kLeds, 2, 8, "Seg#.png", "Segs #"},
    {import_page::kAlpha, 0, 1, "AlphaBack.png", "Alpha Back"},
    {import_page::kAlpha, 1, 1, "AlphaGlass.png", "Alpha Glass"},
    {import_page::kAlpha, 2, 16, "AlphaSeg#.png", "Alpha #"},
    {import_page::kAlpha, 18, 1, "AlphaSegComma.png", "Alpha Comma"},
    {import_page::kAlpha, 19, 1, "AlphaSegDot.png", "Alpha Dot"},
    {import_page::kPrisms, 0, kPrismCount, "Prism#0.png", "Prism Lamps Left"},
    {import_page::kPrisms, kSecondPrismPicture, kPrismCount, "Prism#1.png", "Prism Lamps Right"},
};

std::string Numbered(const char* text, int number)
{
    std::string result = text;
    const size_t mark = result.find('#');
    if (mark != std::string::npos) result.replace(mark, 1, std::to_string(number));
    return result;
}

}  // namespace

bool FindImportFile(int page, int target, ImportFile& file)
{
    for (const ImportRange& range : kImportRanges) {
        if (range.page != page || target < range.first || target >= range.first + range.count) continue;
        const int number = target - range.first;
        file.name = Numbered(range.name, number);
        file.failure = "Could not initialize the " + Numbered(range.thing, number) + " BMP object.";
        return true;
    }
    return false;
}
