// The mouse in edit mode: picking components on the drawn layout, stepping through lamps that lie on top of
// each other, moving and resizing with Shift, a lamp's light centre with Control, switch buttons and coin
// slots with Control, and the lamp-map pop-up and region fit on the right button.
#pragma once

#include "frontend/editor/edit_panel_selection.h"
#include "frontend/editor/editor_components.h"
#include "frontend/editor/editor_state.h"
#include "frontend/editor/lamp_map_queries.h"
#include "frontend/game/edit_mode_mouse.h"
#include "frontend/game/game_state.h"

class EditorMouse : public EditModeMouse {
public:
    EditorMouse(GameState& game, EditorState& editor, EditPanelSelection& panel, LampMapQueries& lampMaps)
        : game_(game), editor_(editor), panel_(panel), lampMaps_(lampMaps)
    {
    }

    // Every position is edited in layout units through the inverse of the view; while the view cannot be
    // inverted nothing of the layout is under the mouse. Writes the game state's cursor and mouse latch.
    void HandleEditMouse(const InputSnapshot& input) override;
    void RefreshLampFields() override { panel_.RefreshLampFields(); }

private:
    struct Pointer {
        int x = 0, y = 0;      // window pixels
        float lx = 0, ly = 0;  // layout units, valid when onLayout
        bool onLayout = false;
        bool shift = false, control = false;
    };

    void RightButton(const Pointer& p, bool leftDown);
    // True when the right button fitted the lamp to a region or opened the lamps pop-up on it.
    bool RightButtonOnLamp(const Pointer& p);
    void Press(const Pointer& p);
    bool GrabSelectedEdge(const Pointer& p, const PickedComponent& selected);
    bool PressLamps(const Pointer& p);
    bool PressOtherFamilies(const Pointer& p);
    void Select(const ComponentFamily& family, int index);
    void StartMove(const Pointer& p, const LayoutRect& rect);
    void Drag(const Pointer& p);
    void DragLightCentre(const Pointer& p, LampRecord& lamp);
    void DragSelected(const Pointer& p, const PickedComponent& selected);
    void Release();
    void Hover(const Pointer& p);

    // The selected lamp while the Lamps tab shows lamps; null otherwise.
    LampRecord* SelectedLamp() const;
    // The lamp of the hit list's current entry; null when the entry is no lamp.
    LampRecord* CurrentHitLamp() const;
    // The edges of the selected component can be grabbed: not on the Reels tab unless it shows band reels.
    bool BandsActive(const ComponentFamily& family) const;
    bool InsidePanel(const Pointer& p) const;
    bool OnScreenRect(const Pointer& p, const LayoutRect& rect) const;

    GameState& game_;
    EditorState& editor_;
    EditPanelSelection& panel_;
    LampMapQueries& lampMaps_;
};
