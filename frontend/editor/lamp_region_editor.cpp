/*
 * Runs the pop-up's three region edits on the pop-up's source layer and point, then hands the
 * layers each edit reports to Changed.
 */
#include "frontend/editor/lamp_region_editor.h"

#include "frontend/editor/lamp_layers.h"

void LampRegionEditor::MoveLampRegion()
{
    Changed(::MoveLampRegion(images_, popUp_.sourceLayer, TargetLayer(), popUp_.regionX, popUp_.regionY));
}

void LampRegionEditor::CopyLampRegion()
{
    Changed(::CopyLampRegion(images_, popUp_.sourceLayer, TargetLayer(), popUp_.regionX, popUp_.regionY));
}

void LampRegionEditor::EditLampRegion()
{
    Changed(::EditLampRegion(images_, popUp_.sourceLayer, popUp_.regionX, popUp_.regionY));
}

int LampRegionEditor::TargetLayer() const
{
    // An index past the list is no layer: the edit refuses it.
    constexpr int kTargets = sizeof(LampsPopUpState::targetLayers);
    return popUp_.targetIndex < kTargets ? popUp_.targetLayers[popUp_.targetIndex] : -1;
}

void LampRegionEditor::Changed(const std::vector<int>& layers)
{
    // The cached map is dropped first so the next mouse query reads the edited file; with no
    // reload callback set, no layer is reloaded.
    maps_.Drop();
    if (reloadLayer_)
        for (int layer : layers) reloadLayer_(layer);
}
