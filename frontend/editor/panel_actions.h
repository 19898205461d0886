// What the edit panel's buttons start outside the panel, as the game screen does them.
#pragma once

#include "frontend/editor/align_components.h"
#include "frontend/editor/edit_panel.h"
#include "frontend/game/layout_records.h"

class PanelActions : public EditPanelHooks {
public:
    explicit PanelActions(LayoutRecords& records) : records_(records) {}

    // The reel import pop-up's pictures are loaded by the pop-up itself; the panel has already opened it.
    [[nodiscard]] bool OpenReelImport(int /*reel*/) override { return true; }
    // Refused only without a usable view scale, when the layout cannot be seen either: nothing to tell.
    void AlignComponents(bool alignAll) override { (void)::AlignComponents(records_, alignAll); }

private:
    LayoutRecords& records_;
};
