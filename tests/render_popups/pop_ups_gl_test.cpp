// The pop-ups, the menu bar and the status LED read back from an offscreen window: each menu item from its cell
// of the picture, the reel import window's strips, hover frame and palette, the graphic import page with its
// rows, the drop-down of each menu, and the LED's off and on rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/engine/input.h"
#include "frontend/render/pop_up_renderer.h"
#include "tests/frontend/gl_fixture.h"

namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kYellow{255, 255, 0, 255};

// A distinct colour per picture cell (column, row).
Rgba CellColour(int column, int row)
{
    return {uint8_t(40 + 70 * column), uint8_t(10 + 18 * row), uint8_t(200 - 15 * row), 255};
}

std::function<Rgba(int, int)> Flat(Rgba c)
{
    return [c](int, int) { return c; };
}

constexpr Rgba kSymbol{60, 60, 200, 255};

class PopUpsDrawing : public GlTest {
protected:
    static std::string Write(const std::string& name, int width, int height,
                             const std::function<Rgba(int, int)>& at)
    {
        const std::string path = root + "/" + name;
        WriteImage(path, width, height, at);
        return path;
    }

    void SetUp() override
    {
        GlTest::SetUp();
        device->TurnOffAlphaBlending();
        widgets = std::make_unique<EditorWidgets>(MakeContext(&input), window, *editor);
        widgets->SetScreenSize(kWidth, kHeight);
        for (int group = 1; group <= kEditorGroups; ++group) widgets->CreateGroup(group);
        game->screenWidth = kWidth;
        game->screenHeight = kHeight;
        frame = MakeEditorFrame(MakeContext(&input), *colorShader);
    }
    void TearDown() override { widgets->Shutdown(); }

    // Every control of the import pop-ups gets a flat picture of its own colour (buttons red), and every outline
    // its buffers.
    void LoadImportPopUps(Rgba strips, Rgba symbols)
    {
        const std::string button = Write("button.png", 6, 10, Flat(kRed));
        const std::string strip = Write("strip.png", 4, 4, Flat(strips));
        const std::string symbol = Write("symbol.png", 4, 4, Flat(symbols));
        const std::string page = Write("page.png", 4, 4, Flat(kPage));
        const std::string fade = Write("fade.png", 2, 2, Flat({0, 0, 255, 128}));
        const std::vector<EditorControl> list = ListEditorControls(editor->controls);
        EditorControls& c = editor->controls;
        for (size_t i = 0; i < list.size(); ++i) {
            const ControlState* state = list[i].state;
            if ((list[i].group < 21 || list[i].group > 26) && state != &c.importCloseButton) continue;
            if (list[i].look.kind == ControlKind::Outline) {
                ASSERT_TRUE(widgets->InitializeOutline(int(i)));
                continue;
            }
            std::string path = button;
            if (state == &c.importFade || state == &c.reelPopUpFade) path = fade;
            if (state >= &c.importPages[0] && state <= &c.importPages[3]) path = page;
            if (state == &c.reelPopUpBack) path = Write("back.png", 4, 4, Flat(kBack));
            if (state >= &c.reelPreviews[0] && state <= &c.reelPreviews[3]) path = strip;
            if (state >= &c.symbolBitmaps[0] && state <= &c.symbolBitmaps[39]) path = symbol;
            ASSERT_TRUE(widgets->InitializeControl(int(i), path, 4, 4));
        }
    }

    // An outline on whole-pixel coordinates lights the pixels on one side of its edge: either will do.
    static bool EdgeNear(int x, int y, int dx, int dy, Rgba colour)
    {
        return Near(Pixel(x, y), colour) || Near(Pixel(x - dx, y - dy), colour);
    }

    bool PopUps()
    {
        PopUpDrawing drawing{frame, *widgets, *game, *editor};
        return RenderPopUps(drawing);
    }
    bool TopMenu()
    {
        PopUpDrawing drawing{frame, *widgets, *game, *editor};
        return RenderTopMenu(drawing);
    }

    static constexpr Rgba kPage{90, 90, 20, 255}, kBack{30, 60, 90, 255};

    Input input;
    std::unique_ptr<GameState> game = std::make_unique<GameState>();
    std::unique_ptr<EditorState> editor = std::make_unique<EditorState>();
    std::unique_ptr<EditorWidgets> widgets;
    EditorFrame frame;
};

