// The import pop-ups' frame step: the reel pop-up's opening, buttons, palette and closing, and the graphic
// import pop-up's page buttons, over a fixture layout.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include "tests/editor_popups/pop_up_fixture.h"

namespace {

class ReelImport : public PopUpTest {
protected:
    void SetUp() override
    {
        PopUpTest::SetUp();
        editor->selectedIndex[2][0] = 5;
        layout.Write("Band5.png", Picture(16, 64));
        layout.Write("MaskBackBand5.png", Picture(16, 48));
        Place(controls.reelCloseButton, 600, 700);
        for (int i = 0; i < 4; ++i) Place(controls.reelOptionButtons[size_t(i)], 100 + 90 * i, 700);
        for (int i = 0; i < kSymbolSlots; ++i) Place(controls.symbolFrames[size_t(i)], 700, 10 * i, 80, 8);
    }
    // The edit panel has opened the pop-up; its first frame loads the pictures.
    Lines Open()
    {
        editor->reelImport.open = 1;
        return Messages([&] { EXPECT_TRUE(Frame(0, 799, false)); });
    }
    // The pop-up open over a dialog that gives Load Symbol two pictures (12 x 10, then 14 x 9); their folder.
    std::string OpenWithTwoSymbolsToLoad()
    {
        const std::string symbols = layout.tree.Folder("Symbols");
        WriteBytes(symbols + "cherry.png", Encode(Picture(12, 10)));
        WriteBytes(symbols + "bell.bmp", Encode(Picture(14, 9), FIF_BMP, 24));
        Start("open " + symbols + "cherry.png\t" + symbols + "bell.bmp\n");
        Open();
        Place(controls.loadSymbolButton, 300, 200);
        return symbols;
    }
};

TEST_F(ReelImport, OpensOnTheReelsTabsReelWithItsBandAndMaskBackAndTheFirstOptionAndSymbol)
{
    Start();
    editor->reelImport.option = 2;
    editor->reelImport.selectedSymbol = 7;
    const auto before = Snapshot(layout.folder);
    EXPECT_EQ(Open(), Lines{});
    const ReelImportState& reel = editor->reelImport;
    ASSERT_TRUE(reel.Ready());
    EXPECT_EQ(layout.pool[reel.bandSlot].height, 64u);
    EXPECT_EQ(layout.pool[reel.maskSlot].height, 48u);
    EXPECT_EQ(pictures.calls,
              (Lines{"band preview Band5.png 16x64", "mask preview MaskBackBand5.png 16x48"}));
    EXPECT_EQ(reel.option, 0);
    EXPECT_EQ(reel.selectedSymbol, 0);
    EXPECT_EQ(controls.reelOptionButtons[0].hit.state, mouse_state::kSelected);
    EXPECT_EQ(controls.symbolFrames[0].hit.state, mouse_state::kSelected);
    EXPECT_EQ(layout.SlotsInUse(), 2);
    EXPECT_EQ(Snapshot(layout.folder), before) << "the pictures are only read";
}

// A picture that cannot be loaded (named as missing) or shown is reported; the pop-up stays closed, holds no
// slot, and the game goes on.
TEST_F(ReelImport, APictureThatCannotBeLoadedOrShownIsReportedAndThePopUpStaysClosed)
{
    struct Case {
        const char* missing;
        const char* notShown;
        Lines messages;  // after the pool's, for a missing picture
    };
    const Case cases[] = {
        {"Band5.png", "", {"Error: Could not initialize the Reel Normal Band object."}},
        {"MaskBackBand5.png", "", {"Error: Could not initialize the Masked Back Band object."}},
        {"", "Band5.png", {"Error: Could not initialize the Reel Normal Band object."}},
        {"", "MaskBackBand5.png", {"Error: Could not initialize the Masked Back Band object."}},
    };
    for (const Case& c : cases) {
        layout.Write("Band5.png", Picture(16, 64));
        layout.Write("MaskBackBand5.png", Picture(16, 48));
        if (*c.missing) fs::remove(layout.folder + c.missing);
        pictures.failing = {c.notShown};
        Start();
        Lines expected = c.messages;
        if (*c.missing)
            expected.insert(expected.begin(), "Zelko - Error!: " + layout.folder + c.missing + " is missing");
        EXPECT_EQ(Open(), expected) << c.missing << c.notShown;
        EXPECT_EQ(editor->reelImport.open, 0);
        EXPECT_FALSE(editor->reelImport.Ready());
        EXPECT_EQ(layout.SlotsInUse(), 0);
        EXPECT_FALSE(Frame(0, 0, false)) << "closed: the rest of the game's frame runs";
    }
}

TEST_F(ReelImport, OptionsAndSymbolsAreChosenByAClickAndCloseFreesTheBandAndMaskBackSlots)
{
    Start();
    Open();
    EXPECT_EQ(Click(controls.reelOptionButtons[2]), Lines{});
    EXPECT_EQ(editor->reelImport.option, 2);
    EXPECT_EQ(controls.reelOptionButtons[0].hit.state, mouse_state::kIdle);
    EXPECT_EQ(controls.reelOptionButtons[2].hit.state, mouse_state::kSelected);

    Click(controls.symbolFrames[17]);
    EXPECT_EQ(editor->reelImport.selectedSymbol, 17);
    EXPECT_EQ(controls.symbolFrames[0].hit.state, mouse_state::kIdle);
    EXPECT_EQ(controls.symbolFrames[17].hit.state, mouse_state::kSelected);
    // Pressed on one symbol and let go over another: no choice.
    Frame(701, 31, true);
    Frame(701, 41, false);
    EXPECT_EQ(editor->reelImport.selectedSymbol, 17);

    Click(controls.reelCloseButton);
    EXPECT_EQ(editor->reelImport.open, 0);
    EXPECT_EQ(layout.SlotsInUse(), 0);
    EXPECT_FALSE(Frame(0, 0, false));
}

// Load Symbol fills the free places from a dialog and shows each picture in its place; the chosen files are
// only read.
TEST_F(ReelImport, LoadSymbolShowsEachLoadedPictureInItsPlace)
{
    const std::string symbols = OpenWithTwoSymbolsToLoad();
    editor->reelImport.symbolPictureFlags[0] = 1;  // a picture from before
    pictures.calls.clear();
    const auto before = Snapshot(symbols);
    EXPECT_EQ(Click(controls.loadSymbolButton), Lines{});
    EXPECT_EQ(pictures.calls, (Lines{"symbol 1 cherry.png 12x10", "symbol 2 bell.bmp 14x9"}));
    EXPECT_EQ(layout.pool[editor->reelImport.symbolSlots[2]].width, 14u);
    EXPECT_EQ(Snapshot(symbols), before);
    // Closing keeps the symbol pictures: they stay for the game screen's life.
    Click(controls.reelCloseButton);
    EXPECT_EQ(layout.SlotsInUse(), 2);
}

// A loaded symbol whose place in the palette cannot show it is reported; it is still loaded, to paint with.
TEST_F(ReelImport, ASymbolThePaletteCannotShowIsReported)
{
    OpenWithTwoSymbolsToLoad();
    pictures.failing = {"cherry.png"};
    EXPECT_EQ(Click(controls.loadSymbolButton),
              Lines{"Error: Could not initialize the Reels Import Images object."});
    EXPECT_EQ(editor->reelImport.symbolPictureFlags[0], 1);
    EXPECT_EQ(layout.pool[editor->reelImport.symbolSlots[0]].width, 12u);
    EXPECT_EQ(layout.pool[editor->reelImport.symbolSlots[1]].width, 14u);
}

class GraphicImport : public PopUpTest {
protected:
    void SetUp() override
    {
        PopUpTest::SetUp();
        for (int row = 0; row < kImportPageButtons; ++row) {
            Place(controls.pageImportButtons[size_t(row)], 400, 100 + 29 * row);
            Place(controls.pageExportButtons[size_t(row)], 470, 100 + 29 * row);
        }
        Place(controls.importCloseButton, 330, 700);
        editor->graphicImport.open = 1;
    }
};

// Each row's import replaces the row's picture and shows it again where the machine draws it; a row without a
// picture does nothing (its dialog answer waits for the next import).
TEST_F(GraphicImport, AnImportReplacesTheRowsPictureAndShowsItAgain)
{
    const std::string chosen = layout.tree.Folder("Chosen") + "glass.bmp";
    WriteBytes(chosen, Encode(Picture(6, 5, {1, 2, 3, 255}), FIF_BMP, 24));
    struct Case {
        int page, row, prism;
        const char* file;
    };
    const Case cases[] = {
        {1, 1, 0, "SegGlass.png"},  {1, 9, 0, "Seg7.png"},      {2, 19, 0, "AlphaSegDot.png"},
        {3, 0, 12, "Prism120.png"}, {3, 1, 12, "Prism121.png"},
    };
    for (const Case& c : cases) {
        editor->graphicImport.page = uint8_t(c.page);
        editor->selectedIndex[0][3] = c.prism;
        pictures.calls.clear();
        Start("open " + chosen + "\n");
        if (c.page == 3) {
            Click(controls.pageImportButtons[2]);  // the prism page has two rows
            EXPECT_EQ(pictures.calls, Lines{});
        }
        EXPECT_EQ(Click(controls.pageImportButtons[size_t(c.row)]), Lines{}) << c.file;
        EXPECT_EQ(pictures.calls, Lines{"layout " + std::string(c.file) + " " + c.file + " 6x5"});
        EXPECT_EQ(Decode(layout.folder + c.file).picture, Picture(6, 5, {1, 2, 3, 255})) << c.file;
        EXPECT_EQ(editor->graphicImport.target, c.row == 1 && c.page == 3 ? 12 | 0x80
                                                : c.page == 3             ? 12
                                                                          : c.row);
        EXPECT_EQ(layout.SlotsInUse(), 0);
    }
}

TEST_F(GraphicImport, APictureThatCannotBeShownIsReportedWithItsRowsMessage)
{
    const std::string chosen = layout.tree.Folder("Chosen") + "seg.png";
    WriteBytes(chosen, Encode(Picture(4, 4)));
    editor->graphicImport.page = 1;
    pictures.failing = {"Seg0.png"};
    Start("open " + chosen + "\n");
    EXPECT_EQ(Click(controls.pageImportButtons[2]),
              Lines{"Error: Could not initialize the Segs 0 BMP object."});
    EXPECT_EQ(editor->graphicImport.open, 1) << "the game goes on";
}

TEST_F(GraphicImport, WhileOpenItAloneTakesTheFrameAndItsCloseButtonClosesIt)
{
    Start("save " + layout.tree.Folder("Out") + "copy.png\n");
    editor->reelImport.open = 1;  // waits: the graphic import pop-up comes first
    layout.Write("SegBack.png", Picture(3, 3));
    editor->graphicImport.page = 1;
    EXPECT_EQ(Click(controls.pageExportButtons[0]), Lines{});
    EXPECT_EQ(Decode(layout.tree.Folder("Out") + "copy.png").picture, Picture(3, 3));
    EXPECT_FALSE(editor->reelImport.Ready());
    Click(controls.importCloseButton);
    EXPECT_EQ(editor->graphicImport.open, 0);
    EXPECT_EQ(pictures.calls, Lines{});
}

}  // namespace
