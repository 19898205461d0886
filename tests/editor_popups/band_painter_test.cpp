// The reel band painter: which cell the mouse is over, where a symbol picture lands in the band, and painting
// with the button held: saved at once, shown again, failures reported once.
#include <gtest/gtest.h>

#include "frontend/editor/reel_window.h"
#include "tests/editor_popups/pop_up_fixture.h"

namespace {

TEST(ReelWindow, IsCentredWholePixelsDownTowardZero)
{
    struct Case {
        float width, height;
        int left, top;
    };
    for (const Case& c : {Case{1920, 1080, 448, 156}, Case{1280, 800, 128, 16}, Case{1023, 767, 0, 0},
                          Case{320, 200, -352, -284}}) {
        const WindowCorner corner = ReelWindowCorner(c.width, c.height);
        EXPECT_EQ(corner.left, c.left) << c.width;
        EXPECT_EQ(corner.top, c.top) << c.height;
    }
}

// Strips from x 6 to 86 (band) and 96 to 176 (mask-back), y 20 to 724 from the corner, edges outside; cells of
// 704 / symbols.
TEST(ReelWindow, TheCellUnderTheMouse)
{
    const WindowCorner corner{100, 50};
    struct Case {
        int symbols, x, y;
        bool over;
        int strip, symbol, cellHeight;
    };
    const Case cases[] = {
        {8, 107, 71, true, band_strip::kBand, 0, 88},      {8, 185, 773, true, band_strip::kBand, 7, 88},
        {8, 275, 773, true, band_strip::kMaskBack, 7, 88}, {8, 197, 300, true, band_strip::kMaskBack, 2, 88},
        {8, 106, 300, false, band_strip::kBand, 0, 88},  // the band strip's left edge
        {8, 186, 300, false, band_strip::kBand, 0, 88},  // its right edge
        {8, 190, 300, false, band_strip::kBand, 0, 88},  // between the strips
        {8, 196, 300, false, band_strip::kBand, 0, 88},  // the mask-back strip's left edge
        {8, 150, 70, false, band_strip::kBand, 0, 88},   // the strips' top edge
        {8, 150, 774, false, band_strip::kBand, 0, 88},  // and bottom edge
        {3, 150, 773, true, band_strip::kBand, 3, 234},  // the last two rows lie beyond the third cell
        {0, 150, 300, false, band_strip::kBand, 0, 0},   // no symbols, no cells
        {255, 150, 71, true, band_strip::kBand, 0, 2},
    };
    for (const Case& c : cases) {
        const StripHover hover = StripHoverAt(corner, c.symbols, c.x, c.y);
        EXPECT_EQ(hover.over, c.over) << c.symbols << " at " << c.x << "," << c.y;
        EXPECT_EQ(hover.strip, c.strip) << c.x << "," << c.y;
        if (c.over) {
            EXPECT_EQ(hover.symbol, c.symbol) << c.x << "," << c.y;
        }
        EXPECT_EQ(hover.cellHeight, c.cellHeight) << c.symbols;
    }
}

// The rows of a 4 x 1024 band (from the top) that a picture of `rows` rows painted at `symbol` of `symbols`
// covers, as [first, last]; picture row y holds y + 1 and the band starts at 0.
std::pair<int, int> PaintedRows(int symbols, int symbol, int rows, int width = 4)
{
    Picture band(4, 1024, {0, 0, 0, 0});
    Picture picture(width, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) picture.at(x, y) = {uint8_t(y + 1), uint8_t((y + 1) >> 8), 0, 255};
    PaintSymbol(picture.View(), band.View(), symbols, symbol);
    int first = -1, last = -1;
    for (int y = 0; y < band.height; ++y) {
        if (band.at(0, y).a == 0) continue;
        if (first < 0) first = y;
        last = y;
        // The picture's rows keep their order and reach the band whole, across the band's width.
        const int row = band.at(0, y).b + 256 * band.at(0, y).g - 1;
        EXPECT_EQ(row - (y - first), band.at(0, first).b + 256 * band.at(0, first).g - 1);
        EXPECT_EQ(band.at(3, y), band.at(0, y));
    }
    return {first, last};
}

TEST(PaintSymbol, ThePictureSitsOnTheBottomRowOfItsCellCountedFromTheBandsTop)
{
    struct Case {
        int symbols, symbol, rows;
        std::pair<int, int> painted;
    };
    const Case cases[] = {
        {8, 0, 128, {0, 127}},     // symbol 0: the top of the band (rows 896 to 1023 from the bottom)
        {8, 7, 128, {896, 1023}},  // the last symbol: its bottom
        {8, 3, 64, {448, 511}},    // a smaller picture: on the cell's bottom
        {8, 3, 200, {312, 511}},   // a taller one reaches into the cell above
        {8, 0, 200, {0, 127}},     // ... and is cut at the band's top
        {3, 3, 100, {-1, -1}},     // a cell beyond the band paints nothing
        {3, 2, 341, {682, 1022}},  // 1024 / 3 = 341: the last row of the band is no cell's
        {2048, 0, 10, {-1, -1}},   // more symbols than rows: no cell has height
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaintedRows(c.symbols, c.symbol, c.rows), c.painted)
            << c.symbols << " symbols, symbol " << c.symbol << ", " << c.rows << " rows";
}

TEST(PaintSymbol, AWiderPictureIsCutAtTheBandsRightEdge)
{
    Picture band(4, 8, {0, 0, 0, 0});
    Picture picture(6, 2, {9, 9, 9, 255});
    PaintSymbol(picture.View(), band.View(), 4, 1);
    Picture expected(4, 8, {0, 0, 0, 0});
    expected.Paint([](int, int y) { return y == 2 || y == 3; }, {9, 9, 9, 255});
    EXPECT_EQ(band, expected);
}

// Reel 2 with 4 symbols and 16 x 64 pictures: cells of 16 rows in the pictures and 176 pixels on screen. The
// window of a 1280 x 800 screen has its corner at (128, 16): the band strip's cells start at y 36.
class BandPainting : public PopUpTest {
protected:
    static constexpr Bgra kBlank{0, 0, 0, 255}, kRed{0, 0, 255, 255};
    static constexpr int kBandX = 128 + 6 + 40, kMaskX = 128 + 96 + 40;
    static int CellY(int symbol) { return 36 + 176 * symbol + 80; }

