// Every picture the front end loads by name is in the run tree with its size, format and sprite layout.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "image_reader.h"

namespace {

// Width 0 means "do not check the width": the test compares widths only for entries whose width
// differs from it, so the three fonts are checked by height alone.
constexpr int anyWidth = 0;
constexpr int states = 5;  // sprite sheet rows: idle, hover, pressed, selected, disabled

enum class Kind {
    Picture,     // some visible pixels
    FullScreen,  // drawn over the whole screen: no transparent pixel
    Sheet,       // five state rows of equal height that all differ
    TableCell,   // a sheet whose cells leave their last 8 rows clear (the picker's rows overlap by 8)
};

// One row of the parameter table; the test loads it from ARTWORK_ROOT plus "/" plus the path.
struct ArtFile {
    const char* path;  // relative to the run tree
    FREE_IMAGE_FORMAT format;
    int width;
    int height;
    Kind kind;
};

// Lets gtest name a failing parameter by its path instead of dumping the struct's bytes.
void PrintTo(const ArtFile& f, std::ostream* os)
{
    *os << f.path;
}

// Each macro joins the string literal that follows it at compile time, so GENERAL "cursor.png" is
// one path; CursorStrip reuses GENERAL the same way.
#define GENERAL "Components/Menu/General/"
#define MAIN    "Components/Menu/MainMenu/"
#define PICKER  "Components/Menu/Offline Layout Menu/"

const ArtFile artFiles[] = {
    {GENERAL "zelkofont.dds", FIF_DDS, anyWidth, 128, Kind::Picture},
    {GENERAL "zelkofont3.png", FIF_PNG, anyWidth, 32, Kind::Picture},
    {GENERAL "font.dds", FIF_DDS, anyWidth, 16, Kind::Picture},
    {GENERAL "cursor.png", FIF_PNG, 40 * 32, 32, Kind::Picture},
    {MAIN "Background1.dds", FIF_DDS, 2560, 1600, Kind::FullScreen},
    {MAIN "ZelkoMenuLogo.dds", FIF_DDS, 128, 128, Kind::Picture},
    {MAIN "MainMenu1.dds", FIF_DDS, 1024, 128 * states, Kind::Sheet},
    {MAIN "MainMenu2.dds", FIF_DDS, 1024, 128 * states, Kind::Sheet},
    {MAIN "MainMenu3.dds", FIF_DDS, 1024, 128 * states, Kind::Sheet},
    {MAIN "MainMenu4.dds", FIF_DDS, 1024, 128 * states, Kind::Sheet},
    {MAIN "MainMenu5.dds", FIF_DDS, 1024, 128 * states, Kind::Sheet},
    {MAIN "MainMenu6.dds", FIF_DDS, 1024, 128 * states, Kind::Sheet},
    {PICKER "Background2.dds", FIF_DDS, 2560, 1600, Kind::FullScreen},
    {PICKER "ZelkoMenuLogo.dds", FIF_DDS, 128, 128, Kind::Picture},
    {PICKER "ScrollDown.dds", FIF_DDS, 128, 128 * states, Kind::Sheet},
    {PICKER "ScrollUp.dds", FIF_DDS, 128, 128 * states, Kind::Sheet},
    {PICKER "Back.dds", FIF_DDS, 128, 128 * states, Kind::Sheet},
    {PICKER "OfflineMenu1.dds", FIF_DDS, 512, 128 * states, Kind::TableCell},
    {PICKER "OfflineMenu2.dds", FIF_DDS, 512, 128 * states, Kind::TableCell},
    {PICKER "OfflineMenu3.dds", FIF_DDS, 512, 128 * states, Kind::TableCell},
    {PICKER "OfflineMenu4.dds", FIF_DDS, 512, 128 * states, Kind::TableCell},
    {PICKER "OfflineMenu5.dds", FIF_DDS, 512, 128 * states, Kind::TableCell},
    {PICKER "ButtonPlain.dds", FIF_DDS, 512, 128 * states, Kind::TableCell},
    {"data/Credits.dds", FIF_DDS, 2560, 1600, Kind::FullScreen},
    {"data/Zelkoname.dds", FIF_DDS, 1340, 584, Kind::Picture},
    {"data/logo.dds", FIF_DDS, 1340, 584, Kind::Picture},
    {"data/zelkoHEXAGONS.dds", FIF_DDS, 1340, 584, Kind::Picture},
    {"data/DemoButton.dds", FIF_DDS, 256, 128 * states, Kind::Sheet},
};

// Counts pixels with non-zero alpha in rows top up to but not including bottom, across the full
// width; an empty row range gives 0.
int countVisible(const LoadedImage& image, int top, int bottom)
{
    int visible = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x) visible += image.alpha(x, y) != 0;
    return visible;
}

