// The editor mouse's way into the edit panel's selection: the panel's own selection functions over the game
// screen's state.
#pragma once

#include "frontend/editor/edit_panel_selection.h"
#include "frontend/editor/field_table.h"
#include "frontend/editor/panel_selection.h"

class PanelSelectionLink : public EditPanelSelection {
public:
    PanelSelectionLink(GameState& game, EditorState& editor, TechClass& tech) : context_{game, editor, tech}
    {
    }

    void SelectEditTab(int tab, int kind) override
    {
        ::SelectEditTab(context_.game.records, context_.editor, tab, kind);
    }
    void ShowReelType() override { ::ShowReelType(context_.game.records, context_.editor); }
    void RefreshLampFields() override { ::RefreshLampFields(context_); }

private:
    PanelContext context_;
};
