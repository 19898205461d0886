// Importing and exporting layout pictures through scripted file dialogs, on a temporary fixture layout.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include "frontend/editor/artwork_import.h"
#include "frontend/editor/import_files.h"
#include "frontend/game/layout_picture.h"
#include "tests/editor_tools/artwork_fixture.h"
#include "tests/game/messages_during.h"

namespace {

// Passed to MessagesDuring to pick out the messages shown under this title.
const std::string kTitle = "Zelko - Error!";
// Expected for a file that is not PNG, BMP or PSD or cannot be loaded, such as a JPEG or a cut-off
// PNG.
const std::string kNotValid = "This is not a valid bitmap file. You must use a .png, .bmp, or .psd file";

// Bgra stores blue first, so the arguments are reversed here, and alpha is always opaque.
Bgra Rgb(int r, int g, int b)
{
    return Bgra{uint8_t(b), uint8_t(g), uint8_t(r), 255};
}

// The unlit artwork: a coloured block over most of the picture, black beyond.
Picture LampsOff()
{
    // Only the top-left 2000 x 2000 block is coloured (red 40, green and blue from x and y modulo
    // 256); the rest of the full-size picture stays opaque black.
    Picture off(kFullArtworkSize, kFullArtworkSize);
    for (int y = 0; y < 2000; ++y)
        for (int x = 0; x < 2000; ++x) off.at(x, y) = Rgb(40, x & 255, y & 255);
    return off;
}

// A 1024 x 768 picture: unlit colours on the left, black in the middle, lit colours on the right.
Picture LitPicture(const Picture& off)
{
    // Columns 0-299 copy LampsOff and so count as unlit, columns 300-599 are black and also unlit,
    // and columns 600-1023 carry red 200 and so differ from LampsOff.
    Picture picture(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            picture.at(x, y) = x < 300 ? off.at(x, y) : x < 600 ? kOpaqueBlack : Rgb(200, x & 255, 7);
    return picture;
}

// Each test gets a fresh layout with LampsOff, lamp layer 3 with its map and LED picture Seg0,
// plus a Pictures folder for the files the dialog picks.
class ArtworkImport : public testing::Test {
protected:
    void SetUp() override
    {
        off_ = LampsOff();
        layout_.Write(PictureName(LayoutPicture::LampsOff), off_);
        layout_.Write("LampsOn3.png", Picture(16, 16, Rgb(1, 2, 3)));
        layout_.Write("LampsMap3.png", Picture(16, 16, kOpaqueWhite));
        layout_.Write("Seg0.png", Picture(8, 8, Rgb(9, 9, 9)));
        pictures_ = layout_.tree.Folder("Pictures");
    }

    // Imports with the dialog answering `answer`; the messages shown meanwhile.
    std::vector<std::string> Import(const std::string& answer, int page, int target, bool& replaced)
    {
        // The answer becomes the next file dialog's only line, for example "open <path>" or
        // "cancel".
        platform::FileDialog dialog(DialogScript(layout_.tree, answer + "\n"), nullptr);
        return MessagesDuring(
            [&] { replaced = ImportLayoutImage(layout_.images, dialog, page, target, imported_); }, kTitle);
    }

    // Imports `picture`, saved as a 24-bit BMP, without a message; `expected` is what the screen is told.
    void ImportBmp(const Picture& picture, int page, int target, const ImportedImage& expected)
    {
        const std::string source = pictures_ + "picture.bmp";
        // Saved as a 24-bit BMP, so the import must convert the picture to RGBA before writing a
        // PNG.
        WriteBytes(source, Encode(picture, FIF_BMP, 24));
        bool replaced = false;
        // No message may be shown, and the ImportedImage handed to the screen must match in path,
        // size and failure text.
        EXPECT_EQ(Import("open " + source, page, target, replaced), std::vector<std::string>{});
        ASSERT_TRUE(replaced);
        EXPECT_EQ(imported_.path, expected.path);
        EXPECT_EQ(imported_.width, expected.width);
        EXPECT_EQ(imported_.height, expected.height);
        EXPECT_EQ(imported_.failure, expected.failure);
    }

    // The layout's and the pictures' files (not the dialog's answers).
    std::map<std::string, std::string> Files() const
    {
        auto files = Snapshot(layout_.tree.Root());
        // DialogScript rewrites this file on every import, so it is dropped before snapshots are
        // compared.
        files.erase("dialogs/answers.txt");
        return files;
    }

    LayoutFixture layout_;
    Picture off_;
    std::string pictures_;
    ImportedImage imported_;
};

}  // namespace

TEST(ImportFiles, EachPageAndTargetNamesItsPictureAndBitmap)
{
    struct Case {
        int page, target;
        const char* name;  // null: no file
        const char* failure;
    };
    // Each page maps targets to files by its own offset. On the lamps page target 8 names
    // LampsOn7. On the LED page target 9 names Seg7 and target 2 names Seg0. On the alpha page
    // target 17 names AlphaSeg15, with 18 and 19 for the comma and dot.
    const Case cases[] = {
        {0, 0, "LampsOff.png", "Could not initialize the Lamps Off BMP object."},
        {0, 8, "LampsOn7.png", "Could not initialize the Lamps On 7 BMP object."},
        {0, 9, nullptr, nullptr},
        {1, 1, "SegGlass.png", "Could not initialize the Segs Glass BMP object."},
        {1, 9, "Seg7.png", "Could not initialize the Segs 7 BMP object."},
        {1, 10, nullptr, nullptr},
        {2, 17, "AlphaSeg15.png", "Could not initialize the Alpha 15 BMP object."},
        {2, 18, "AlphaSegComma.png", "Could not initialize the Alpha Comma BMP object."},
        {2, 19, "AlphaSegDot.png", "Could not initialize the Alpha Dot BMP object."},
        {2, 20, nullptr, nullptr},
        {3, 15, "Prism150.png", "Could not initialize the Prism Lamps Left BMP object."},
        {3, 12 + kSecondPrismPicture, "Prism121.png",
         "Could not initialize the Prism Lamps Right BMP object."},
        {3, 16, nullptr, nullptr},
        {4, 0, nullptr, nullptr},
        {0, -1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.target));
        ImportFile file;
        // FindImportFile returns false past a page's last button, for a negative target and for an
        // unknown page; such a case stops here.
        ASSERT_EQ(FindImportFile(c.page, c.target, file), c.name != nullptr);
        if (c.name == nullptr) continue;
        EXPECT_EQ(file.name, c.name);
        EXPECT_EQ(file.failure, c.failure);
    }
}

