// The game screen's frame logic for one open layout: the keyboard, the mouse, the editor and the pop-up
// menus' actions, with the links between them.
#pragma once

#include <string>

#include "frontend/editor/edit_panel.h"
#include "frontend/editor/edit_typing.h"
#include "frontend/editor/import_pop_ups.h"
#include "frontend/editor/editor_mouse.h"
#include "frontend/editor/lamp_map_cache.h"
#include "frontend/editor/lamp_region_editor.h"
#include "frontend/editor/panel_actions.h"
#include "frontend/editor/panel_selection_link.h"
#include "frontend/game/keyboard_handler.h"
#include "frontend/game/layout_images.h"
#include "frontend/game/mouse_handler.h"
#include "frontend/screens/screen.h"

// Made once the layout's data is loaded; every member works on the game screen's state. The game screen runs
// them in the frame's order.
struct GameScreenLogic {
    // `folder` is the layout folder (ending in '/'); `reloadLayer` shows a lamp layer's lit picture again after
    // a region edit changed its file; `pictures` shows the import pop-ups' changed pictures again; `leave` asks
    // the screen manager for the main menu.
    GameScreenLogic(GameState& game, EditorState& editor, TechClass& tech, ImageSlotPool& pool,
                    const std::string& folder, const platform::Window* owner,
                    LampRegionEditor::ReloadLayer reloadLayer, PictureReloads& pictures,
                    LeaveToMainMenu leave)
        : images(pool, folder, owner),
          lampMaps(images),
          regions(images, game.lampsPopUp, lampMaps, std::move(reloadLayer)),
          selection(game, editor, tech),
          editorMouse(game, editor, selection, lampMaps),
          typing(game, editor, tech),
          actions(game.records),
          mouse(game, tech, editorMouse, regions, folder, owner, leave),
          keyboard(game, typing, leave),
          panel(game, editor, tech, actions),
          dialog(owner),
          importPopUps(game, {editor, images, dialog, pictures}),
          game(game),
          tech(tech)
    {
    }

    // One frame after the machine has run and its outputs are read: the import pop-ups, which take the whole
    // frame while one is open; else the mouse with the menu bar and the pop-up menus, the keyboard and the
    // edit panel, in that order. Then the switches and coins they asked for reach the core, for its next run,
    // and last a shown meter page's enabled flag. A frame_result.
    int Frame(const InputSnapshot& input, float frameTimeMs);

    LayoutImages images;
    LampMapCache lampMaps;
    LampRegionEditor regions;
    PanelSelectionLink selection;
    EditorMouse editorMouse;
    EditTyping typing;
    PanelActions actions;
    MouseHandler mouse;
    KeyboardHandler keyboard;
    EditPanel panel;
    platform::FileDialog dialog;  // one for the screen's life: scripted answers are taken in order
    ImportPopUps importPopUps;
    GameState& game;
    TechClass& tech;

private:
    int ImportPopUpFrame(const InputSnapshot& input);
    int ScreenFrame(const InputSnapshot& input, float frameTimeMs);
};
