// The main menu: backdrop with the product's name, the emblem and six labelled buttons of 1024 x 128.
#include "artwork.h"
#include "painters.h"

namespace artgen {

namespace {

const char* const folder = "Components/Menu/MainMenu/";

// What each button does: the first opens the layout picker, the four middle ones switch to screens that
// show nothing but the cursor, the last ends the program.
const char* const buttonLabels[6] = {"Choose Layout",  "Blank Screen 1", "Blank Screen 2",
                                     "Blank Screen 3", "Blank Screen 4", "Exit"};

// The buttons fill x 640..1664 of the 2560 x 1600 screen; the name stands centred in the space to their right.
Canvas mainBackground(const ArtOutput& out)
{
    Canvas canvas = menuBackground(2560, 1600);
    const float centre = (1664 + 2560) / 2.0f;
    out.bold.draw(canvas, "Zelko", 220, centre, 760, palette::text, Align::Centre);
    out.regular.draw(canvas, "Fruit machine simulator", 48, centre, 850, palette::mutedText, Align::Centre);
    return canvas;
}

}  // namespace

void makeMainMenu(ArtOutput& out)
{
    out.image(std::string(folder) + "Background1.dds", mainBackground(out));
    out.image(std::string(folder) + "ZelkoMenuLogo.dds", menuLogo(out.bold));
    for (int i = 0; i < 6; ++i)
        out.image(std::string(folder) + "MainMenu" + std::to_string(i + 1) + ".dds",
                  labelledButtonSheet(out.bold, 1024, 128, buttonLabels[i], 56));
}

}  // namespace artgen
