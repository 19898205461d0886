// Every image the game screen and its editor load from "../Components/Menu/General/": name, size and grid.
#pragma once

#include <array>
#include <cstddef>

// Each image by name, in the order of the table below.
enum class GameScreenImage {
    TopMenu,
    StatusLed,
    SubMenuFile,
    SubMenuEdit,
    SubMenuOptions,
    SubMenuSound,
    EditPanelBackground,
    EditPanelLampFrame,
    EditPanelLedFrame,
    EditPanelReelsFrame,
    EditPanelDisplaysFrame,
    EditPanelCoinsFrame,
    EditPanelDetailsFrame,
    EditPanelSetupFrame,
    EditPanelToolsFrame,
    EditPanelSwitchesFrame,
    EditPanelPublishFrame,
    MechTypesFrame,
    CmpSelectLamps,
    CmpSelectLeds,
    CmpSelectReels,
    CmpSelectDisplays,
    CmpSelectCoins,
    CmpSelectDetails,
    CmpSelectSetup,
    CmpSelectTools,
    CmpSelectSwitches,
    CmpSelectPublish,
    CmpTypeSelect0,
    CmpTypeSelect1,
    CmpTypeSelect2,
    CmpTypeSelect3,
    CmpTypeSelect4,
    EditLampFrames,
    EditLedFrames,
    EditReelFrames,
    EditDisplayFrames,
    EditCoinFrames,
    TextBoxBack30,
    TextBoxBack42,
    TextBoxBack60,
    TextBoxBack104,
    SideButtonLeft,
    SideButtonRight,
    SideButtonLeftLower,
    SideButtonRightLower,
    TickBoxBack,
    Dip,
    TestButton,
    AlignCmp,
    AlphaDot,
    ImportButton,
    ExportButton,
    CloseButton,
    PopUpImportLamps,
    PopUpImportLeds,
    PopUpImportAlpha,
    PopUpImportPrism,
    PopUpFadeA,
    ReelBack,
    SelectButton,
    RemoveBlackButton,
    GenerateButton,
    ReelEditButton,
    LoadSymbolButton,
    LoadSymbolFolderButton,
    Browse,
    Blank,
    LampsPopUpMenu,
    LampsPopUpMenu2,
    CoinsPopUpMenu,
    Count,
};

// An image as a grid of equal cells. Clickable images (buttons, tick boxes, text boxes) have one row per
// mouse state (idle, hover, pressed, selected, disabled) and one column per frame; the kind strips and
// the mechanism picture have one column per kind; the pop-up menus have one column per mouse state
// (idle, hover, pressed) and one row per item; the status LED has its off row above its on row.
//
// Images are drawn without blending, so they are opaque, margins and corners included, in the colour of what
// they are drawn on; only those marked blended may be translucent.
struct GameScreenImageFile {
    GameScreenImage id;
    const char* name;  // file name in "../Components/Menu/General/"
    int width;
    int height;
    int columns;
    int rows;
    bool blended = false;  // drawn with blending over the layout

    constexpr int CellWidth() const { return width / columns; }
    constexpr int CellHeight() const { return height / rows; }
};

// The menu bar's titles: the window pixels each covers on the bar, and the drop-down below it (its items are
// 24 pixels high). The fifth title has no drop-down. Each drop-down is as wide as its labels need and lies
// under its own title, whose columns are the ones its items answer in (a column's right edge counts, as
// every hit test's does).
struct TopMenuTitle {
    const char* label;
    int left, right;
    int dropWidth, dropHeight, items;
};

constexpr std::array<TopMenuTitle, 5> kTopMenuTitles{{
    {"File", 0, 59, 59, 72, 3},
    {"Edit", 60, 123, 63, 24, 1},
    {"Options", 124, 207, 68, 48, 2},
    {"Sound", 208, 277, 66, 48, 2},
    {"", 278, 345, 0, 0, 0},
}};

constexpr bool DropDownsUnderTheirTitles()
{
    for (const TopMenuTitle& t : kTopMenuTitles)
        if (t.left + t.dropWidth > t.right) return false;
    return true;
}
static_assert(DropDownsUnderTheirTitles());

// The status LED stands this many rows below the bar's top.
constexpr int kStatusLedTop = 4;