    void SetUp() override
    {
        PopUpTest::SetUp();
        editor->selectedIndex[2][0] = 2;
        game->records.reels[2].symbols = 4;
        layout.Write("Band2.png", Picture(16, 64, kBlank));
        layout.Write("MaskBackBand2.png", Picture(16, 64, kBlank));
        const std::string symbols = layout.tree.Folder("Symbols");
        WriteBytes(symbols + "red.png", Encode(Picture(16, 16, kRed)));
        Place(controls.loadSymbolButton, 400, 200);
        Start("open " + symbols + "red.png\n");
        editor->reelImport.open = 1;
        Frame(0, 799, false);
        ASSERT_TRUE(editor->reelImport.Ready());
        Click(controls.loadSymbolButton);
        ASSERT_EQ(editor->reelImport.symbolPictureFlags[0], 1);
        pictures.calls.clear();
    }
    // Band `file` as it is on disk, with rows first..last (from the top) expected red.
    void ExpectRed(const std::string& file, int first, int last)
    {
        Picture expected(16, 64, kBlank);
        expected.Paint([&](int, int y) { return y >= first && y <= last; }, kRed);
        EXPECT_EQ(Decode(layout.folder + file).picture, expected) << file;
    }
    Lines Hold(int x, int y, int frames = 1)
    {
        return Messages([&] {
            for (int i = 0; i < frames; ++i) Frame(x, y, true);
        });
    }
    Lines Release()
    {
        return Messages([&] { Frame(0, 799, false); });
    }
};

TEST_F(BandPainting, TheHoverFollowsTheMouseWithoutAButton)
{
    Frame(kMaskX, CellY(3), false);
    EXPECT_EQ(editor->reelImport.hover, 1);
    EXPECT_EQ(editor->reelImport.hoveredStrip, band_strip::kMaskBack);
    EXPECT_EQ(editor->reelImport.hoveredSymbol, 3);
    Frame(kBandX, 10, false);
    EXPECT_EQ(editor->reelImport.hover, 0);
    EXPECT_EQ(pictures.calls, Lines{}) << "hovering paints nothing";
}

// Held over a band cell the symbol is painted, saved and shown in the preview only (the reel on the machine
// keeps its band); held over a mask-back cell the machine's mask-back is shown again too. Moving down paints
// each cell in turn; holding still paints nothing more.
TEST_F(BandPainting, HeldOverACellThePictureIsPaintedSavedAndShownAgain)
{
    EXPECT_EQ(Hold(kBandX, CellY(1), 3), Lines{});
    ExpectRed("Band2.png", 16, 31);
    EXPECT_EQ(pictures.calls, Lines{"band preview Band2.png 16x64"});
    Hold(kBandX, CellY(2));
    ExpectRed("Band2.png", 16, 47);
    Release();

    pictures.calls.clear();
    Hold(kMaskX, CellY(0));
    ExpectRed("MaskBackBand2.png", 0, 15);
    EXPECT_EQ(pictures.calls, (Lines{"mask preview MaskBackBand2.png 16x64",
                                     "layout MaskBackBand2.png MaskBackBand2.png 16x64"}));
    EXPECT_EQ(layout.SlotsInUse(), 3) << "the band, the mask-back and the symbol";
}

TEST_F(BandPainting, NothingIsPaintedWithoutAPictureOrWithoutCells)
{
    const auto before = Snapshot(layout.folder);
    editor->reelImport.selectedSymbol = 1;  // an empty place
    Hold(kBandX, CellY(1));
    Release();
    editor->reelImport.selectedSymbol = 0;
    game->records.reels[2].symbols = 0;
    Hold(kBandX, CellY(1));
    EXPECT_EQ(editor->reelImport.hover, 0);
    EXPECT_EQ(Snapshot(layout.folder), before);
    EXPECT_EQ(pictures.calls, Lines{});
}

// A save that fails leaves the file as it was and is reported once while the button is held; the next press
// tries again.
TEST_F(BandPainting, AFailedSaveIsReportedOncePerPressAndLeavesTheFile)
{
    const auto before = Snapshot(layout.folder);
    BlockWrites(layout.folder + "Band2.png");
    const Lines once{"Zelko - Error!: Could not write " + layout.folder + "Band2.png"};
    EXPECT_EQ(Hold(kBandX, CellY(1), 2), once);
    EXPECT_EQ(Hold(kBandX, CellY(2), 2), Lines{}) << "the painter rests until the button is let go";
    Release();
    EXPECT_EQ(Hold(kBandX, CellY(3)), once);
    Release();
    EXPECT_EQ(pictures.calls, Lines{});
    EXPECT_EQ(Snapshot(layout.folder), before);
}

// A saved picture that cannot be shown again is reported once; the preview keeps what it showed.
TEST_F(BandPainting, APictureThatCannotBeShownAgainIsReportedOnce)
{
    pictures.failing = {"Band2.png"};
    EXPECT_EQ(Hold(kBandX, CellY(0), 2), Lines{"Error: Could not initialize the Reel Normal Band object."});
    EXPECT_EQ(Hold(kBandX, CellY(1)), Lines{});
    ExpectRed("Band2.png", 0, 15);
    Release();
    pictures.failing = {"MaskBackBand2.png"};
    EXPECT_EQ(Hold(kMaskX, CellY(0)), Lines{"Error: Could not initialize the Reel Mask Back Band object."});
    EXPECT_EQ(editor->reelImport.open, 1);
}

}  // namespace