// Six coin items from (10, 20), 68 x 24 each: the column of the item's mouse state, the row of its coin code.
TEST_F(PopUpsDrawing, CoinItemsShowTheirCoinCodesRowInTheirMouseStatesColumn)
{
    ASSERT_TRUE(widgets->InitializeCoinsPopUp(Write("coins.png", 3, 13, CellColour)));
    CoinsPopUpState& menu = game->coinsPopUp;
    menu.Initialize(204, 312, kWidth, kHeight);
    menu.Open(10, 20, 0);
    const uint8_t codes[kCoinPopUpItems] = {0, 12, 5, 7, 3, 9};
    for (int k = 0; k < kCoinPopUpItems; ++k) menu.SetChecked(k, codes[k]);
    menu.hits[1].state = mouse_state::kHover;
    menu.hits[4].state = mouse_state::kPressed;
    ASSERT_TRUE(PopUps());
    for (int k = 0; k < kCoinPopUpItems; ++k) {
        EXPECT_PIXEL(10 + 34, 20 + 24 * k + 12, CellColour(menu.hits[k].state, codes[k])) << "item " << k;
    }
    EXPECT_PIXEL(10 + 34, 20 + 24 * 6 + 4, kBlack);
    menu.Hide();
    device->BeginScene(0, 0, 0, 1);
    ASSERT_TRUE(PopUps());
    EXPECT_PIXEL(10 + 34, 20 + 12, kBlack);
}

// Move, copy and clear from their rows; while the mouse rests on move or copy the seven other layers stand
// beside it, one row lower for copy, each from its layer's row.
TEST_F(PopUpsDrawing, TheLampMenusSecondColumnShowsTheOtherLayersBesideMoveOrCopy)
{
    ASSERT_TRUE(widgets->InitializeLampsPopUp(Write("lamps1.png", 3, 3, CellColour),
                                              Write("lamps2.png", 3, 8, CellColour)));
    LampsPopUpState& menu = game->lampsPopUp;
    menu.Initialize(204, 72, kWidth, kHeight, 204, 192);
    menu.Open(20, 4, 0, 0, 2);
    ASSERT_TRUE(PopUps());
    for (int j = 0; j < 3; ++j) EXPECT_PIXEL(20 + 34, 4 + 24 * j + 12, CellColour(0, j));
    EXPECT_PIXEL(20 + 68 + 34, 4 + 12, kBlack) << "no layers while the mouse is elsewhere";

    menu.hits1[1].state = mouse_state::kHover;
    menu.hits2[3].state = mouse_state::kPressed;
    ASSERT_TRUE(PopUps());
    EXPECT_EQ(menu.mode, 1);
    const int layers[kLampsPopUpItems2] = {0, 1, 3, 4, 5, 6, 7};
    for (int i = 0; i < kLampsPopUpItems2; ++i) {
        EXPECT_PIXEL(20 + 68 + 34, 4 + 24 + 24 * i + 12, CellColour(menu.hits2[i].state, layers[i])) << i;
    }
    EXPECT_PIXEL(20 + 34, 4 + 24 + 12, CellColour(1, 1)) << "copy, hovered";
}

// The window's corner at (10, 10) on a 1044 x 788 screen: strips from x 16, 106 and 196 at y 30, the hover frame
// around the band's cell under the mouse in green, the buttons where the window puts them.
TEST_F(PopUpsDrawing, TheReelWindowShowsItsStripsTheCellUnderTheMouseAndItsButtons)
{
    LoadImportPopUps(kYellow, kSymbol);
    game->screenWidth = 1044;
    game->screenHeight = 788;
    game->records.reels[0].symbols = 8;
    ReelImportState& reel = editor->reelImport;
    reel.open = 1;
    ASSERT_TRUE(PopUps());
    EXPECT_PIXEL(50, 100, kBlack) << "nothing before the pictures are loaded";

    reel.bandSlot = 0;
    reel.maskSlot = 1;
    reel.hover = 1;
    reel.hoveredStrip = 1;
    reel.hoveredSymbol = 1;  // cells of 88 pixels: 118 to 206
    ASSERT_TRUE(PopUps());
    EXPECT_PIXEL(5, 5, (Rgba{0, 0, 128, 255})) << "the fade, half see-through";
    EXPECT_PIXEL(12, 50, kBack);
    for (int x : {20, 110, 200}) EXPECT_PIXEL(x, 60, kYellow) << x;
    EXPECT_PIXEL(101, 60, kBack);
    EXPECT_TRUE(EdgeNear(40, 118, 0, 1, kGreen)) << "the hover frame's top";
    EXPECT_TRUE(EdgeNear(16, 150, 1, 0, kGreen)) << "and its left side";
    EXPECT_PIXEL(40, 150, kYellow);

    EditorControls& c = editor->controls;
    EXPECT_EQ(c.reelCloseButton.x, 968);
    EXPECT_EQ(c.reelCloseButton.y, 746);
    EXPECT_EQ(c.reelOptionButtons[2].x, 206);
    EXPECT_LT(c.reelOptionButtons[3].w, 0) << "the fourth option is not drawn";
    EXPECT_EQ(c.loadSymbolButton.x, 296);
    EXPECT_EQ(c.loadSymbolButton.y, 180);
    EXPECT_LT(c.reelNextButton.w, 0);
    EXPECT_PIXEL(296 + 10, 180 + 12, kRed);

    reel.hover = 0;
    ASSERT_TRUE(PopUps());
    EXPECT_PIXEL(40, 117, kYellow) << "no frame with the mouse off the strips";
    EXPECT_PIXEL(40, 118, kYellow);
}