constexpr int kMouseStateRows = 5;

// The editor's sizes: buttons and fields are drawn 24 pixels high, push buttons 60 wide, side buttons and
// tick boxes 20, DIP switches 48, kind buttons 60 with one column per tab.
constexpr std::array<GameScreenImageFile, static_cast<size_t>(GameScreenImage::Count)> kGameScreenImages{{
    {GameScreenImage::TopMenu, "TopMenu.png", 4096, 24, 1, 1},
    {GameScreenImage::StatusLed, "StatusLED.png", 16, 32, 1, 2},
    {GameScreenImage::SubMenuFile, "SubMenuFile.png", kTopMenuTitles[0].dropWidth,
     kTopMenuTitles[0].dropHeight, 1, kTopMenuTitles[0].items},
    {GameScreenImage::SubMenuEdit, "SubMenuEdit.png", kTopMenuTitles[1].dropWidth,
     kTopMenuTitles[1].dropHeight, 1, kTopMenuTitles[1].items},
    {GameScreenImage::SubMenuOptions, "SubMenuOptions.png", kTopMenuTitles[2].dropWidth,
     kTopMenuTitles[2].dropHeight, 1, kTopMenuTitles[2].items},
    {GameScreenImage::SubMenuSound, "SubMenuSound.png", kTopMenuTitles[3].dropWidth,
     kTopMenuTitles[3].dropHeight, 1, kTopMenuTitles[3].items},
    {GameScreenImage::EditPanelBackground, "EditPanelBackground.png", 320, 736, 1, 1},
    {GameScreenImage::EditPanelLampFrame, "EditPanelLampFrame.png", 310, 576, 1, 1},
    {GameScreenImage::EditPanelLedFrame, "EditPanelLEDFrame.png", 310, 576, 1, 1},
    {GameScreenImage::EditPanelReelsFrame, "EditPanelReelsFrame.png", 310, 576, 1, 1},
    {GameScreenImage::EditPanelDisplaysFrame, "EditPanelDisplaysFrame.png", 310, 576, 1, 1},
    {GameScreenImage::EditPanelCoinsFrame, "EditPanelCoinsFrame.png", 310, 576, 1, 1},
    {GameScreenImage::EditPanelDetailsFrame, "EditPanelDetailsFrame.png", 310, 576, 1, 1},
    {GameScreenImage::EditPanelSetupFrame, "EditPanelSetupFrame.png", 310, 576, 1, 1},
    {GameScreenImage::EditPanelToolsFrame, "EditPanelToolsFrame.png", 310, 576, 1, 1},
    {GameScreenImage::EditPanelSwitchesFrame, "EditPanelSwitchesFrame.png", 310, 576, 1, 1},
    {GameScreenImage::EditPanelPublishFrame, "EditPanelPublishFrame.png", 310, 576, 1, 1},
    {GameScreenImage::MechTypesFrame, "MechTypesFrame.png", 900, 397, 3, 1},
    {GameScreenImage::CmpSelectLamps, "CmpSelectLamps.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::CmpSelectLeds, "CmpSelectLEDs.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::CmpSelectReels, "CmpSelectReels.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::CmpSelectDisplays, "CmpSelectDisplays.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::CmpSelectCoins, "CmpSelectCoins.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::CmpSelectDetails, "CmpSelectDetails.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::CmpSelectSetup, "CmpSelectSetup.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::CmpSelectTools, "CmpSelectTools.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::CmpSelectSwitches, "CmpSelectSwitches.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::CmpSelectPublish, "CmpSelectPublish.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::CmpTypeSelect0, "CMPTypeSelect0.png", 300, 120, 5, kMouseStateRows},
    {GameScreenImage::CmpTypeSelect1, "CMPTypeSelect1.png", 300, 120, 5, kMouseStateRows},
    {GameScreenImage::CmpTypeSelect2, "CMPTypeSelect2.png", 300, 120, 5, kMouseStateRows},
    {GameScreenImage::CmpTypeSelect3, "CMPTypeSelect3.png", 300, 120, 5, kMouseStateRows},
    {GameScreenImage::CmpTypeSelect4, "CMPTypeSelect4.png", 300, 120, 5, kMouseStateRows},
    {GameScreenImage::EditLampFrames, "EditLampFrames.png", 1510, 517, 5, 1},
    {GameScreenImage::EditLedFrames, "EditLEDFrames.png", 1510, 517, 5, 1},
    {GameScreenImage::EditReelFrames, "EditReelFrames.png", 1510, 517, 5, 1},
    {GameScreenImage::EditDisplayFrames, "EditDisplayFrames.png", 1510, 517, 5, 1},
    {GameScreenImage::EditCoinFrames, "EditCoinFrames.png", 1510, 517, 5, 1},
    {GameScreenImage::TextBoxBack30, "TextBoxBack30.png", 30, 120, 1, kMouseStateRows},
    {GameScreenImage::TextBoxBack42, "TextBoxBack42.png", 42, 120, 1, kMouseStateRows},
    {GameScreenImage::TextBoxBack60, "TextBoxBack60.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::TextBoxBack104, "TextBoxBack104.png", 104, 120, 1, kMouseStateRows},
    // Both spellings are loaded; a case-sensitive file system needs each on disk.
    {GameScreenImage::SideButtonLeft, "SideButtonLeft.png", 20, 120, 1, kMouseStateRows},
    {GameScreenImage::SideButtonRight, "SideButtonRight.png", 20, 120, 1, kMouseStateRows},
    {GameScreenImage::SideButtonLeftLower, "sidebuttonleft.png", 20, 120, 1, kMouseStateRows},
    {GameScreenImage::SideButtonRightLower, "sidebuttonright.png", 20, 120, 1, kMouseStateRows},
    {GameScreenImage::TickBoxBack, "TickBoxBack.png", 40, 120, 2, kMouseStateRows},
    {GameScreenImage::Dip, "DIP.png", 96, 120, 2, kMouseStateRows},
    {GameScreenImage::TestButton, "TestButton.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::AlignCmp, "AlignCmp.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::AlphaDot, "AlphaDot.png", 16, 16, 1, 1, true},
    {GameScreenImage::ImportButton, "ImportButton.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::ExportButton, "ExportButton.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::CloseButton, "CloseButton.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::PopUpImportLamps, "PopUpImportLamps.png", 256, 384, 1, 1},
    {GameScreenImage::PopUpImportLeds, "PopUpImportLEDs.png", 256, 384, 1, 1},
    {GameScreenImage::PopUpImportAlpha, "PopUpImportAlpha.png", 256, 640, 1, 1},
    {GameScreenImage::PopUpImportPrism, "PopUpImportPrism.png", 256, 128, 1, 1},
    {GameScreenImage::PopUpFadeA, "PopUpFadeA.png", 16, 16, 1, 1, true},
    {GameScreenImage::ReelBack, "ReelBack.png", 1024, 768, 1, 1},
    {GameScreenImage::SelectButton, "SelectButton.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::RemoveBlackButton, "RemoveBlackButton.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::GenerateButton, "GenerateButton.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::ReelEditButton, "ReelEditButton.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::LoadSymbolButton, "LoadSymbolButton.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::LoadSymbolFolderButton, "LoadSymbolFolderButton.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::Browse, "browse.png", 60, 120, 1, kMouseStateRows},
    {GameScreenImage::Blank, "Blank.png", 80, 56, 1, 1},
    {GameScreenImage::LampsPopUpMenu, "LampsPopUpMenu.png", 204, 72, 3, 3, true},
    {GameScreenImage::LampsPopUpMenu2, "LampsPopUpMenu2.png", 204, 192, 3, 8, true},
    {GameScreenImage::CoinsPopUpMenu, "CoinsPopUpMenu.png", 204, 312, 3, 13, true},
}};

constexpr const GameScreenImageFile& GameScreenImageOf(GameScreenImage id)
{
    return kGameScreenImages[static_cast<size_t>(id)];
}

// The table is indexed by the enum, and every grid divides its image evenly.
constexpr bool GameScreenImagesConsistent()
{
    for (size_t i = 0; i < kGameScreenImages.size(); ++i) {
        const GameScreenImageFile& f = kGameScreenImages[i];
        if (static_cast<size_t>(f.id) != i || f.width % f.columns != 0 || f.height % f.rows != 0)
            return false;
    }
    return true;
}
static_assert(GameScreenImagesConsistent());
