// Which controls the layout editor has: for every member of EditorControls its kind, image and frames, and the
// group it is created in while a layout opens; and the images the edit panel and the menu bar draw as they are.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "frontend/editor/editor_controls.h"
#include "frontend/game/game_screen_images.h"

enum class ControlKind : uint8_t {
    Button,   // an image button or tick box: a sprite sheet of five state rows and `frames` columns
    Field,    // a text field over its background image
    Image,    // a plain picture
    Outline,  // a rectangle outline; it has no image
};

// `count` consecutive elements of one kind and image.
struct ControlRun {
    int count;
    ControlKind kind;
    GameScreenImage image;
    uint8_t frames;
};

// Elements first .. first + (the runs' counts) - 1 of one EditorControls member, created in `group`.
struct EditorControlSlice {
    int group;           // 1 .. kEditorGroups
    const char* member;  // the member's name, for messages and tests
    ControlState* (*states)(EditorControls&);
    int first;
    std::span<const ControlRun> runs;

    int Count() const;
};

constexpr int kEditorGroups = 28;  // one loading step each, the pop-up menus and the meters among them

// Every control in creation order (groups ascending). Groups 5 and 6 (the two pop-up menus) hold no control.
std::span<const EditorControlSlice> EditorControlSlices();

// One control with what it is.
struct EditorControl {
    int group;
    ControlState* state;
    ControlRun look;  // count 1
};

// Every control of `controls` in creation order.
std::vector<EditorControl> ListEditorControls(EditorControls& controls);

// The pictures of the edit panel and the menu bar, in the order they are loaded.
enum class EditorBitmap {
    TopMenu,
    StatusLed,
    SubMenuFile,  // then Edit, Options, Sound; the fifth title has no drop-down
    PanelBackground = SubMenuFile + 4,
    TabFrame0,  // one per tab
    MechTypesFrame = TabFrame0 + 10,
    KindStrip0,  // tabs 0 to 4
    Count = KindStrip0 + 5,
};

constexpr std::array<GameScreenImage, static_cast<size_t>(EditorBitmap::Count)> kEditorBitmapImages{{
    GameScreenImage::TopMenu,
    GameScreenImage::StatusLed,
    GameScreenImage::SubMenuFile,
    GameScreenImage::SubMenuEdit,
    GameScreenImage::SubMenuOptions,
    GameScreenImage::SubMenuSound,
    GameScreenImage::EditPanelBackground,
    GameScreenImage::EditPanelLampFrame,
    GameScreenImage::EditPanelLedFrame,
    GameScreenImage::EditPanelReelsFrame,
    GameScreenImage::EditPanelDisplaysFrame,
    GameScreenImage::EditPanelCoinsFrame,
    GameScreenImage::EditPanelDetailsFrame,
    GameScreenImage::EditPanelSetupFrame,
    GameScreenImage::EditPanelToolsFrame,
    GameScreenImage::EditPanelSwitchesFrame,
    GameScreenImage::EditPanelPublishFrame,
    GameScreenImage::MechTypesFrame,
    GameScreenImage::EditLampFrames,
    GameScreenImage::EditLedFrames,
    GameScreenImage::EditReelFrames,
    GameScreenImage::EditDisplayFrames,
    GameScreenImage::EditCoinFrames,
}};

// The images the pop-up menus load for themselves (no loading step each).
constexpr GameScreenImage kCoinsPopUpImage = GameScreenImage::CoinsPopUpMenu;
constexpr std::array<GameScreenImage, 2> kLampsPopUpImages{GameScreenImage::LampsPopUpMenu,
                                                           GameScreenImage::LampsPopUpMenu2};
