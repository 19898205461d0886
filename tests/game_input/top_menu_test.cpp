// The menu bar's slide and drop-downs, frame by frame, in the window pixels of the bar's tables.
#include "frontend/game/top_menu.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 0.0625f;  // exact in binary: 0.125 s is two frames

class TopMenuTest : public testing::Test {
protected:
    TopMenuTest() { InitializeTopMenu(menu); }
    void Frames(int count, int x, int y, bool leftDown = false)
    {
        for (int frame = 0; frame < count; ++frame) {
            MoveTopMenu(menu, x, y, kFrame);
            PressTopMenu(menu, leftDown);
        }
    }

    TopMenuState menu;
};

TEST_F(TopMenuTest, TheBarSlidesInAndOnlyOnceFullyInOpensTheHoveredMenu)
{
    struct Step {
        int barHeight, openMenu;
    };
    const Step steps[] = {{6, 0}, {12, 0}, {18, 0}, {24, 0}, {24, 1}};
    for (const Step& step : steps) {
        Frames(1, 10, 23);
        EXPECT_EQ(menu.barHeight, step.barHeight);
        EXPECT_EQ(menu.openMenu, step.openMenu);
    }
    EXPECT_EQ(menu.hoveredTitle, 1);
    EXPECT_EQ(menu.dropHeight, 18) << "the drop-down grows from its first open frame";
    Frames(4, 10, 23);
    EXPECT_EQ(menu.dropHeight, 72);

    // Below the bar with no menu open it slides out again.
    Frames(1, 10, 300);
    EXPECT_EQ(menu.openMenu, 0) << "leaving the drop-down closes it at once";
    EXPECT_EQ(menu.barHeight, 24);
    const int out[] = {18, 12, 6, 0, 0};
    for (int height : out) {
        Frames(1, 10, 300);
        EXPECT_EQ(menu.barHeight, height);
        EXPECT_EQ(menu.hoveredTitle, 0);
    }
}

TEST_F(TopMenuTest, ANewTitleGrowsItsDropDownFromNothing)
{
    Frames(10, 10, 10);
    ASSERT_EQ(menu.dropHeight, 72);
    Frames(1, 60, 10);
    EXPECT_EQ(menu.openMenu, 2);
    EXPECT_EQ(menu.dropOpenTime, kFrame) << "the opening time starts again";
    Frames(1, 60, 10);
    EXPECT_EQ(menu.dropHeight, 12);
}

// A title opens its drop-down wherever on the bar it is the hovered title, past its drop-down's right edge
// too; the fifth title has none.
TEST_F(TopMenuTest, EveryTitleOpensItsDropDownWhereverItIsHovered)
{
    for (int title = 1; title <= kTopMenuCount; ++title) {
        const int expected = title < kTopMenuCount ? title : 0;
        for (int x = menu.titleLeft[title - 1]; x <= menu.titleRight[title - 1]; ++x)
            for (int y : {0, 12, kTopMenuBarHeight - 1}) {
                SCOPED_TRACE(testing::Message() << "title " << title << " at " << x << ", " << y);
                menu = TopMenuState{};
                InitializeTopMenu(menu);
                Frames(6, x, y);
                ASSERT_EQ(menu.hoveredTitle, title);
                EXPECT_EQ(menu.openMenu, expected);
                if (expected != 0) {
                    EXPECT_EQ(menu.dropHeight, menu.dropFullHeight[title - 1] / 2);
                }
            }
    }
}

// With a menu open, the point decides the open menu, the item and the title; a later menu or item wins where
// ranges overlap.
TEST_F(TopMenuTest, TheMenuAndItemUnderTheMouse)
{
    struct Case {
        const char* name;
        int x, y;
        int openMenu, hoveredItem, hoveredTitle;
    };
    const Case cases[] = {
        {"File item 1", 20, 24, 1, 1, 1},
        {"a boundary row belongs to the lower item", 20, 48, 1, 2, 1},
        {"File item 3 at the drop-down's right edge", 59, 96, 1, 3, 1},
        {"below File", 20, 97, 0, 0, 1},
        {"Edit item", 60, 40, 2, 1, 2},
        {"Edit item at the drop-down's right edge", 123, 30, 2, 1, 2},
        {"Options item 1", 124, 30, 3, 1, 3},
        {"beside the Options drop-down, under its title", 200, 30, 0, 0, 3},
        {"Sound item 2", 242, 72, 4, 2, 4},
        {"the fifth title has no drop-down", 300, 10, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu = TopMenuState{};
        InitializeTopMenu(menu);
        Frames(6, 10, 10);
        ASSERT_EQ(menu.openMenu, 1);
        Frames(1, c.x, c.y);
        EXPECT_EQ(menu.openMenu, c.openMenu);
        EXPECT_EQ(menu.hoveredItem, c.hoveredItem);
        EXPECT_EQ(menu.hoveredTitle, c.hoveredTitle);
    }
}

// Each drop-down is drawn at its title's left edge, dropWidth wide, its items 24 pixels high under the bar:
// every point of a drawn item, corners included, is that item of that menu, and a click there is its action.
TEST_F(TopMenuTest, EveryItemAnswersWhereItIsDrawn)
{
    const TopMenuAction actions[4][3] = {
        {TopMenuAction::SaveLayout, TopMenuAction::LeaveToMainMenu, TopMenuAction::LoadState},
        {TopMenuAction::ToggleEditMode},
        {TopMenuAction::None, TopMenuAction::None},
        {TopMenuAction::None, TopMenuAction::None},
    };
    for (int m = 1; m <= 4; ++m) {
        const int left = menu.titleLeft[m - 1], width = menu.dropWidth[m - 1];
        for (int item = 1; item <= menu.itemCount[m - 1]; ++item) {
            const int top = kTopMenuBarHeight + kTopMenuBarHeight * (item - 1);
            for (int x : {left, left + width / 2, left + width - 1})
                for (int y : {top, top + 12, top + kTopMenuBarHeight - 1}) {
                    SCOPED_TRACE(testing::Message()
                                 << "menu " << m << " item " << item << " at " << x << ", " << y);
                    menu = TopMenuState{};
                    InitializeTopMenu(menu);
                    Frames(6, left, 10);
                    Frames(1, x, y);
                    EXPECT_EQ(menu.openMenu, m);
                    EXPECT_EQ(menu.hoveredItem, item);
                    EXPECT_EQ(menu.hoveredTitle, m);
                    Frames(1, x, y, true);
                    Frames(1, x, y);
                    EXPECT_EQ(TakeTopMenuAction(menu), actions[m - 1][item - 1]);
                }
        }
    }
}

TEST_F(TopMenuTest, AnItemIsClickedWhenTheButtonGoesUpOverIt)
{
    Frames(6, 20, 10);
    Frames(2, 20, 30, true);
    EXPECT_EQ(menu.itemPressed, 1);
    EXPECT_EQ(TakeTopMenuAction(menu), TopMenuAction::None);
    Frames(1, 20, 60, true);  // held while moving to item 2
    Frames(1, 20, 60);
    EXPECT_EQ(TakeTopMenuAction(menu), TopMenuAction::LeaveToMainMenu);
    EXPECT_EQ(menu.itemClicked, 0);
    EXPECT_EQ(TakeTopMenuAction(menu), TopMenuAction::None);
}

}  // namespace