TEST_F(ArtworkImport, ABmpBecomesAPaddedMaskedLampLayerWithItsMap)
{
    // The picture is 1024 x 768, but the lamp layer must come out at 4096 x 4096, the size of
    // LampsOff.
    const Picture picture = LitPicture(off_);
    const std::string source = pictures_ + "picture.bmp";
    ImportBmp(
        picture, import_page::kLamps, 4,
        {layout_.folder + "LampsOn3.png", 4096, 4096, "Could not initialize the Lamps On 3 BMP object."});

    // Target 4 on the lamps page writes both the lit layer LampsOn3 and its map LampsMap3,
    // replacing the 16 x 16 pictures from SetUp.
    const Decoded on = Decode(layout_.folder + "LampsOn3.png");
    const Decoded map = Decode(layout_.folder + "LampsMap3.png");
    for (const Decoded* written : {&on, &map}) {
        EXPECT_EQ(written->format, FIF_PNG);
        EXPECT_EQ(written->pngColourType, 6u);  // RGBA: loads as 32-bit without a conversion
        ASSERT_EQ(written->picture.width, 4096);
        ASSERT_EQ(written->picture.height, 4096);
    }
    // Lit exactly where the padded picture differs from LampsOff and is not black: the right part of the
    // picture. Its padding is black, and so unlit, also over LampsOff's coloured block.
    int mismatches = 0;
    for (int y = 0; y < 4096; ++y) {
        for (int x = 0; x < 4096; ++x) {
            // Only columns 600-1023 of the top 768 rows are lit. Columns below 300 match LampsOff,
            // columns 300-599 are black, and everything beyond the picture is padding.
            const bool lit = x >= 600 && x < 1024 && y < 768;
            const Bgra colour = lit ? picture.at(x, y) : kOpaqueBlack;
            mismatches +=
                on.picture.at(x, y) != colour || map.picture.at(x, y) != (lit ? kOpaqueWhite : kOpaqueBlack);
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(ReadBytes(source), Encode(picture, FIF_BMP, 24));  // the chosen file is only read
    // LampsOff is only compared against and never rewritten.
    EXPECT_EQ(Decode(layout_.folder + PictureName(LayoutPicture::LampsOff)).picture, off_);
    // Every image slot the import took must have been freed.
    EXPECT_EQ(layout_.SlotsInUse(), 0);
}

TEST_F(ArtworkImport, AnLedPictureIsWrittenAsAThirtyTwoBitPngOfItsOwnSize)
{
    // A diagonal pattern with an orange colour checks that the pixels survive BMP-to-PNG exactly;
    // LED pictures keep their own size and are not padded.
    Picture picture(40, 60);
    picture.Paint([](int x, int y) { return (x + y) % 3 == 0; }, Rgb(250, 128, 3));
    ImportBmp(picture, import_page::kLeds, 2,
              {layout_.folder + "Seg0.png", 40, 60, "Could not initialize the Segs 0 BMP object."});
    const Decoded written = Decode(imported_.path);
    EXPECT_EQ(written.pngColourType, 6u);
    EXPECT_EQ(written.picture, picture);
}

TEST_F(ArtworkImport, AFailedImportLeavesEveryFileAsItWasWithOneMessage)
{
    Picture picture = LitPicture(off_);
    // Cut in half, the PNG keeps its header but loses part of its data, so it still cannot be
    // loaded.
    const Bytes png = Encode(picture);
    WriteBytes(pictures_ + "lamps.jpg", Encode(picture, FIF_JPEG, 24));
    WriteBytes(pictures_ + "cut.png", Bytes(png.begin(), png.begin() + png.size() / 2));
    WriteBytes(pictures_ + "lamps.png", png);
    // Each case's prepare runs before its snapshot and is not undone, so later cases start from
    // earlier changes; "a small LampsOff" writes the file that "no LampsOff" removed.
    struct Case {
        const char* name;
        std::string answer;
        std::function<void()> prepare;
        std::vector<std::string> messages;
    };
    const std::string folder = layout_.folder;
    const Case cases[] = {
        {"cancelled", "cancel", [] {}, {}},
        {"a JPEG", "open " + pictures_ + "lamps.jpg", [] {}, {kNotValid}},
        {"a cut-off PNG", "open " + pictures_ + "cut.png", [] {}, {kNotValid}},
        {"a missing picture",
         "open " + pictures_ + "missing.png",
         [] {},
         {pictures_ + "missing.png is missing"}},
        {"an unwritable map",
         "open " + pictures_ + "lamps.png",
         [&] { BlockWrites(folder + "LampsMap3.png"); },
         {"Could not write " + folder + "LampsMap3.png"}},
        {"an unwritable folder",
         "open " + pictures_ + "lamps.png",
         [&] {
             // With both files blocked only LampsOn3 is reported, so its write is tried before the
             // map's and no second message follows.
             BlockWrites(folder + "LampsOn3.png");
             BlockWrites(folder + "LampsMap3.png");
         },
         {"Could not write " + folder + "LampsOn3.png"}},
        {"no LampsOff",
         "open " + pictures_ + "lamps.png",
         [&] { fs::remove(folder + PictureName(LayoutPicture::LampsOff)); },
         {folder + "LampsOff.png is missing: a 4096 x 4096 picture is needed there"}},
        {"a small LampsOff",
         "open " + pictures_ + "lamps.png",
         [&] { layout_.Write(PictureName(LayoutPicture::LampsOff), Picture(64, 64)); },
         {folder + "LampsOff.png is not 4096 x 4096 pixels"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const auto before = Files();
        // Starting from true shows that the import itself set replaced to false.
        bool replaced = true;
        EXPECT_EQ(Import(c.answer, import_page::kLamps, 4, replaced), c.messages);
        EXPECT_FALSE(replaced);
        // No file below the tree changed, so no partly written layer or map was left behind.
        EXPECT_EQ(Files(), before);
        EXPECT_EQ(layout_.SlotsInUse(), 0);
    }
}

TEST_F(ArtworkImport, ExportCopiesTheLayoutPictureToTheChosenPath)
{
    const std::string target = pictures_ + "exported.png";
    WriteText(pictures_ + "file", "a regular file");
    struct Case {
        const char* name;
        std::string answer;
        int page, target;
        std::vector<std::string> messages;
        bool copied;
    };
    // On the LED page target 2 is Seg0.png, written in SetUp, target 3 is Seg1.png, which does not
    // exist, and target 10 has no file and fails without a message.
    const Case cases[] = {
        {"cancelled", "cancel", import_page::kLeds, 2, {}, false},
        {"a button without a file", "save " + target, import_page::kLeds, 10, {}, false},
        {"a missing layout picture",
         "save " + target,
         import_page::kLeds,
         3,
         {"Could not read " + layout_.folder + "Seg1.png"},
         false},
        {"a path below a regular file",
         "save " + pictures_ + "file/exported.png",
         import_page::kLeds,
         2,
         {"Could not write " + pictures_ + "file/exported.png"},
         false},
        {"copied", "save " + target, import_page::kLeds, 2, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Files();
        platform::FileDialog dialog(DialogScript(layout_.tree, c.answer + "\n"), nullptr);
        // Starts opposite to the expected result, so the call must set it.
        bool exported = !c.copied;
        EXPECT_EQ(
            MessagesDuring([&] { exported = ExportLayoutImage(layout_.images, dialog, c.page, c.target); },
                           kTitle),
            c.messages);
        EXPECT_EQ(exported, c.copied);
        auto expected = before;
        // A copy has Seg0.png's size and hash under the new name, and every other file is
        // unchanged.
        if (c.copied) expected["Pictures/exported.png"] = expected["Layout/Seg0.png"];
        EXPECT_EQ(Files(), expected);
    }
}

TEST(LayoutImages, ANewCanvasIsFullSizeOpaqueBlackInASlotInUse)
{
    LayoutFixture layout;
    const int slot = 7;
    // NewCanvas marks the slot in use and gives it a 4096 x 4096 bitmap.
    ASSERT_TRUE(layout.images.NewCanvas(slot));
    EXPECT_EQ(layout.pool[slot].inUse, 1);
    const PixelView canvas = PixelView::Of(layout.pool[slot].bitmap);
    ASSERT_EQ(canvas.Width(), 4096);
    ASSERT_EQ(canvas.Height(), 4096);
    int other = 0;
    for (int y = 0; y < 4096; ++y)
        for (int x = 0; x < 4096; ++x) other += canvas.Get(x, y) != kOpaqueBlack;
    EXPECT_EQ(other, 0);
    // Slot indices below 0 or at kSlotCount lie outside the pool and are refused.
    EXPECT_FALSE(layout.images.NewCanvas(-1));
    EXPECT_FALSE(layout.images.NewCanvas(ImageSlotPool::kSlotCount));
    // Freeing the one slot taken returns the pool to no slots in use.
    layout.pool.FreeImageSlot(slot);
    EXPECT_EQ(layout.SlotsInUse(), 0);
}
