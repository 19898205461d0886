// The graphic import pop-up: a page of the layout's pictures, each with an import and an export button.
#pragma once

#include "frontend/editor/pop_up_tools.h"

class GraphicImportPopUp {
public:
    explicit GraphicImportPopUp(const PopUpTools& tools) : tools_(tools) {}

    // One frame while open: each row's import button replaces the row's layout picture with a chosen file
    // (artwork_import.h) and shows the new picture where the machine draws it; its export button copies the
    // picture to a chosen file; the close button closes the pop-up. Rows without a picture do nothing.
    void Frame(const InputSnapshot& input);

    // The import target of button row `row` on the current page: the row itself, or on the prism page the
    // first (row 0) or second (row 1) picture of the Lamps tab's prism; -1 where the row has no picture.
    int TargetOf(int row) const;

private:
    void Import(int target);

    PopUpTools tools_;
};
