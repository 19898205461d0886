// The import pop-ups' step of a game screen frame: while the graphic or the reel import pop-up is open, it
// alone takes the mouse.
#pragma once

#include "frontend/editor/band_painter.h"
#include "frontend/editor/graphic_import_pop_up.h"
#include "frontend/editor/reel_import_pop_up.h"
#include "frontend/game/game_state.h"

class ImportPopUps {
public:
    ImportPopUps(GameState& game, const PopUpTools& tools)
        : game_(game), editor_(tools.editor), graphic_(tools), reel_(tools), painter_(tools, game.records)
    {
    }

    // True when an import pop-up was open this frame: the game screen's mouse, keyboard and edit panel then
    // rest (Frame returns 1). The graphic import pop-up comes first. A reel import pop-up that the edit panel
    // has just opened loads its reel's pictures here; when they cannot be loaded it says so and closes, and
    // the game goes on. Then its buttons, then the band painter.
    bool Frame(const InputSnapshot& input);
    bool IsOpen() const { return editor_.graphicImport.open != 0 || editor_.reelImport.open != 0; }

private:
    GameState& game_;
    EditorState& editor_;
    GraphicImportPopUp graphic_;
    ReelImportPopUp reel_;
    BandPainter painter_;
};
