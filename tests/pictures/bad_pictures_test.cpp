// Damaged pictures found from outside, a few dozen bytes each, with headers no real picture has: a PSD whose
// channels are 39,688 bits deep (FreeImage read past its buffers and the program crashed opening a layout that
// held it), a PSD of negative width and one of 253-bit channels (FreeImage wrote past a heap buffer), and a
// 64 x 64 PNG whose text chunk announces 2 GiB (libpng, asked for the header alone, allocated and cleared it).
// Beside them, pictures of a format a layout does not use under a layout picture's name. Through the texture
// loader, the image pool and the loaders' probe alike, each loads nothing, is reported once (the texture loader
// reports nothing itself: its owner does, once), and costs no more memory than a real picture of its size.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "frontend/engine/texture.h"
#include "frontend/game/image_slot_pool.h"
#include "tests/game/messages_during.h"
#include "tests/library/test_files.h"
#include "tests/pictures/picture_files.h"

namespace {

const std::string kNotValid = "This is not a valid bitmap file. You must use a .png, .bmp, or .psd file";

// The largest picture these files state is 64 x 64 (16 KiB of pixels): whatever a loader allocates for one of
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

struct Loader {
    const char* name;
    bool takesDds;                      // the texture loader reads the program's own DDS menu art
    std::vector<std::string> messages;  // what the loader itself reports for a picture it refuses
    std::function<bool(const std::string& path)> load;  // true when something was loaded
};

}  // namespace

TEST(BadPictures, EachLoadsNothingIsReportedOnceAndCostsNoMoreThanARealPictureOfItsSize)
{
    TemporaryFolder temp;
    ImageSlotPool pool;
    const Loader loaders[] = {
        {"the texture loader",
         true,
         {},
         [](const std::string& path) { return Texture().LoadFromFile(path); }},
        {"the image pool",
         false,
         {kNotValid},
         [&](const std::string& path) {
             const int slot = pool.TakeSlot();
             const bool loaded = pool.LoadImageSlot(path.c_str(), slot) != ImageLoad::kFailed;
             EXPECT_EQ(pool[slot].inUse, loaded);
             pool.FreeImageSlot(slot);
             return loaded;
         }},
        {"the loaders' probe",
         false,
         {kNotValid},
         [&](const std::string& path) {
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
    };
    const fs::path fixtures = BAD_PICTURES_DIR;
    const Case cases[] = {
        {"AlphaSeg0.png", ReadBytes(fixtures / "psd-channel-depth-39688.psd"), false},
        {"AlphaSeg1.png", ReadBytes(fixtures / "psd-negative-width.psd"), false},
        {"AlphaSeg2.png", ReadBytes(fixtures / "psd-channel-depth-253.psd"), false},
        {"LampsOn1.png", ReadBytes(fixtures / "png-chunk-length-2gb.png"), false},
        {"LampsOff.png", SavedPicture(FIF_TARGA, 64, 64, 32), false},
        {"Seg0.png", SavedPicture(FIF_JPEG, 64, 64, 24), false},
        {"Seg1.png", DdsPicture(64, 64), true},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.file.empty()) << c.name;
        WriteBytes(c.name, c.file);
        for (const Loader& loader : loaders) {
            if (c.dds && loader.takesDds) continue;
            SCOPED_TRACE(std::string(c.name) + " through " + loader.name);
            bool loaded = true;
            std::vector<std::string> messages;
            const long growth = PeakGrowth(
                [&] { messages = MessagesDuring([&] { loaded = loader.load(c.name); }, "Zelko - Error!"); });
            EXPECT_FALSE(loaded);
            EXPECT_EQ(messages, loader.messages);
            EXPECT_LT(growth, kMemoryBudget);
        }
    }
}
