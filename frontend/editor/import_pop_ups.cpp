/*
 * Gives the frame to the open import pop-up: the graphic one first, otherwise the reel one, whose
 * band painter runs once its pictures are ready.
 */
#include "frontend/editor/import_pop_ups.h"

bool ImportPopUps::Frame(const InputSnapshot& input)
{
    if (editor_.graphicImport.open) {
        graphic_.Frame(input);
        return true;
    }
    ReelImportState& reel = editor_.reelImport;
    if (!reel.open) return false;
    if (!reel.Ready() && !reel_.Open()) return true;
    reel_.Frame(input);
    if (reel.Ready()) painter_.Frame(input, game_.screenWidth, game_.screenHeight);
    return true;
}
