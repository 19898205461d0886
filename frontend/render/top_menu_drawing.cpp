// The menu bar: the open drop-down coming out from under the bar, the bar with its hovered title, and the status
// LED at the bar's right end.
#include "frontend/game/game_screen_images.h"
#include "frontend/render/picture_drawing.h"
#include "frontend/render/pop_up_renderer.h"

namespace {

constexpr float kWhite[4] = {1, 1, 1, 1};
constexpr float kYellow[4] = {1, 1, 0, 1};
constexpr float kOrange[4] = {1, 0.5f, 0, 1};
constexpr float kBarWidth = 4096;  // one texel a pixel
constexpr float kLedSize = 16, kLedFromRight = 32;

// Menus and titles are numbered from 1; the bar's tables and the drop-down pictures from 0.
bool DrawDropDown(PopUpDrawing& drawing, int menu)
{
    const TopMenuState& bar = drawing.game.topMenu;
    const int m = menu - 1;
    Bitmap& picture = drawing.widgets.EditorBitmapOf(EditorBitmap(int(EditorBitmap::SubMenuFile) + m));
    const float x = float(bar.titleLeft[m]), width = float(bar.dropWidth[m]);
    const float top = float(kTopMenuBarHeight - bar.dropFullHeight[m] + bar.dropHeight);
    if (!DrawEditorPicture(drawing.frame, picture, x, top, width, float(bar.dropFullHeight[m]), kWholePicture,
                           kWhite))
        return false;
    const int item = bar.hoveredItem, items = bar.itemCount[m];
    if (item < 1 || item > items) return true;
    const UvRect band{0, 1, float(item - 1) / float(items), float(item) / float(items)};
    return DrawEditorPicture(drawing.frame, picture, x, top + kTopMenuBarHeight * (item - 1), width,
                             kTopMenuBarHeight, band, bar.itemPressed ? kOrange : kYellow);
}

}  // namespace

bool RenderTopMenu(PopUpDrawing& drawing)
{
    const TopMenuState& bar = drawing.game.topMenu;
    constexpr int kMenusWithDropDowns = 4;
    if (bar.openMenu >= 1 && bar.openMenu <= kMenusWithDropDowns && !DrawDropDown(drawing, bar.openMenu))
        return false;
    const float barTop = float(bar.barHeight - kTopMenuBarHeight);
    Bitmap& barPicture = drawing.widgets.EditorBitmapOf(EditorBitmap::TopMenu);
    if (!DrawEditorPicture(drawing.frame, barPicture, 0, barTop, kBarWidth, kTopMenuBarHeight, kWholePicture,
                           kWhite))
        return false;
    if (bar.hoveredTitle >= 1 && bar.hoveredTitle <= kTopMenuCount) {
        const int t = bar.hoveredTitle - 1;
        const float left = float(bar.titleLeft[t]), right = float(bar.titleRight[t]);
        if (!DrawEditorPicture(drawing.frame, barPicture, left, barTop, right - left, kTopMenuBarHeight,
                               {left / kBarWidth, right / kBarWidth, 0, 1}, kYellow))
            return false;
    }
    // The LED's picture has its off row above its on row.
    const float row = drawing.game.statusLed != 0 ? 0.5f : 0.0f;
    return DrawEditorPicture(drawing.frame, drawing.widgets.EditorBitmapOf(EditorBitmap::StatusLed),
                             drawing.game.screenWidth - kLedFromRight, barTop + kStatusLedTop, kLedSize,
                             kLedSize, {0, 1, row, row + 0.5f}, kWhite);
}
