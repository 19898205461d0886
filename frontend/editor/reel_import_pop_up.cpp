/*
 * Runs the reel import pop-up. Open loads the selected reel's band and masked back band into image
 * slots and shows them in the previews. Frame answers the pop-up's buttons each frame, and Close
 * gives the slots back. The two slot numbers in the editor state record which pictures the pop-up
 * holds: Open closes first and Close frees them, so reopening does not keep old slots.
 */
#include "frontend/editor/reel_import_pop_up.h"

#include "frontend/editor/panel_selection.h"
#include "frontend/editor/reel_window.h"
#include "frontend/editor/symbol_pictures.h"
#include "frontend/game/layout_picture.h"
#include "platform/message_box.h"

namespace {

void FreeSlot(ImageSlotPool& pool, int32_t& slot)
{
    // Only a slot inside the pool is freed, and the number is reset to -1 either way, so closing
    // twice frees nothing twice.
    if (slot >= 0 && slot < ImageSlotPool::kSlotCount) pool.FreeImageSlot(slot);
    slot = -1;
}

}  // namespace

bool ReelImportPopUp::Open()
{
    ReelImportState& reel = tools_.editor.reelImport;
    Close();
    reel.open = 1;
    const int number = SelectedReel(tools_.editor);
    EditorControls& controls = tools_.editor.controls;
    if (!LoadPicture(PictureName(LayoutPicture::Band, number), reel.bandSlot,
                     controls.reelPreviews[reel_preview::kBand],
                     "Could not initialize the Reel Normal Band object.") ||
        !LoadPicture(PictureName(LayoutPicture::MaskBackBand, number), reel.maskSlot,
                     controls.reelPreviews[reel_preview::kMask],
                     "Could not initialize the Masked Back Band object.")) {
        // If the mask fails after the band has loaded, Close gives the band's slot back.
        Close();
        return false;
    }
    // The option and symbol selections start at 0 on each opening.
    reel.option = 0;
    SelectOne(controls.reelOptionButtons, 0);
    reel.selectedSymbol = 0;
    SelectOne(controls.symbolFrames, 0);
    return true;
}

bool ReelImportPopUp::LoadPicture(const std::string& name, int32_t& slot, const ControlState& preview,
                                  const char* failure)
{
    const std::string path = tools_.images.PathOf(name);
    HeldSlot picture = tools_.images.Load(path);
    // A picture that loads but cannot be shown in its preview is refused too, with the same
    // message.
    if (!picture || !tools_.pictures.ReloadControlImage(preview, path, float(picture.Image().width),
                                                        float(picture.Image().height))) {
        platform::ShowMessageBox(tools_.images.Owner(), "Error", failure);
        return false;
    }
    // The slot number is stored only when both steps succeed.
    slot = picture.Keep();
    return true;
}

void ReelImportPopUp::Close()
{
    ReelImportState& reel = tools_.editor.reelImport;
    reel.open = 0;
    reel.hover = 0;
    FreeSlot(tools_.images.Pool(), reel.bandSlot);
    FreeSlot(tools_.images.Pool(), reel.maskSlot);
}

void ReelImportPopUp::Frame(const InputSnapshot& input)
{
    ReelImportState& reel = tools_.editor.reelImport;
    EditorControls& c = tools_.editor.controls;
    for (size_t option = 0; option < c.reelOptionButtons.size(); ++option) {
        if (!ButtonClicked(c.reelOptionButtons[option], input)) continue;
        SelectOne(c.reelOptionButtons, option);
        reel.option = int32_t(option);
    }
    if (ButtonClicked(c.reelCloseButton, input)) Close();
    // These buttons answer the mouse so that their hover and press show; a click on them is taken
    // and starts nothing here.
    ButtonClicked(c.reelImportButton, input);
    ButtonClicked(c.reelExportButton, input);
    if (ButtonClicked(c.removeBlackButton, input)) RemoveBlack(tools_.images, tools_.dialog);
    for (ControlState* inert : {&c.generateButton, &c.reelNextButton, &c.reelPreviousButton,
                                &c.browseButtons[0], &c.browseButtons[1]})
        ButtonClicked(*inert, input);
    if (ButtonClicked(c.loadSymbolButton, input)) LoadSymbols();
    ButtonClicked(c.loadSymbolFolderButton, input);
    // Clicking a symbol frame makes it the only selected frame and records it as the selected
    // symbol.
    for (size_t symbol = 0; symbol < c.symbolFrames.size(); ++symbol) {
        if (!ButtonClicked(c.symbolFrames[symbol], input)) continue;
        SelectOne(c.symbolFrames, symbol);
        reel.selectedSymbol = int32_t(symbol);
    }
}

void ReelImportPopUp::LoadSymbols()
{
    ReelImportState& reel = tools_.editor.reelImport;
    // Each symbol the loader returns gets its palette picture shown; a failure is reported for
    // that symbol and the loop goes on.
    for (const LoadedSymbol& symbol :
         ::LoadSymbols(tools_.images, tools_.dialog, reel.symbolSlots, reel.symbolPictureFlags)) {
        // The symbol paints from its loaded picture either way; only its place in the palette stays blank.
        if (!tools_.pictures.ReloadControlImage(tools_.editor.controls.symbolBitmaps[size_t(symbol.index)],
                                                symbol.path, float(symbol.width), float(symbol.height)))
            platform::ShowMessageBox(tools_.images.Owner(), "Error",
                                     "Could not initialize the Reels Import Images object.");
    }
}
