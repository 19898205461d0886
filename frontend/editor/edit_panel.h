// The edit panel's step of a game screen frame: the slide in and out, the tab, kind and item buttons, the
// service buttons and every page's buttons, ticks and fields with their core calls. It is the last step of the
// frame that changes the layout before it is drawn.
#pragma once

#include <cstdint>

#include "frontend/editor/field_table.h"
#include "frontend/game/input_snapshot.h"

// What the panel's buttons start outside the panel: the reel import pop-up and the Tools tab's
// align. The game screen fills them in.
class EditPanelHooks {
public:
    virtual ~EditPanelHooks() = default;
    // The Reels tab's reelEditButton has set the reel import pop-up's open flag for reel `reel`. False ends the
    // game screen. The game screen's pop-up loads its pictures itself when it next runs (and closes with a
    // message when it cannot), so its hook always goes on.
    [[nodiscard]] virtual bool OpenReelImport(int reel) = 0;
    // The Tools tab's alignButton.
    virtual void AlignComponents(bool alignAll) = 0;
};

constexpr float kPanelSlideSeconds = 0.25f;
constexpr int kPanelWidth = 320;  // the panel's offset when fully shown

class EditPanel {
public:
    EditPanel(GameState& game, EditorState& editor, TechClass& tech, EditPanelHooks& hooks)
        : context_{game, editor, tech}, hooks_(hooks)
    {
    }

    // After the keyboard, every frame: 1 to go on, 0 when the reel import pop-up could not open. Only the
    // controls drawn this frame are hit-tested: the item row and kind buttons on tabs 0 to 4, and the current
    // page's own controls. Then, in every frame, shown disc reels get their fixed lamps back.
    uint8_t Frame(const InputSnapshot& input, float frameTimeMs);
    // While the panel is shown (in edit mode or sliding out) on a meter's page, the meter's enabled flag as the
    // frame left it goes to the core (a core without the entry ignores it). The game screen calls it every
    // frame, last, after the frame's switches and coins have reached the core.
    void SendMeterEnable();

private:
    uint8_t Controls(const InputSnapshot& input, float frameTimeMs);
    void Slide(float seconds);
    void TabButtons(const InputSnapshot& input);
    void KindButtons(const InputSnapshot& input);
    void StepItem(const InputSnapshot& input, int step);
    void TestButton(const InputSnapshot& input);
    void ServiceTicks(const InputSnapshot& input);
    [[nodiscard]] bool Page(const InputSnapshot& input);
    // False when the game screen must end.
    [[nodiscard]] bool Act(const PanelRow& row, int item);

    PanelContext context_;
    EditPanelHooks& hooks_;
};