// The window's corner at (-340, 10): palette columns from x 11, 96, 181 and 266, rows from y 30, 90 and 150; each
// item's picture inside its outline, red for the selected item, black for an idle one, and its click rectangle
// where it is drawn.
TEST_F(PopUpsDrawing, ThePalettesItemsShowTheirPicturesInOutlinesOfTheirMouseState)
{
    LoadImportPopUps(kYellow, kSymbol);
    game->screenWidth = 344;
    game->screenHeight = 788;
    ReelImportState& reel = editor->reelImport;
    reel.open = 1;
    reel.bandSlot = 0;
    reel.maskSlot = 1;
    EditorControls& c = editor->controls;
    c.symbolFrames[6].hit.state = mouse_state::kSelected;  // column 1, row 1
    c.symbolFrames[12].hit.state = mouse_state::kHover;    // column 2, row 2
    ASSERT_TRUE(PopUps());
    EXPECT_PIXEL(96 + 40, 90 + 28, kSymbol);
    EXPECT_TRUE(EdgeNear(96 + 40, 90, 0, 1, kRed)) << "the selected item's outline";
    EXPECT_TRUE(EdgeNear(181 + 40, 150, 0, 1, kGreen)) << "the hovered item's outline";
    EXPECT_PIXEL(266 + 40, 31, kSymbol);
    EXPECT_EQ(c.symbolFrames[6].x, 96);
    EXPECT_EQ(c.symbolFrames[6].y, 90);
    EXPECT_EQ(c.symbolFrames[6].w, 80);
    EXPECT_EQ(c.symbolFrames[39].y, 10 + 20 + 60 * 7);
}

// The page picture at (20, top) on a 296-pixel-wide screen, its rows of buttons, the rows it has not hidden.
TEST_F(PopUpsDrawing, TheGraphicImportPageStandsCentredWithItsRowsOfButtons)
{
    LoadImportPopUps(kYellow, kSymbol);
    game->screenWidth = 296;
    GraphicImportState& state = editor->graphicImport;
    state.open = 1;
    EditorControls& c = editor->controls;
    struct Case {
        int page;
        float height;
        int top, rows, importX, closeY;
    };
    for (const Case& k : {Case{0, 404, 10, 9, 85, 350}, Case{1, 404, 10, 10, 85, 350},
                          Case{2, 660, 10, 20, 97, 610}, Case{3, 404, 10, 2, 115, 92}}) {
        device->BeginScene(0, 0, 0, 1);
        game->screenHeight = k.height;
        state.page = uint8_t(k.page);
        ASSERT_TRUE(PopUps());
        EXPECT_PIXEL(20 + 2, k.top + 2, kPage) << "page " << k.page;
        EXPECT_EQ(c.pageImportButtons[0].x, 20 + k.importX) << k.page;
        EXPECT_EQ(c.pageImportButtons[0].y, k.top + 30);
        EXPECT_EQ(c.pageExportButtons[1].x, 20 + k.importX + 64);
        EXPECT_EQ(c.pageExportButtons[1].y, k.top + 59);
        EXPECT_EQ(c.pageImportButtons[size_t(k.rows - 1)].y, k.top + 30 + 29 * (k.rows - 1)) << k.page;
        if (k.rows < kImportPageButtons) {
            EXPECT_LT(c.pageImportButtons[size_t(k.rows)].w, 0) << k.page;
        }
        EXPECT_EQ(c.importCloseButton.x, 26);
        EXPECT_EQ(c.importCloseButton.y, k.top + k.closeY);
        EXPECT_PIXEL(20 + k.importX + 30, k.top + 30 + 12, kRed);
    }
    device->BeginScene(0, 0, 0, 1);
    state.page = 4;
    ASSERT_TRUE(PopUps());
    EXPECT_PIXEL(22, 12, (Rgba{0, 0, 128, 255})) << "another page draws the fade only";
    EXPECT_LT(c.pageImportButtons[0].w, 0);
    state.open = 0;
    ASSERT_TRUE(PopUps());
    EXPECT_LT(c.importCloseButton.w, 0);
}

