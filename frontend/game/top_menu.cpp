#include "frontend/game/top_menu.h"

#include "frontend/game/game_screen_images.h"

namespace {

constexpr float kSlideSeconds = 0.25f;  // the bar and each drop-down grow or shrink over a quarter second
constexpr int kDropDownMenus = 4;       // the fifth title has no drop-down
static_assert(kTopMenuTitles.size() == kTopMenuCount);

struct TopMenuItemAction {
    int menu, item;
    TopMenuAction action;
};

constexpr TopMenuItemAction kItemActions[] = {
    {1, 1, TopMenuAction::SaveLayout},
    {1, 2, TopMenuAction::LeaveToMainMenu},
    {1, 3, TopMenuAction::LoadState},
    {2, 1, TopMenuAction::ToggleEditMode},
};

// The bar slides in while the mouse is in its strip or a menu is open, and out otherwise. Once it is fully in,
// the title hovered in the previous frame opens its drop-down.
void UpdateBar(TopMenuState& m, int mouseX, int mouseY, float seconds)
{
    if (mouseY >= kTopMenuBarHeight && m.openMenu == 0) {
        m.hoveredTitle = 0;
        m.barOpenTime = 0;
        m.dropOpenTime = 0;
        m.barCloseTime += seconds;
        m.barHeight = m.barCloseTime > kSlideSeconds
                          ? 0
                          : static_cast<int32_t>(kTopMenuBarHeight - m.barCloseTime * kTopMenuBarHeight * 4);
        return;
    }
    m.barCloseTime = 0;
    m.barOpenTime += seconds;
    if (m.barOpenTime > kSlideSeconds) {
        m.barHeight = kTopMenuBarHeight;
        m.openMenu = m.hoveredTitle;
    } else {
        m.barHeight = static_cast<int32_t>(m.barOpenTime * kTopMenuBarHeight * 4);
    }
    m.previousHoveredTitle = m.hoveredTitle;
    m.hoveredTitle = 0;
    for (int title = 1; title <= kTopMenuCount; ++title)
        if (m.titleLeft[title - 1] <= mouseX && mouseX <= m.titleRight[title - 1]) m.hoveredTitle = title;
    if (m.hoveredTitle != m.previousHoveredTitle) {
        m.dropHeight = 0;
        m.dropOpenTime = 0;
    }
}

// On the bar, over a title's whole width: a title may be wider than its drop-down.
bool OnTitle(const TopMenuState& m, int title, int mouseX, int mouseY)
{
    return mouseY >= 0 && mouseY < kTopMenuBarHeight && m.titleLeft[title - 1] <= mouseX &&
           mouseX <= m.titleRight[title - 1];
}

// The open drop-down grows; the menu and item under the mouse are found again, a later one winning where
// columns or items overlap. A menu stays open while the mouse is on its title or in its drop-down.
void UpdateDropDown(TopMenuState& m, int mouseX, int mouseY, float seconds)
{
    m.itemsAnswer = m.openMenu != 0;
    if (!m.itemsAnswer) {
        m.dropOpenTime = 0;
        return;
    }
    m.dropOpenTime += seconds;
    const int32_t full = m.dropFullHeight[m.openMenu - 1];
    m.dropHeight = m.dropOpenTime > kSlideSeconds ? full : static_cast<int32_t>(full * m.dropOpenTime * 4);
    m.openMenu = 0;
    m.hoveredItem = 0;
    for (int menu = 1; menu <= kDropDownMenus; ++menu) {
        if (OnTitle(m, menu, mouseX, mouseY)) m.openMenu = menu;
        const int left = m.titleLeft[menu - 1];
        if (mouseX < left || mouseX > left + m.dropWidth[menu - 1]) continue;
        if (mouseY >= 0 && mouseY <= m.dropFullHeight[menu - 1] + kTopMenuBarHeight) m.openMenu = menu;
        const int items = m.itemCount[menu - 1];
        for (int item = 1; item <= items; ++item) {
            const int height = m.dropFullHeight[menu - 1] / items;
            const int top = kTopMenuBarHeight + (item - 1) * height;
            if (mouseY >= top && mouseY <= top + height) m.hoveredItem = item;
        }
    }
}

}  // namespace

void InitializeTopMenu(TopMenuState& menu)
{
    for (int i = 0; i < kTopMenuCount; ++i) {
        const TopMenuTitle& title = kTopMenuTitles[i];
        menu.titleLeft[i] = title.left;
        menu.titleRight[i] = title.right;
        menu.dropWidth[i] = title.dropWidth;
        menu.dropFullHeight[i] = title.dropHeight;
        menu.itemCount[i] = title.items;
    }
}

void MoveTopMenu(TopMenuState& menu, int mouseX, int mouseY, float seconds)
{
    UpdateBar(menu, mouseX, mouseY, seconds);
    UpdateDropDown(menu, mouseX, mouseY, seconds);
}

bool TopMenuUnderMouse(const TopMenuState& menu, int mouseY)
{
    return (mouseY >= 0 && mouseY < menu.barHeight) || menu.openMenu != 0;
}

void PressTopMenu(TopMenuState& menu, bool leftDown)
{
    if (!menu.itemsAnswer) return;
    menu.itemPressedBefore = menu.itemPressed;
    menu.itemPressed = menu.hoveredItem != 0 && leftDown ? 1 : 0;
    if (menu.hoveredItem != 0 && menu.itemPressedBefore != 0 && menu.itemPressed == 0) menu.itemClicked = 1;
}

TopMenuAction TakeTopMenuAction(TopMenuState& menu)
{
    if (menu.itemClicked == 0) return TopMenuAction::None;
    menu.itemClicked = 0;
    for (const TopMenuItemAction& entry : kItemActions)
        if (entry.menu == menu.hoveredTitle && entry.item == menu.hoveredItem) return entry.action;
    return TopMenuAction::None;
}
