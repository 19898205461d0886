// The lamp-map pop-up's move, copy and clear, done on the layout's lamp layers.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "frontend/editor/lamp_map_cache.h"
#include "frontend/game/lamp_region_actions.h"
#include "frontend/game/pop_up_menus.h"

// Each acts on the region at the pop-up's point of its source layer and writes the changed pictures at once;
// every layer whose lit picture changed is then shown again (`reloadLayer`, in the order the edit gives), and
// the mouse's cached map is forgotten.
class LampRegionEditor : public LampRegionActions {
public:
    using ReloadLayer = std::function<void(int layer)>;

    LampRegionEditor(LayoutImages& images, const LampsPopUpState& popUp, LampMapCache& maps,
                     ReloadLayer reloadLayer)
        : images_(images), popUp_(popUp), maps_(maps), reloadLayer_(std::move(reloadLayer))
    {
    }

    void MoveLampRegion() override;
    void CopyLampRegion() override;
    void EditLampRegion() override;

private:
    // The layer of the chosen second-column item.
    int TargetLayer() const;
    void Changed(const std::vector<int>& layers);

    LayoutImages& images_;
    const LampsPopUpState& popUp_;
    LampMapCache& maps_;
    ReloadLayer reloadLayer_;
};
