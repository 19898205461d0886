// Every image of the game screen's table, each painted by the function for its kind of picture.
#include <stdexcept>
#include <string>

#include "artwork.h"
#include "editor_art.h"
#include "frontend/game/game_screen_images.h"

namespace artgen {

namespace {

using Id = GameScreenImage;

// Gives the caption for each id that is painted as a plain labelled button, and nullptr for every
// other id, so paintImage can fall through to its range tests and its switch.
const char* buttonLabel(Id id)
{
    switch (id) {
        case Id::CmpSelectLamps:
            return "Lamps";
        case Id::CmpSelectLeds:
            return "LEDs";
        case Id::CmpSelectReels:
            return "Reels";
        case Id::CmpSelectDisplays:
            return "Displays";
        case Id::CmpSelectCoins:
            return "Coins";
        case Id::CmpSelectDetails:
            return "Details";
        case Id::CmpSelectSetup:
            return "Setup";
        case Id::CmpSelectTools:
            return "Tools";
        case Id::CmpSelectSwitches:
            return "Switches";
        case Id::CmpSelectPublish:
            return "Publish";
        case Id::TestButton:
            return "Test";
        case Id::AlignCmp:
            return "Align";
        case Id::ImportButton:
            return "Import";
        case Id::ExportButton:
            return "Export";
        case Id::CloseButton:
            return "Close";
        case Id::SelectButton:
            return "Select";
        case Id::RemoveBlackButton:
            return "No black";
        case Id::GenerateButton:
            return "Generate";
        case Id::ReelEditButton:
            return "Edit reel";
        case Id::LoadSymbolButton:
            return "Symbols";
        case Id::LoadSymbolFolderButton:
            return "Folder";
        case Id::Browse:
            return "Browse";
        default:
            return nullptr;
    }
}

// Picks a painter in a fixed order: captioned buttons, then runs of ids where the distance from
// the run's first id selects the variant, then single ids. Unknown ids throw. For example,
// CmpTypeSelect0 + 2 gives kindButton index 2. The range tests hold only while each run's ids stay
// consecutive in the enum.
Canvas paintImage(const GameScreenImageFile& f, const ArtOutput& out)
{
    const int id = static_cast<int>(f.id);
    // Painters that take cw and ch get the entry's cell size; painters that take the whole picture
    // get f.width and f.height.
    const int cw = f.CellWidth(), ch = f.CellHeight();
    // Captions are checked first, so an id with a caption never reaches the range tests below.
    if (const char* label = buttonLabel(f.id)) return labelledButton(out.bold, cw, ch, label);
    // The index counts from 0 at EditPanelLampFrame up to the tab of EditPanelPublishFrame.
    if (f.id >= Id::EditPanelLampFrame && f.id <= Id::EditPanelPublishFrame)
        return tabFrame(out.regular, out.bold, f.width, f.height,
                        id - static_cast<int>(Id::EditPanelLampFrame));
    if (f.id >= Id::CmpTypeSelect0 && f.id <= Id::CmpTypeSelect4)
        return kindButton(out.bold, cw, ch, id - static_cast<int>(Id::CmpTypeSelect0));
    // The strip is given the cell width but the full picture height.
    if (f.id >= Id::EditLampFrames && f.id <= Id::EditCoinFrames)
        return kindStrip(out.regular, cw, f.height, id - static_cast<int>(Id::EditLampFrames));
    // Every text box width in this run uses the same painter; the cell size alone makes them
    // differ.
    if (f.id >= Id::TextBoxBack30 && f.id <= Id::TextBoxBack104) return textBoxBack(cw, ch);
    if (f.id >= Id::SubMenuFile && f.id <= Id::SubMenuSound)
        return dropDown(out.regular, f.width, f.height, id - static_cast<int>(Id::SubMenuFile));
    if (f.id >= Id::PopUpImportLamps && f.id <= Id::PopUpImportPrism)
        return importPage(out.regular, out.bold, f.width, f.height,
                          id - static_cast<int>(Id::PopUpImportLamps));
    switch (f.id) {
        case Id::TopMenu:
            return topMenuBar(out.bold, f.width, f.height);
        case Id::StatusLed:
            return statusLed(cw, ch);
        case Id::EditPanelBackground:
            return panelBackground(out.regular, out.bold, f.width, f.height);
        case Id::MechTypesFrame:
            return mechanismPicture(out.regular, out.bold, cw, f.height);
        case Id::SideButtonLeft:
        case Id::SideButtonLeftLower:
            return sideButton(cw, ch, false);
        case Id::SideButtonRight:
        case Id::SideButtonRightLower:
            return sideButton(cw, ch, true);
        case Id::TickBoxBack:
            return tickBox(cw, ch);
        case Id::Dip:
            return dipSwitch(out.bold, cw, ch);
        case Id::AlphaDot:
            return dot(f.width, f.height);
        case Id::PopUpFadeA:
            return fade(f.width, f.height);
        case Id::ReelBack:
            return reelWindow(out.regular, out.bold, f.width, f.height);
        case Id::Blank:
            return blankSymbol(out.regular, f.width, f.height);
        case Id::LampsPopUpMenu:
            return lampsMenu(out.bold, cw, ch);
        case Id::LampsPopUpMenu2:
            return layersMenu(out.bold, cw, ch);
        case Id::CoinsPopUpMenu:
            return coinsMenu(out.bold, cw, ch);
        default:
            // The error names the table entry, and main reports it and exits with status 1.
            throw std::runtime_error(std::string("no painter for ") + f.name);
    }
}

}  // namespace

// Paints every entry of kGameScreenImages in table order and saves it under
// Components/Menu/General/ with the entry's name as the file name.
void makeGameScreenImages(ArtOutput& out)
{
    for (const GameScreenImageFile& f : kGameScreenImages) {
        const Canvas canvas = paintImage(f, out);
        // A painter that draws at a size other than the table's stops the run before that file is
        // written.
        if (canvas.width() != f.width || canvas.height() != f.height)
            throw std::runtime_error(std::string(f.name) + " is not painted at its size");
        out.image(std::string("Components/Menu/General/") + f.name, canvas);
    }
}

}  // namespace artgen
