// The game screen's and the editor's state with a recording painter, for drawing the edit panel without GL.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "frontend/game/tech_class.h"
#include "frontend/render/edit_panel_renderer.h"
#include "tests/render_editor/panel_recorder.h"

class PanelTest : public testing::Test {
protected:
    static constexpr int kPanelX = 1000;

    PanelTest()
    {
        editor->panel = {kPanelX, 0, 320, 736};
        editor->tabFrame = {5, 155, 310, 576};
    }

    void Show(int tab, int kind, int selected = 0)
    {
        editor->currentTab = tab;
        editor->tabKind[size_t(tab)] = kind;
        editor->selectedIndex[size_t(tab)][size_t(kind)] = selected;
    }

    // Draws the panel as the frame does, after marking every control not drawn.
    bool Draw()
    {
        painter.draws.clear();
        HidePanelControls(editor->controls);
        PanelDrawing drawing{*game, *editor, tech, painter};
        return RenderEditPanel(drawing) && RenderEditTab(drawing) && RenderSwitchGrid(drawing) &&
               RenderValueRows(drawing);
    }

    // Where `control` was drawn, relative to the panel; fails the test when it was not drawn.
    static void ExpectAt(const std::optional<PanelDraw>& draw, float x, float y, float w)
    {
        ASSERT_TRUE(draw.has_value());
        EXPECT_FLOAT_EQ(draw->x, kPanelX + x);
        EXPECT_FLOAT_EQ(draw->y, y);
        EXPECT_FLOAT_EQ(draw->w, w);
        EXPECT_FLOAT_EQ(draw->h, 24);
    }

    // The place of `control` or `picture` in this frame's draws.
    size_t Index(const ControlState& control) const
    {
        return Find([&](const PanelDraw& d) { return d.control == &control; });
    }
    size_t IndexOf(EditorBitmap picture) const
    {
        return Find([&](const PanelDraw& d) { return d.kind == PanelDraw::Picture && d.picture == picture; });
    }

    std::unique_ptr<GameState> game = std::make_unique<GameState>();
    std::unique_ptr<EditorState> editor = std::make_unique<EditorState>();
    TechClass tech;  // no core: every getter reads 0
    PanelRecorder painter;

private:
    template <class Match>
    size_t Find(Match match) const
    {
        for (size_t i = 0; i < painter.draws.size(); ++i)
            if (match(painter.draws[i])) return i;
        ADD_FAILURE() << "not drawn";
        return painter.draws.size();
    }
};

// Where a control should be drawn, from the panel's corner.
struct Place {
    const ControlState* control;
    float x, y, w;
};
