// The edit panel's pictures carry the captions of the controls drawn over them: read back from the run tree,
// no caption runs off its picture and none lies where a control covers it.
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "editor_captions.h"
#include "frontend/game/game_screen_images.h"
#include "image_reader.h"

namespace {

using artgen::Captions;

// One picture, or one column of it, with the captions painted on it and its top-left corner on the panel.
struct CaptionedPicture {
    std::string name;
    GameScreenImage image;
    int column;
    Captions captions;
    int panelX, panelY;
};

void PrintTo(const CaptionedPicture& p, std::ostream* os)
{
    *os << p.name;
}

std::vector<CaptionedPicture> Pictures()
{
    constexpr int frameX = 5, frameY = 155, stripX = 9, stripY = 210, mechanismX = 10, mechanismY = 329;
    std::vector<CaptionedPicture> pictures = {
        {"background", GameScreenImage::EditPanelBackground, 0, artgen::serviceRowCaptions(), 0, 0}};
    for (int tab = 0; tab < 10; ++tab)
        pictures.push_back({"tab frame " + std::to_string(tab),
                            GameScreenImage(int(GameScreenImage::EditPanelLampFrame) + tab), 0,
                            artgen::tabFrameCaptions(tab), frameX, frameY});
    for (int tab = 0; tab < 5; ++tab)
        for (int kind = 0; kind < 5; ++kind)
            pictures.push_back({"kind strip " + std::to_string(tab) + "." + std::to_string(kind),
                                GameScreenImage(int(GameScreenImage::EditLampFrames) + tab), kind,
                                artgen::kindPageCaptions(tab, kind), stripX, stripY});
    for (int type = 0; type < 3; ++type)
        pictures.push_back({"mechanism " + std::to_string(type), GameScreenImage::MechTypesFrame, type,
                            artgen::mechanismCaptions(), mechanismX, mechanismY});
    return pictures;
}

class CaptionedPictures : public testing::TestWithParam<CaptionedPicture> {
protected:
    void SetUp() override
    {
        const GameScreenImageFile& f = GameScreenImageOf(GetParam().image);
        ASSERT_TRUE(readImage(std::string(ARTWORK_ROOT) + "/Components/Menu/General/" + f.name, image));
        ASSERT_EQ(image.width, f.width);
        width = f.CellWidth();
        left = GetParam().column * width;
    }
    uint32_t Colour(int x, int y) const
    {
        const uint8_t* p = image.pixel(left + x, y);
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    LoadedImage image;
    int width = 0, left = 0;
};

// A caption cut at a side leaves its letters in the picture's outer columns, which are alike from top to
// foot but for the rounded corners.
TEST_P(CaptionedPictures, NoCaptionRunsOffThePicture)
{
    constexpr int corner = 8;
    for (int x : {0, 1, width - 2, width - 1})
        for (int y = corner; y < image.height - corner; ++y)
            ASSERT_EQ(Colour(x, y), Colour(x, corner)) << "column " << x << ", row " << y;
}

// Where a control is drawn over the picture, the picture shows only its face: nothing painted there (a
// caption, a title) could be read. The picture's own rim (a frame with rounded corners) is left out.
TEST_P(CaptionedPictures, NothingIsPaintedWhereAControlCoversIt)
{
    std::map<uint32_t, int> counts;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < width; ++x) ++counts[Colour(x, y)];
    uint32_t face = 0;
    int most = 0;
    for (auto [colour, count] : counts)
        if (count > most) std::tie(face, most) = std::tie(colour, count);

    constexpr int rim = 8;
    const CaptionedPicture& picture = GetParam();
    for (const artgen::Caption& control : picture.captions) {
        const int x0 = control.x - picture.panelX, y0 = control.y - picture.panelY;
        int painted = 0;
        for (int y = std::max(y0, rim); y < std::min(y0 + 24, image.height - rim); ++y)
            for (int x = std::max(x0, rim); x < std::min(x0 + control.width, width - rim); ++x)
                painted += Colour(x, y) != face;
        EXPECT_EQ(painted, 0) << "under the control captioned \"" << control.text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(RunTree, CaptionedPictures, testing::ValuesIn(Pictures()));

}  // namespace