class ArtworkFile : public testing::TestWithParam<ArtFile> {};

TEST_P(ArtworkFile, HasItsSizeFormatAndLayout)
{
    const ArtFile& f = GetParam();
    LoadedImage image;
    // ASSERT ends this parameter's test on a failed load, so no later check reads an empty image.
    ASSERT_TRUE(readImage(std::string(ARTWORK_ROOT) + "/" + f.path, image)) << "missing or unreadable";
    EXPECT_EQ(image.format, f.format);
    // The sheet checks below rely on this, as rowBytes counts 4 bytes per pixel.
    EXPECT_EQ(image.bitsPerPixel, 32);
    if (f.width != anyWidth) {
        EXPECT_EQ(image.width, f.width);
    }
    EXPECT_EQ(image.height, f.height);

    switch (f.kind) {
        case Kind::Picture:
            EXPECT_GT(countVisible(image, 0, image.height), 0);
            break;
        case Kind::FullScreen:
            // Every pixel must be visible: for 2560 by 1600 the count must be 4096000.
            EXPECT_EQ(countVisible(image, 0, image.height), image.width * image.height);
            break;
        case Kind::Sheet:
        case Kind::TableCell: {
            // A sheet 128 * 5 = 640 high gives rows of 128 pixels.
            const int rowHeight = image.height / states;
            // Bytes in one state row taken as one block: 1024 wide gives 1024 * 128 * 4 = 524288.
            const size_t rowBytes = size_t(image.width) * rowHeight * 4;
            for (int a = 0; a < states; ++a) {
                EXPECT_GT(countVisible(image, a * rowHeight, (a + 1) * rowHeight), 0)
                    << "state " << a << " is empty";
                if (f.kind == Kind::TableCell) {
                    // The last 8 rows of state a: for a = 0 with 128-pixel rows, rows 120 to 127
                    // must have no visible pixel.
                    EXPECT_EQ(countVisible(image, (a + 1) * rowHeight - 8, (a + 1) * rowHeight), 0)
                        << "state " << a << " paints its last 8 rows";
                }
                // Starting b at a + 1 compares each pair of states once: 10 pairs for 5 states.
                for (int b = a + 1; b < states; ++b)
                    EXPECT_NE(
                        std::memcmp(image.pixel(0, a * rowHeight), image.pixel(0, b * rowHeight), rowBytes),
                        0)
                        << "states " << a << " and " << b << " look the same";
            }
            break;
        }
    }
}

// Runs the parameterised test once for each entry of artFiles.
INSTANTIATE_TEST_SUITE_P(RunTree, ArtworkFile, testing::ValuesIn(artFiles));

// Cursor types 1 to 6 are drawn centred on the mouse, the others with the mouse at their top-left
// corner: each cursor must show something under its hot spot.
TEST(CursorStrip, EachCursorCoversItsHotSpot)
{
    LoadedImage strip;
    ASSERT_TRUE(readImage(std::string(ARTWORK_ROOT) + "/" GENERAL "cursor.png", strip));
    ASSERT_EQ(strip.width, 40 * 32);
    // The strip holds 40 cursor types, one 32-pixel-wide cell each.
    for (int type = 0; type < 40; ++type) {
        const bool centred = type >= 1 && type <= 6;
        // Hot spot test point: type 3 is centred, so x = 3 * 32 + 16 = 112 and y = 16; type 10 is
        // not, so x = 322 and y = 2.
        const int x = type * 32 + (centred ? 16 : 2), y = centred ? 16 : 2;
        // Alpha above 0 means the cursor shows something at that point.
        EXPECT_GT(strip.alpha(x, y), 0) << "cursor type " << type;
    }
}

}  // namespace
