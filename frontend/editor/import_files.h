// The layout pictures that the graphic import pop-up's buttons stand for.
#pragma once

#include <cstdint>
#include <string>

// The pages of the graphic import pop-up.
namespace import_page {
constexpr int kLamps = 0;
constexpr int kLeds = 1;
constexpr int kAlpha = 2;
constexpr int kPrisms = 3;
}  // namespace import_page

// On the prism page the import target is the prism's number, with this bit set for its second picture.
constexpr int kSecondPrismPicture = 0x80;

struct ImportFile {
    std::string name;     // in the layout folder
    std::string failure;  // the "Error" box when the picture's Bitmap cannot be made again
};

// The file that import target `target` of page `page` stands for; false when there is none.
[[nodiscard]] bool FindImportFile(int page, int target, ImportFile& file);
