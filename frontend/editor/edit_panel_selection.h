// What the editor mouse asks of the edit panel when a click on the layout selects a component.
#pragma once

class EditPanelSelection {
public:
    virtual ~EditPanelSelection() = default;
    // Shows tab `tab` with kind `kind`, as a click on their buttons does; the panel refuses kinds a tab lacks.
    virtual void SelectEditTab(int tab, int kind) = 0;
    // On the Reels tab, the kind buttons show the selected reel's type.
    virtual void ShowReelType() = 0;
    // On the Lamps tab, the selected component's colour and light-point fields show its values.
    virtual void RefreshLampFields() = 0;
};
