// The reel import pop-up: the Reels tab's reel with its band and mask-back pictures, the option buttons, the
// symbol pictures and their palette.
#pragma once

#include <string>

#include "frontend/editor/pop_up_tools.h"

class ReelImportPopUp {
public:
    explicit ReelImportPopUp(const PopUpTools& tools) : tools_(tools) {}

    // Loads "Band<r>.png" and "MaskBackBand<r>.png" of the Reels tab's reel r into slots of their own and into
    // the previews, and selects the first option and the first symbol. When a picture cannot be loaded or
    // shown its message is shown ("Could not initialize the Reel Normal Band object." or "Could not initialize
    // the Masked Back Band object.", titled "Error") and the pop-up is closed: false. The files are only read.
    [[nodiscard]] bool Open();
    // One frame while open: the option buttons (a click selects one), the close button, Remove Black, Load
    // Symbol, the buttons without an action (they only answer the mouse) and the palette (a click selects a
    // symbol).
    void Frame(const InputSnapshot& input);
    // Closes the pop-up and frees the band and mask-back slots. The symbol pictures stay.
    void Close();

private:
    // One picture of the reel into `slot` and its preview; false, reported, when it cannot be.
    [[nodiscard]] bool LoadPicture(const std::string& name, int32_t& slot, const ControlState& preview,
                                   const char* failure);
    void LoadSymbols();

    PopUpTools tools_;
};

// Of a group of controls of which one is selected: every one idle but control `chosen`, which is selected.
template <size_t N>
void SelectOne(std::array<ControlState, N>& controls, size_t chosen)
{
    for (ControlState& control : controls) control.hit.state = mouse_state::kIdle;
    controls[chosen].hit.state = mouse_state::kSelected;
}
