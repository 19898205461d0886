// The pool of working images: taking and freeing slots, loading pictures as 32-bit images, and the
// loaders' size probe, which reads and never writes.
#include <FreeImage.h>

#include <algorithm>
#include <functional>
#include <map>

#include "frontend/game/image_slot_pool.h"
#include "tests/game/fake_cores.h"
#include "tests/game/psd_picture.h"
#include "tests/library/free_image_bytes.h"
#include "tests/library/test_files.h"

namespace {

// Only message boxes with this title are collected by MessagesDuring, so every expected text below
// is one shown under this title.
const std::string kTitle = "Zelko - Error!";
// The text expected for any failed load of a file that exists but is not taken as a picture.
const std::string kNotValid = "This is not a valid bitmap file. You must use a .png, .bmp, or .psd file";

// A picture of `width` x `height` at `bpp` bits per pixel saved as `format`.
Bytes Picture(FREE_IMAGE_FORMAT format, int width, int height, int bpp)
{
    FIBITMAP* image = FreeImage_Allocate(width, height, bpp);
    // Both densities are set to 3780 so the ReadInfo test can check that the pool copies them from
    // the bitmap it loaded.
    FreeImage_SetDotsPerMeterX(image, 3780);
    FreeImage_SetDotsPerMeterY(image, 3780);
    Bytes bytes = FreeImageBytes(image, format);
    // The bitmap is unloaded once it has been turned into bytes; the fixture keeps only those
    // bytes.
    FreeImage_Unload(image);
    return bytes;
}

// Takes a copy and shortens it; used to make a PNG cut at half its length, which must fail to
// load.
Bytes Cut(Bytes bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

// What a folder holds: names and bytes.
std::map<std::string, Bytes> Contents(const fs::path& folder)
{
    std::map<std::string, Bytes> contents;
    // Keyed by file name, with empty bytes for anything that is not a regular file, so a
    // before/after comparison catches any file added, removed or rewritten.
    for (const auto& entry : fs::directory_iterator(folder))
        contents[entry.path().filename().string()] =
            entry.is_regular_file() ? ReadBytes(entry.path()) : Bytes{};
    return contents;
}

}  // namespace

// Slots are handed out lowest first; freeing -1 or kSlotCount is out of range and changes nothing,
// so only slot 7 comes back, and loading into slot kSlotCount fails.
TEST(ImageSlotPool, SlotsAreTakenInOrderUntilAllFiftyAreInUse)
{
    ImageSlotPool pool;
    for (int slot = 0; slot < ImageSlotPool::kSlotCount; ++slot) EXPECT_EQ(pool.TakeSlot(), slot);
    EXPECT_EQ(pool.TakeSlot(), -1);
    pool.FreeImageSlot(7);
    pool.FreeImageSlot(-1);
    pool.FreeImageSlot(ImageSlotPool::kSlotCount);
    EXPECT_EQ(pool.TakeSlot(), 7);
    EXPECT_EQ(pool.TakeSlot(), -1);
    EXPECT_EQ(pool.LoadImageSlot("missing.png", ImageSlotPool::kSlotCount), ImageLoad::kFailed);
}

TEST(ImageSlotPool, PicturesLoadAsThirtyTwoBitImagesAndTheirFilesStayAsTheyWere)
{
    TemporaryFolder temp;
    ImageSlotPool freeImage;  // FreeImage for the fixtures
    const Bytes png8 = Picture(FIF_PNG, 64, 64, 8);
    struct Case {
        const char* name;
        Bytes file;  // empty: no file, a directory ("folder") or a link to nothing ("link to nothing")
        ImageLoad result;
        int32_t format;
        uint32_t width, height;
    };
    // 32-bit PNG is the only case loaded as it is; other depths are converted; 16384 pixels on a
    // side still loads while 16385 does not; JPEG fails even though FreeImage writes it.
    const Case cases[] = {
        {"24-bit BMP", Picture(FIF_BMP, 3, 2, 24), ImageLoad::kConverted, FIF_BMP, 3, 2},
        {"32-bit PNG", Picture(FIF_PNG, 5, 4, 32), ImageLoad::kLoaded, FIF_PNG, 5, 4},
        {"8-bit PNG", png8, ImageLoad::kConverted, FIF_PNG, 64, 64},
        {"PSD", PsdPicture(), ImageLoad::kConverted, FIF_PSD, 2, 2},
        {"16384 pixels wide", Picture(FIF_PNG, 16384, 1, 8), ImageLoad::kConverted, FIF_PNG, 16384, 1},
        {"16385 pixels wide", Picture(FIF_PNG, 16385, 1, 8), ImageLoad::kFailed, -1, 0, 0},
        {"16385 pixels high", Picture(FIF_BMP, 1, 16385, 8), ImageLoad::kFailed, -1, 0, 0},
        {"JPEG", Picture(FIF_JPEG, 8, 8, 24), ImageLoad::kFailed, -1, 0, 0},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, ImageLoad::kFailed, -1, 0, 0},
        {"cut-off PNG", Cut(png8, png8.size() / 2), ImageLoad::kFailed, -1, 0, 0},
        {"empty file", Bytes{}, ImageLoad::kFailed, -1, 0, 0},
        {"no file", Bytes{}, ImageLoad::kFailed, -1, 0, 0},
        {"link to nothing", Bytes{}, ImageLoad::kFailed, -1, 0, 0},
        {"folder", Bytes{}, ImageLoad::kFailed, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every path ends in .png whatever its bytes, so the result depends on the contents: the
        // BMP case reports format FIF_BMP.
        const fs::path path = temp.Path() / (std::string(c.name) + ".png");
        const std::string name = c.name;
        if (name == "folder") {
            fs::create_directory(path);
        } else if (name == "link to nothing") {
            fs::create_symlink(temp.Path() / "gone.png", path);
        } else if (name != "no file") {
            WriteBytes(path, c.file);
        }
        // What is not there is named as missing; what is there but is no picture the pool takes is not valid.
        const bool missing = name == "no file" || name == "link to nothing";
        // Taken after the fixture is written, so only changes made by the load itself count.
        const auto before = Contents(temp.Path());
        // A fresh pool per case, so TakeSlot returns the first slot each time.
        ImageSlotPool pool;
        const int slot = pool.TakeSlot();
        ImageLoad result = ImageLoad::kFailed;
        const std::vector<std::string> messages =
            MessagesDuring([&] { result = pool.LoadImageSlot(path.c_str(), slot); }, kTitle);
        EXPECT_EQ(result, c.result);
        const std::string failure = missing ? path.string() + " is missing" : kNotValid;
        EXPECT_EQ(messages, c.result == ImageLoad::kFailed ? std::vector<std::string>{failure}
                                                           : std::vector<std::string>{});
        const ImageSlot& image = pool[slot];
        EXPECT_EQ(image.inUse, c.result != ImageLoad::kFailed);
        // A failed load leaves format -1 and zero sizes but still records the path it tried.
        EXPECT_EQ(image.format, c.format);
        EXPECT_EQ(image.path, path.string());
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.bitmap != nullptr, c.result != ImageLoad::kFailed);
        // Successful loads are 32 bits: pitch and line are 4 bytes per pixel, e.g. 12 for the 3 x
        // 2 BMP, whose dibSize must exceed its 24 pixel bytes.
        if (c.result != ImageLoad::kFailed) {
            EXPECT_EQ(image.bitsPerPixel, 32u);
            EXPECT_EQ(image.pitch, c.width * 4);
            EXPECT_EQ(image.line, c.width * 4);
            EXPECT_GT(image.dibSize, c.width * c.height * 4);
        }
        EXPECT_EQ(Contents(temp.Path()), before);  // nothing written, nothing converted in place
    }
}

