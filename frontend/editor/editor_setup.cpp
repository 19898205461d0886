#include "frontend/editor/editor_setup.h"

#include "frontend/game/game_screen_images.h"

namespace {

constexpr int kTabFrameX = 5, kTabFrameY = 155;  // the tab frame's corner inside the panel

// The pop-up menus' grids follow their images' sizes.
float Width(GameScreenImage image)
{
    return static_cast<float>(GameScreenImageOf(image).width);
}

float Height(GameScreenImage image)
{
    return static_cast<float>(GameScreenImageOf(image).height);
}

}  // namespace

void SetUpEditor(GameState& game, EditorState& editor)
{
    InitializeTopMenu(game.topMenu);
    const GameScreenImageFile& panel = GameScreenImageOf(GameScreenImage::EditPanelBackground);
    const GameScreenImageFile& frame = GameScreenImageOf(GameScreenImage::EditPanelLampFrame);
    editor.panel = {static_cast<int32_t>(game.screenWidth), 0, panel.width, panel.height};
    editor.tabFrame = {kTabFrameX, kTabFrameY, frame.width, frame.height};
    editor.controls.tabButtons[0].hit.state = mouse_state::kSelected;
    editor.controls.kindButtons[0].hit.state = mouse_state::kSelected;
    using Img = GameScreenImage;
    game.coinsPopUp.Initialize(Width(Img::CoinsPopUpMenu), Height(Img::CoinsPopUpMenu), game.screenWidth,
                               game.screenHeight);
    game.lampsPopUp.Initialize(Width(Img::LampsPopUpMenu), Height(Img::LampsPopUpMenu), game.screenWidth,
                               game.screenHeight, Width(Img::LampsPopUpMenu2), Height(Img::LampsPopUpMenu2));
}
