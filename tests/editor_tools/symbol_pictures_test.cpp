// The reel import pop-up's picture tools: loading symbol pictures into the pool, and removing black from
// pictures in place.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <array>

#include "frontend/editor/symbol_pictures.h"
#include "tests/editor_tools/artwork_fixture.h"
#include "tests/game/messages_during.h"
#include "tests/game/psd_picture.h"

namespace {

// Load only collects messages shown under this title, so the expected lists hold message texts
// alone.
const std::string kTitle = "Zelko - Error!";
const std::string kNoSymbolPlace = "All 40 symbol pictures are loaded; the other pictures were not loaded";
const std::string kNoSlot = "No working image is free for this picture";

class SymbolPictures : public testing::Test {
protected:
    // `count` pictures 1 x 1 to count x 1 pixels wide, every fifth a BMP; the open dialog's answer for them.
    std::string Pictures(int count)
    {
        // The answer is "open " followed by tab-separated paths. Picture i is i pixels wide, so a
        // loaded width shows which file landed in which place.
        std::string answer = "open ";
        for (int i = 1; i <= count; ++i) {
            const std::string path = layout_.tree.Folder("Symbols") + "symbol" + std::to_string(i) + ".png";
            WriteBytes(path, Encode(Picture(i, 1), i % 5 == 0 ? FIF_BMP : -1, 24));
            answer += (i > 1 ? "\t" : "") + path;
        }
        return answer;
    }

    std::vector<std::string> Load(const std::string& answer, std::vector<LoadedSymbol>& loaded)
    {
        platform::FileDialog dialog(DialogScript(layout_.tree, answer + "\n"), nullptr);
        // LoadSymbols fills slots_ and flags_ in place. The messages it shows while running are
        // returned for comparison.
        return MessagesDuring([&] { loaded = LoadSymbols(layout_.images, dialog, slots_, flags_); }, kTitle);
    }

    LayoutFixture layout_;
    // Both arrays start zeroed, so every place is free unless a test marks it.
    std::array<int32_t, kSymbolPictures> slots_{};
    std::array<uint8_t, kSymbolPictures> flags_{};
};

}  // namespace

TEST_F(SymbolPictures, FillTheFreePlacesAndStopWhenNoneIsLeft)
{
    flags_[0] = 1;  // already loaded
    // With place 0 taken, 39 places are free for 45 pictures. The last six are not loaded, and one
    // message reports this.
    const std::string answer = Pictures(45);
    const auto before = Snapshot(layout_.tree.Root() / "Symbols");
    std::vector<LoadedSymbol> loaded;
    EXPECT_EQ(Load(answer, loaded), std::vector<std::string>{kNoSymbolPlace});
    ASSERT_EQ(loaded.size(), 39u);
    // Place 0 is skipped, so the first picture (width 1) goes to place 1, the second to place 2,
    // and so on.
    for (int place = 1; place < kSymbolPictures; ++place) {
        const LoadedSymbol& symbol = loaded[size_t(place - 1)];
        EXPECT_EQ(symbol.index, place);
        EXPECT_EQ(symbol.width, uint32_t(place));  // picture `place` went to place `place`
        EXPECT_EQ(symbol.height, 1u);
        EXPECT_EQ(flags_[size_t(place)], 1);
        EXPECT_EQ(layout_.pool[slots_[size_t(place)]].width, uint32_t(place));
    }
    EXPECT_EQ(layout_.SlotsInUse(), 39);  // one slot a loaded picture, none for the pictures left over
    // The folder is unchanged, so loading only reads the pictures.
    EXPECT_EQ(Snapshot(layout_.tree.Root() / "Symbols"), before);
}

TEST_F(SymbolPictures, ASkippedPictureTakesNoPlaceAndAFullPoolEndsTheLoad)
{
    std::string answer = Pictures(4);
    // Inserting before the first tab puts the missing file second, ahead of symbol2.
    answer.insert(answer.find('\t'), "\t" + layout_.folder + "missing.png");  // second of five
    // Slots come out in order from 0, which shows the pool started empty. Three slots are left
    // free.
    for (int i = 0; i < ImageSlotPool::kSlotCount - 3; ++i) ASSERT_EQ(layout_.pool.TakeSlot(), i);
    std::vector<LoadedSymbol> loaded;
    EXPECT_EQ(Load(answer, loaded),
              (std::vector<std::string>{layout_.folder + "missing.png is missing", kNoSlot}));
    // symbol1, symbol2 and symbol3 take the three free slots. symbol4 finds none, which gives the
    // kNoSlot message and ends the load.
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[1].index, 1);
    EXPECT_EQ(loaded[1].width, 2u);  // the picture after the missing one took the next place
    EXPECT_EQ(std::count(flags_.begin(), flags_.end(), 1), 3);
    EXPECT_EQ(layout_.SlotsInUse(), ImageSlotPool::kSlotCount);
}

