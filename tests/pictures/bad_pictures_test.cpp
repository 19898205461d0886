// Damaged pictures found from outside, a few dozen bytes each, with headers no real picture has: a PSD whose
// channels are 39,688 bits deep (FreeImage read past its buffers and the program crashed opening a layout that
// held it), a PSD of negative width and one of 253-bit channels (FreeImage wrote past a heap buffer), and a
// 64 x 64 PNG whose text chunk announces 2 GiB (libpng, asked for the header alone, allocated and cleared it).
// Then pictures that state 16,384 x 16,384 pixels their data does not hold: run-length coded BMP files that end
// at once or after one run (each decoded to a whole picture of 1 GiB and more, or kept as a texture of that
// size), and a run-length coded PSD whose row lengths are all 0 (decoded from zeros past its end). Beside them,
// pictures of a format a layout does not use under a layout picture's name. Through the texture loader, the
// image pool and the loaders' probe alike, each loads nothing, is reported once (the texture loader reports
// nothing itself: its owner does, once), and costs no more memory than a real picture of its size. A 1 x 1 PSD
// whose black cannot be a colour blended against white with its alpha (the decoder converted a float out of a
// byte's range) loads as what it holds.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/engine/texture.h"
#include "frontend/game/image_slot_pool.h"
#include "tests/game/messages_during.h"
#include "tests/library/test_files.h"
#include "tests/pictures/picture_files.h"

namespace {

const std::string kNotValid = "This is not a valid bitmap file. You must use a .png, .bmp, or .psd file";

// The largest picture these files hold is 64 x 64 (16 KiB of pixels): whatever a loader allocates for one of
// them beyond a few MiB is allocated for what the header claims, not for what the file holds.
constexpr long kMemoryBudget = 16L << 20;

long StatusBytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size())) * 1024;
    return 0;
}

// How far the resident memory rose above its level while `work` ran: the high-water mark is reset first.
long PeakGrowth(const std::function<void()>& work)
{
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusBytes("VmRSS:");
    work();
    return StatusBytes("VmHWM:") - before;
}

using Bgra = std::array<uint8_t, 4>;

struct Loader {
    const char* name;
    bool makesTextures;  // the texture loader: it reads the program's DDS menu art, and has no GL here
    std::vector<std::string> messages;  // what the loader itself reports for a picture it refuses
    // True when something was loaded; `pixel` is then the first pixel, when the loader decodes.
    std::function<bool(const std::string& path, std::optional<Bgra>& pixel)> load;
};

}  // namespace

TEST(BadPictures, EachLoadsNothingOrWhatItHoldsIsReportedOnceAndCostsNoMoreThanARealPictureOfItsSize)
{
    TemporaryFolder temp;
    ImageSlotPool pool;
    const Loader loaders[] = {
        {"the texture loader",
         true,
         {},
         [](const std::string& path, std::optional<Bgra>&) { return Texture().LoadFromFile(path); }},
        {"the image pool",
         false,
         {kNotValid},
         [&](const std::string& path, std::optional<Bgra>& pixel) {
             const int slot = pool.TakeSlot();
             const bool loaded = pool.LoadImageSlot(path.c_str(), slot) != ImageLoad::kFailed;
             EXPECT_EQ(pool[slot].inUse, loaded);
             if (loaded) {
                 const uint8_t* bits = FreeImage_GetBits(pool[slot].bitmap);
                 pixel = Bgra{bits[0], bits[1], bits[2], bits[3]};
             }
             pool.FreeImageSlot(slot);
             return loaded;
         }},
        {"the loaders' probe",
         false,
         {kNotValid},
         [&](const std::string& path, std::optional<Bgra>&) {
             float width = -1, height = -1;
             const bool measured = pool.ProbeImageSize(path.c_str(), width, height);
             EXPECT_EQ(width, measured ? width : 0.0f);
             return measured;
         }},
    };
    struct Case {
        const char* name;  // as a layout names its pictures
        Bytes file;
        bool dds;
        std::optional<Bgra> holds;  // a picture that loads: its one pixel
    };
    const fs::path fixtures = BAD_PICTURES_DIR;
    const Case cases[] = {
        {"AlphaSeg0.png", ReadBytes(fixtures / "psd-channel-depth-39688.psd"), false, {}},
        {"AlphaSeg1.png", ReadBytes(fixtures / "psd-negative-width.psd"), false, {}},
        {"AlphaSeg2.png", ReadBytes(fixtures / "psd-channel-depth-253.psd"), false, {}},
        {"LampsOn1.png", ReadBytes(fixtures / "png-chunk-length-2gb.png"), false, {}},
        {"LampsOn2.png", ReadBytes(fixtures / "bmp-rle4-ends-at-once-16384x16384.bmp"), false, {}},
        {"LampsOn3.png", ReadBytes(fixtures / "bmp-rle4-ends-at-once-16384x16383.bmp"), false, {}},
        {"LampsOn4.png", ReadBytes(fixtures / "bmp-rle4-ends-at-once-16384x16382.bmp"), false, {}},
        {"LampsOn5.png", ReadBytes(fixtures / "bmp-rle4-ends-at-once-16384x16381.bmp"), false, {}},
        {"LampsMap1.png", ReadBytes(fixtures / "bmp-rle8-ends-at-once-16384x16384.bmp"), false, {}},
        {"Band0.png", ReadBytes(fixtures / "bmp-rle8-two-colours-16384x16384.bmp"), false, {}},
        {"AlphaBack.png", ReadBytes(fixtures / "psd-rle-zero-rows-16384x16384.psd"), false, {}},
        {"AlphaSegDot.png", ReadBytes(fixtures / "psd-rgba-alpha-out-of-range.psd"), false,
         Bgra{0, 0, 0, 128}},
        {"LampsOff.png", SavedPicture(FIF_TARGA, 64, 64, 32), false, {}},
        {"Seg0.png", SavedPicture(FIF_JPEG, 64, 64, 24), false, {}},
        {"Seg1.png", DdsPicture(64, 64), true, {}},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.file.empty()) << c.name;
        WriteBytes(c.name, c.file);
        for (const Loader& loader : loaders) {
            // The texture loader would make a texture of a picture it loads.
            if ((c.dds || c.holds) && loader.makesTextures) continue;
            SCOPED_TRACE(std::string(c.name) + " through " + loader.name);
            bool loaded = !c.holds;
            std::optional<Bgra> pixel;
            std::vector<std::string> messages;
            const long growth = PeakGrowth([&] {
                messages = MessagesDuring([&] { loaded = loader.load(c.name, pixel); }, "Zelko - Error!");
            });
            EXPECT_EQ(loaded, c.holds.has_value());
            if (pixel) {
                EXPECT_EQ(pixel, c.holds);
            }
            EXPECT_EQ(messages, loaded ? std::vector<std::string>{} : loader.messages);
            EXPECT_LT(growth, kMemoryBudget);
        }
    }
}