TEST(ImageSlotPool, ReadInfoTakesTheBitmapsFigures)
{
    TemporaryFolder temp;
    WriteBytes(temp.Path() / "picture.bmp", Picture(FIF_BMP, 6, 3, 24));
    ImageSlotPool pool;
    const int slot = pool.TakeSlot();
    ASSERT_EQ(pool.LoadImageSlot("picture.bmp", slot), ImageLoad::kConverted);
    const ImageSlot& image = pool[slot];
    EXPECT_EQ(image.dotsPerMeterX, 3780u);
    EXPECT_EQ(image.dotsPerMeterY, 3780u);
    EXPECT_EQ(image.palette, nullptr);  // 32-bit images have none
    // image is a reference into the pool, so after FreeImageSlot it shows the cleared slot.
    pool.FreeImageSlot(slot);
    EXPECT_EQ(image.inUse, 0);
    EXPECT_EQ(image.bitmap, nullptr);
    EXPECT_EQ(image.width, 0u);
    EXPECT_EQ(image.bitsPerPixel, 0u);
}

// The loaders measure program artwork too: measuring only reads, and leaves no slot taken.
TEST(ImageSlotPool, TheSizeProbeReadsAndReleasesItsSlot)
{
    TemporaryFolder temp;
    fs::create_directories(temp.Path() / "Components");
    // BMP bytes under a .png name: the probe goes by contents, as the loader does.
    WriteBytes(temp.Path() / "Components" / "Button.png", Picture(FIF_BMP, 60, 120, 24));  // a BMP named .png
    const auto before = Contents(temp.Path() / "Components");
    ImageSlotPool pool;
    // Starting at -1 shows that the probe writes both values.
    float width = -1, height = -1;
    EXPECT_EQ(MessagesDuring(
                  [&] { EXPECT_TRUE(pool.ProbeImageSize("Components/Button.png", width, height)); }, kTitle),
              std::vector<std::string>{});
    EXPECT_EQ(width, 60);
    EXPECT_EQ(height, 120);
    EXPECT_EQ(Contents(temp.Path() / "Components"), before);

    EXPECT_EQ(
        MessagesDuring([&] { EXPECT_FALSE(pool.ProbeImageSize("Components/Missing.png", width, height)); },
                       kTitle),
        std::vector<std::string>{"Components/Missing.png is missing"});
    // A failed probe sets the size to zero.
    EXPECT_EQ(width, 0);
    // Both the successful and the failed probe released the slot they took.
    for (int slot = 0; slot < ImageSlotPool::kSlotCount; ++slot) EXPECT_EQ(pool[slot].inUse, 0) << slot;

    // A full pool is a failed load; the loader that asked reports it.
    for (int slot = 0; slot < ImageSlotPool::kSlotCount; ++slot) ASSERT_EQ(pool.TakeSlot(), slot);
    // With no slot free the probe fails without showing a box and zeroes both sizes.
    EXPECT_EQ(MessagesDuring(
                  [&] { EXPECT_FALSE(pool.ProbeImageSize("Components/Button.png", width, height)); }, kTitle),
              std::vector<std::string>{});
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}
