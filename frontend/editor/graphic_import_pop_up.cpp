/*
 * Runs the graphic import pop-up one frame at a time. Each button row is turned into an import
 * target on the open page by TargetOf, which keeps only targets that FindImportFile can name a
 * picture for. The import button has the user pick and load a file, then reloads the layout
 * picture by its file name so the new one is drawn.
 */
#include "frontend/editor/graphic_import_pop_up.h"

#include <algorithm>

#include "frontend/editor/artwork_import.h"
#include "frontend/editor/import_files.h"
#include "frontend/editor/panel_selection.h"
#include "frontend/game/layout_picture_names.h"
#include "platform/message_box.h"

namespace {

constexpr int kPrismKind = 3;  // the Lamps tab's kind that lists the prisms

}  // namespace

int GraphicImportPopUp::TargetOf(int row) const
{
    const int page = tools_.editor.graphicImport.page;
    int target = row;
    // On the prism page, row 0 gives the Lamps tab's selected prism, held to 0 .. kPrismCount - 1,
    // and row 1 gives the same number with kSecondPrismPicture set. For example, prism 5 makes row
    // 1 target 0x85, and every other row gets -1.
    if (page == import_page::kPrisms) {
        const int prism = std::clamp<int32_t>(tools_.editor.selectedIndex[edit_tab::kLamps][kPrismKind], 0,
                                              kPrismCount - 1);
        target = row == 0 ? prism : row == 1 ? prism | kSecondPrismPicture : -1;
    }
    ImportFile file;
    // A target with no entry in the import table is also -1, so the buttons of that row do
    // nothing.
    return target >= 0 && FindImportFile(page, target, file) ? target : -1;
}

void GraphicImportPopUp::Frame(const InputSnapshot& input)
{
    GraphicImportState& state = tools_.editor.graphicImport;
    EditorControls& controls = tools_.editor.controls;
    for (int row = 0; row < kImportPageButtons; ++row) {
        if (ButtonClicked(controls.pageImportButtons[size_t(row)], input)) {
            const int target = TargetOf(row);
            if (target >= 0) Import(target);
        }
        if (ButtonClicked(controls.pageExportButtons[size_t(row)], input)) {
            const int target = TargetOf(row);
            // The export reports its own failure, and a failed or cancelled one changes nothing here.
            if (target >= 0) (void)ExportLayoutImage(tools_.images, tools_.dialog, state.page, target);
        }
    }
    if (ButtonClicked(controls.importCloseButton, input)) state.open = 0;
}

void GraphicImportPopUp::Import(int target)
{
    GraphicImportState& state = tools_.editor.graphicImport;
    // The target is stored before the lookup, so it stays set even when the import stops early.
    state.target = uint8_t(target);
    ImportFile file;
    if (!FindImportFile(state.page, target, file)) return;
    ImportedImage imported;
    // When no file is loaded, the picture on screen is not reloaded.
    if (!ImportLayoutImage(tools_.images, tools_.dialog, state.page, target, imported)) return;
    // If the reload fails, the Error box shows the failure text held in `imported`.
    if (!tools_.pictures.ReloadLayoutImage(LayoutImageIndex(file.name), imported.path, float(imported.width),
                                           float(imported.height)))
        platform::ShowMessageBox(tools_.images.Owner(), "Error", imported.failure.c_str());
}
