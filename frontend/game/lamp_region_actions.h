// What the lamp-map pop-up asks of the lamp-map editor. Each acts on the region at the pop-up's region point
// in its source layer; move and copy go to the layer of the chosen target index.
#pragma once

class LampRegionActions {
public:
    virtual ~LampRegionActions() = default;
    virtual void MoveLampRegion() = 0;
    virtual void CopyLampRegion() = 0;
    virtual void EditLampRegion() = 0;
};
