// The editor's part of the game screen's frame, drawn over the machine: the outlines of the components the edit
// panel works on, then the edit panel.
#pragma once

#include "frontend/editor/editor_state.h"
#include "frontend/engine/screen_context.h"
#include "frontend/game/game_state.h"

class ColorShader;
class TechClass;
class EditorWidgets;
struct LayoutGraphics;

// Which of the editor's steps a frame draws: the outlines only while the panel stands fully out in edit mode,
// the panel in edit mode and while it slides out.
struct EditorSteps {
    bool outlines = false;
    bool panel = false;
};
EditorSteps EditorStepsOf(const GameState& game);

// Called every frame after the machine, with blending off. It writes the panel's x from its offset and marks
// every panel control not drawn before drawing those it shows, so that in a frame without the panel, or for a
// control of another page, nothing is hit at a place drawn earlier; it sets EditorState::panelDrawn when the
// panel's background is shown. False as soon as a draw that counts fails.
[[nodiscard]] bool RenderEditor(const ScreenContext& screen, ColorShader& color, LayoutGraphics& layout,
                                EditorWidgets& widgets, GameState& game, EditorState& editor,
                                TechClass& tech);