// The user chose the files in the dialog: each is rewritten where it lies, inside the layout folder or not, and
// a link leads to the file that is rewritten.
TEST(RemoveBlack, RewritesTheChosenPicturesWhereverTheyLieInTheirOwnFormat)
{
    LayoutFixture layout;
    Picture picture(3, 1);
    // The pixels are transparent black, opaque black and a non-black pixel (green 9).
    picture.pixels = {{0, 0, 0, 0}, {0, 0, 0, 255}, {0, 9, 0, 255}};
    Picture fixed = picture;
    // Only black pixels change: their red becomes 1 and their alpha is kept. The third pixel stays
    // as it was.
    fixed.pixels[0].r = fixed.pixels[1].r = 1;
    Picture opaqueFixed = fixed;
    // A 24-bit BMP stores no alpha, so the first pixel reads back opaque.
    opaqueFixed.pixels[0].a = 255;  // a 24-bit BMP has no alpha

    const std::string elsewhere = layout.tree.Folder("Elsewhere");
    const std::string outside = elsewhere + "outside.png", linked = elsewhere + "linked.png",
                      blocked = elsewhere + "blocked.png";
    for (const std::string& path : {outside, linked, blocked}) WriteBytes(path, Encode(picture));
    layout.Write("band.png", picture);
    layout.Write("band.bmp", picture, FIF_BMP, 24);
    WriteBytes(layout.folder + "band.psd", PsdPicture());
    // Through this folder link, link/outside.png is the same file as outside.
    fs::create_directory_symlink(elsewhere, layout.folder + "link");
    fs::create_symlink(linked, layout.folder + "symbol.png");
    // Its bytes are read after blocking, to check later that the failed write left them intact.
    BlockWrites(blocked);
    const auto psd = ReadBytes(layout.folder + "band.psd");
    const auto blockedBytes = ReadBytes(blocked);

    std::string answer = "open ";
    for (const std::string& path :
         {layout.folder + "band.png", layout.folder + "band.bmp", layout.folder + "band.psd", outside,
          layout.folder + "link/outside.png", layout.folder + "symbol.png", blocked})
        answer += path + "\t";
    answer.pop_back();
    platform::FileDialog dialog(DialogScript(layout.tree, answer + "\n"), nullptr);
    int changed = 0;
    EXPECT_EQ(MessagesDuring([&] { changed = RemoveBlack(layout.images, dialog); }, kTitle),
              (std::vector<std::string>{"Only .png and .bmp files can be written back: " + layout.folder +
                                            "band.psd was left as it is",
                                        "Could not write " + blocked}));
    // Five chosen paths were written: band.png, band.bmp, outside, link/outside.png (the same file
    // again) and symbol.png. band.psd and blocked were not.
    EXPECT_EQ(changed, 5);

    const Decoded png = Decode(layout.folder + "band.png");
    // PNG colour type 6 is RGBA, so the rewritten PNG keeps its alpha.
    EXPECT_EQ(png.pngColourType, 6u);
    EXPECT_EQ(png.picture, fixed);
    const Decoded bmp = Decode(layout.folder + "band.bmp");
    EXPECT_EQ(bmp.format, FIF_BMP);
    EXPECT_EQ(bmp.picture, opaqueFixed);
    EXPECT_EQ(ReadBytes(layout.folder + "band.psd"), psd);
    for (const std::string& path : {outside, linked}) {
        SCOPED_TRACE(path);
        const Decoded rewritten = Decode(path);
        EXPECT_EQ(rewritten.pngColourType, 6u);
        EXPECT_EQ(rewritten.picture, fixed);
    }
    // The link is still a link, so the rewrite went to its target and did not replace the link.
    EXPECT_TRUE(fs::is_symlink(layout.folder + "symbol.png")) << "the link still leads to the file";
    EXPECT_EQ(ReadBytes(blocked), blockedBytes);
    // RemoveBlack leaves no image slot taken.
    EXPECT_EQ(layout.SlotsInUse(), 0);
}
