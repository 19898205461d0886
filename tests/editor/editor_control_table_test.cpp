#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "frontend/editor/editor_control_table.h"

namespace {

constexpr int kControlsInStruct = sizeof(EditorControls) / sizeof(ControlState);

struct Listed {
    std::unique_ptr<EditorControls> controls = std::make_unique<EditorControls>();
    std::vector<EditorControl> list = ListEditorControls(*controls);
};

// The table lists every control of the editor once: no element twice, none left out, none past its member.
TEST(EditorControlTable, EveryControlOnceInItsGroupOrder)
{
    static_assert(sizeof(EditorControls) == kControlsInStruct * sizeof(ControlState));
    Listed listed;
    EXPECT_EQ(listed.list.size(), 526u);
    EXPECT_EQ(kControlsInStruct, 526);
    std::set<const ControlState*> seen;
    const auto* begin = reinterpret_cast<const char*>(listed.controls.get());
    int previousGroup = 1;
    for (const EditorControl& control : listed.list) {
        const auto* at = reinterpret_cast<const char*>(control.state);
        EXPECT_TRUE(at >= begin && at < begin + sizeof(EditorControls));
        EXPECT_TRUE(seen.insert(control.state).second) << "listed twice";
        EXPECT_GE(control.group, previousGroup) << "groups are created in order";
        previousGroup = control.group;
    }
    for (const EditorControlSlice& slice : EditorControlSlices()) {
        EXPECT_GE(slice.group, 1);
        EXPECT_LE(slice.group, kEditorGroups);
    }
}

// Each group is one loading step; the two pop-up menus are groups of their own without table controls.
TEST(EditorControlTable, TwentyEightGroupsWithTheirObjectCounts)
{
    Listed listed;
    std::map<int, int> perGroup;
    for (const EditorControl& control : listed.list) ++perGroup[control.group];
    const std::map<int, int> expected = {
        {1, 15},  {2, 80}, {3, 32},  {4, 10},  {7, 4},   {8, 4},   {9, 16}, {10, 16}, {11, 15},
        {12, 14}, {13, 8}, {14, 9},  {15, 9},  {16, 14}, {17, 14}, {18, 9}, {19, 52}, {20, 21},
        {21, 40}, {22, 5}, {23, 10}, {24, 12}, {25, 80}, {26, 3},  {27, 6}, {28, 28},
    };
    EXPECT_EQ(perGroup, expected);
}

// Every control with an image is one loading step, and so is every picture of the panel and the menu bar.
TEST(EditorControlTable, FiveHundredAndEightImageLoads)
{
    Listed listed;
    int loads = 0, outlines = 0;
    for (const EditorControl& control : listed.list)
        (control.look.kind == ControlKind::Outline ? outlines : loads) += 1;
    EXPECT_EQ(outlines, 41);  // the 40 symbol frames and the reel import frame
    EXPECT_EQ(loads + static_cast<int>(kEditorBitmapImages.size()), 508);
}

// A few elements by member and index: mixed members keep their member order, tick boxes and DIP switches have
// two frames, the kind buttons five, and the lower-case side buttons are where the lower-case names are used.
TEST(EditorControlTable, ElementsHaveTheirImagesAndFrames)
{
    Listed listed;
    EditorControls& c = *listed.controls;
    std::map<const ControlState*, ControlRun> look;
    for (const EditorControl& control : listed.list) look[control.state] = control.look;
    const struct {
        const ControlState* state;
        ControlKind kind;
        GameScreenImage image;
        int frames;
    } cases[] = {
        {&c.commonFields[common_field::kItem], ControlKind::Field, GameScreenImage::TextBoxBack30, 1},
        {&c.commonFields[common_field::Add(2)], ControlKind::Button, GameScreenImage::SideButtonRight, 1},
        {&c.commonFields[common_field::Subtract(3)], ControlKind::Button, GameScreenImage::SideButtonLeft, 1},
        {&c.commonFields[common_field::kShown], ControlKind::Button, GameScreenImage::TickBoxBack, 2},
        {&c.lampFields[1], ControlKind::Button, GameScreenImage::SideButtonLeft, 1},
        {&c.lampFields[15], ControlKind::Field, GameScreenImage::TextBoxBack60, 1},
        {&c.kindButtons[4], ControlKind::Button, GameScreenImage::CmpTypeSelect4, 5},
        {&c.dipToggles[15], ControlKind::Button, GameScreenImage::Dip, 2},
        {&c.dipNameBoxes[0], ControlKind::Field, GameScreenImage::TextBoxBack104, 1},
        {&c.coinsFields[18], ControlKind::Button, GameScreenImage::SideButtonLeft, 1},
        {&c.coinsFields[20], ControlKind::Button, GameScreenImage::SideButtonRightLower, 1},
        {&c.coinsFields[43], ControlKind::Button, GameScreenImage::SideButtonLeftLower, 1},
        {&c.coinsFields[51], ControlKind::Field, GameScreenImage::TextBoxBack104, 1},
        {&c.coinsFields[104], ControlKind::Field, GameScreenImage::TextBoxBack42, 1},
        {&c.coinsFields[108], ControlKind::Field, GameScreenImage::TextBoxBack42, 1},
        {&c.segmentLampFields[2], ControlKind::Button, GameScreenImage::SideButtonRightLower, 1},
        {&c.reelsFields[13], ControlKind::Field, GameScreenImage::TextBoxBack42, 1},
        {&c.reelPreviews[reel_preview::kMask], ControlKind::Image, GameScreenImage::ReelBack, 1},
        {&c.reelNextButton, ControlKind::Button, GameScreenImage::SideButtonRightLower, 1},
        {&c.symbolBitmaps[39], ControlKind::Image, GameScreenImage::Blank, 1},
        {&c.symbolFrames[0], ControlKind::Outline, GameScreenImage::Blank, 1},
        {&c.alignAllTick, ControlKind::Button, GameScreenImage::TickBoxBack, 2},
        {&c.prismFields[2], ControlKind::Button, GameScreenImage::TickBoxBack, 2},
    };
    for (const auto& expected : cases) {
        ASSERT_TRUE(look.count(expected.state)) << &expected - cases;
        const ControlRun& got = look[expected.state];
        EXPECT_EQ(got.kind, expected.kind) << &expected - cases;
        if (got.kind != ControlKind::Outline) {
            EXPECT_EQ(got.image, expected.image) << &expected - cases;
        }
        EXPECT_EQ(got.frames, expected.frames) << &expected - cases;
    }
}

}  // namespace
