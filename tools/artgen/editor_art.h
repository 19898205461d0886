// The game screen's and editor's images, one function per kind of picture; game_screen_art.cpp says which
// image each file of the table is.
#pragma once

#include "canvas.h"
#include "typeface.h"

namespace artgen {

// Controls: five state rows of cells of the given size.
Canvas labelledButton(const Typeface& bold, int cellWidth, int cellHeight, const char* label);
Canvas sideButton(int cellWidth, int cellHeight, bool pointsRight);
Canvas tickBox(int cellWidth, int cellHeight);                          // columns: clear, set
Canvas dipSwitch(const Typeface& bold, int cellWidth, int cellHeight);  // columns: off, on
Canvas textBoxBack(int cellWidth, int cellHeight);
Canvas kindButton(const Typeface& bold, int cellWidth, int cellHeight, int kind);  // one column per tab

// The edit panel.
Canvas panelBackground(const Typeface& regular, const Typeface& bold, int width, int height);
Canvas tabFrame(const Typeface& regular, const Typeface& bold, int width, int height, int tab);
Canvas kindStrip(const Typeface& regular, int cellWidth, int height, int tab);  // one column per kind
Canvas mechanismPicture(const Typeface& regular, const Typeface& bold, int cellWidth, int height);

// The menu bar, its drop-downs and the status LED.
Canvas topMenuBar(const Typeface& bold, int width, int height);
Canvas dropDown(const Typeface& regular, int width, int height, int menu);
Canvas statusLed(int cellWidth, int cellHeight);

// Pop-ups.
Canvas lampsMenu(const Typeface& bold, int cellWidth, int cellHeight);   // move, copy, edit
Canvas layersMenu(const Typeface& bold, int cellWidth, int cellHeight);  // layers 0 to 7
Canvas coinsMenu(const Typeface& bold, int cellWidth, int cellHeight);   // coin codes 0 to 12
Canvas importPage(const Typeface& regular, const Typeface& bold, int width, int height, int page);
Canvas reelWindow(const Typeface& regular, const Typeface& bold, int width, int height);
Canvas fade(int width, int height);
Canvas dot(int width, int height);
Canvas blankSymbol(const Typeface& regular, int width, int height);

}  // namespace artgen
