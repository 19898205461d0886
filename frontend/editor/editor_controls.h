// The state of every control of the layout editor: one ControlState per button, field, image and outline.
#pragma once

#include <array>
#include <type_traits>

#include "frontend/controls/control_state.h"
#include "frontend/game/layout_records.h"  // kDipCount

constexpr int kSwitchToggleCount = 80;
constexpr int kCoinsFieldCount = 109;
constexpr int kImportPageButtons = 20;
constexpr int kImportPages = 4;
constexpr int kReelImportOptions = 4;
constexpr int kSymbolSlots = 40;
constexpr int kServiceTicks = 3;

// Elements of `commonFields`, the item and position row shared by tabs 0 to 5.
namespace common_field {
constexpr int kItem = 0;
constexpr int kNextItem = 1;
constexpr int kPreviousItem = 2;
// x, y, width, height (i = 0..3): the field and its add and subtract buttons.
constexpr int Position(int i)
{
    return 3 + 3 * i;
}
constexpr int Add(int i)
{
    return 4 + 3 * i;
}
constexpr int Subtract(int i)
{
    return 5 + 3 * i;
}
constexpr int kShown = 15;
constexpr int kCount = 16;
}  // namespace common_field

// Elements of `reelPreviews`: the reel import pop-up's first two images show the reel's band and mask-back.
namespace reel_preview {
constexpr int kBand = 0;
constexpr int kMask = 1;
}  // namespace reel_preview

// Tick boxes are buttons whose frame is their flag. Which image and kind each element has, and the group it is
// created in, is the editor control table's (editor_control_table.h); the GL objects drawn for them are bound
// to these states.
struct EditorControls {
    std::array<ControlState, 10> tabButtons;
    std::array<ControlState, 5> kindButtons;
    std::array<ControlState, kSwitchToggleCount> switchToggleButtons;
    std::array<ControlState, kDipCount> dipToggles;
    std::array<ControlState, kDipCount> dipNameBoxes;
    std::array<ControlState, 10> setupControls;
    std::array<ControlState, kCoinsFieldCount> coinsFields;
    std::array<ControlState, kServiceTicks> serviceTickBoxes;
    ControlState testButton;
    std::array<ControlState, common_field::kCount> commonFields;
    std::array<ControlState, 16> lampFields;
    std::array<ControlState, 15> alwaysLitFields;
    std::array<ControlState, 14> floTubeFields;
    std::array<ControlState, 8> alphaDisplayFields;
    ControlState alphaDotImage;
    std::array<ControlState, 8> dotDisplayFields;
    std::array<ControlState, 9> digitFields;
    std::array<ControlState, 14> reelsFields;
    std::array<ControlState, 14> coinLampFields;
    ControlState importButton;
    ControlState importCloseButton;
    std::array<ControlState, kImportPageButtons> pageImportButtons;
    std::array<ControlState, kImportPageButtons> pageExportButtons;
    ControlState importFade;
    std::array<ControlState, kImportPages> importPages;
    ControlState reelPopUpFade;
    ControlState reelPopUpBack;
    std::array<ControlState, kReelImportOptions> reelPreviews;
    std::array<ControlState, kReelImportOptions> reelOptionButtons;
    ControlState reelCloseButton;
    ControlState reelImportButton;
    ControlState reelExportButton;
    ControlState removeBlackButton;
    ControlState generateButton;
    ControlState reelNextButton;
    ControlState reelPreviousButton;
    std::array<ControlState, 2> browseButtons;
    ControlState reelEditButton;
    ControlState alignButton;
    ControlState alignAllTick;
    std::array<ControlState, kSymbolSlots> symbolBitmaps;
    std::array<ControlState, kSymbolSlots> symbolFrames;
    ControlState reelImportFrame;
    ControlState loadSymbolButton;
    ControlState loadSymbolFolderButton;
    std::array<ControlState, 6> segmentLampFields;
    std::array<ControlState, 3> prismFields;
};

// The first state of a member of EditorControls: of an array of states, or the one state.
template <auto Member>
ControlState* StatesOf(EditorControls& controls)
{
    auto& member = controls.*Member;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, ControlState>)
        return &member;
    else
        return member.data();
}