class MenuBarDrawing : public PopUpsDrawing {
protected:
    static constexpr Rgba kBar{255, 255, 255, 255}, kOff{200, 0, 0, 255}, kOn{0, 200, 0, 255};
    static Rgba MenuColour(int menu, int item) { return CellColour(menu, item); }

    void SetUp() override
    {
        PopUpsDrawing::SetUp();
        InitializeTopMenu(game->topMenu);
        ASSERT_TRUE(widgets->InitializeBitmap(int(EditorBitmap::TopMenu),
                                              Write("bar.png", 4096, 1, Flat(kBar)), 4096, 24));
        ASSERT_TRUE(widgets->InitializeBitmap(
            int(EditorBitmap::StatusLed), Write("led.png", 1, 2, [](int, int y) { return y ? kOn : kOff; }),
            16, 32));
        for (int m = 0; m < 4; ++m) {
            const int items = game->topMenu.itemCount[m];
            ASSERT_TRUE(widgets->InitializeBitmap(int(EditorBitmap::SubMenuFile) + m,
                                                  Write("menu" + std::to_string(m) + ".png", 1, items,
                                                        [m](int, int y) { return MenuColour(m, y); }),
                                                  float(game->topMenu.dropWidth[m]),
                                                  float(game->topMenu.dropFullHeight[m])));
        }
    }
};

// The LED at the bar's right end, 16 x 16 from (width - 32, bar height - 20): off row, then on row.
TEST_F(MenuBarDrawing, TheStatusLedShowsItsOffOrOnRowBesideTheBar)
{
    TopMenuState& bar = game->topMenu;
    bar.barHeight = 24;
    for (uint8_t led : {0, 1}) {
        game->statusLed = led;
        ASSERT_TRUE(TopMenu());
        EXPECT_PIXEL(288 + 8, 4 + 8, led ? kOn : kOff);
        EXPECT_PIXEL(288 - 4, 4 + 8, kBar);
    }
    bar.barHeight = 12;  // sliding: the LED rides with the bar
    device->BeginScene(0, 0, 0, 1);
    ASSERT_TRUE(TopMenu());
    EXPECT_PIXEL(288 + 8, 2, kOn);
    EXPECT_PIXEL(288 + 8, 12, kBlack);
    EXPECT_PIXEL(100, 11, kBar);
    EXPECT_PIXEL(100, 12, kBlack);
}

// Each open menu shows its own picture under its own title; the hovered item's band is drawn again yellow, or
// orange while pressed; the hovered title is yellow on the bar.
TEST_F(MenuBarDrawing, EachMenuDropsItsOwnPictureUnderItsTitle)
{
    TopMenuState& bar = game->topMenu;
    bar.barHeight = 24;
    const int lefts[4] = {0, 60, 124, 208};
    for (int menu = 1; menu <= 4; ++menu) {
        device->BeginScene(0, 0, 0, 1);
        bar.openMenu = menu;
        bar.hoveredTitle = menu;
        bar.dropHeight = bar.dropFullHeight[menu - 1];
        bar.hoveredItem = 0;
        ASSERT_TRUE(TopMenu());
        EXPECT_PIXEL(lefts[menu - 1] + 2, 24 + 12, MenuColour(menu - 1, 0)) << "menu " << menu;
        EXPECT_PIXEL(lefts[menu - 1] + 2, 12, kYellow) << "its title";
    }
    device->BeginScene(0, 0, 0, 1);
    bar.openMenu = 1;
    bar.hoveredTitle = 5;
    bar.dropHeight = 72;
    bar.hoveredItem = 2;
    ASSERT_TRUE(TopMenu());
    const Rgba second = MenuColour(0, 1);
    EXPECT_PIXEL(10, 24 + 12, MenuColour(0, 0));
    EXPECT_PIXEL(10, 48 + 12, (Rgba{second.r, second.g, 0, 255})) << "the hovered item, yellow";
    EXPECT_PIXEL(10, 72 + 12, MenuColour(0, 2));
    EXPECT_PIXEL(282, 12, kYellow) << "the fifth title has no drop-down but lights";
    bar.itemPressed = 1;
    ASSERT_TRUE(TopMenu());
    EXPECT_PIXEL(10, 48 + 12, (Rgba{second.r, uint8_t(second.g / 2), 0, 255}));
    // Half open: the bar hides the drop-down's upper part.
    device->BeginScene(0, 0, 0, 1);
    bar.dropHeight = 30;
    bar.hoveredItem = 0;
    ASSERT_TRUE(TopMenu());
    EXPECT_PIXEL(10, 24 + 12, MenuColour(0, 2)) << "72 - 30 = 42 pixels under the bar: item 3 shows first";
    EXPECT_PIXEL(10, 24 + 32, kBlack);
}

}  // namespace
