/*
 * Encodes two one-colour square pictures of the layout's size once, one clear and one opaque
 * black. It then writes those same bytes as the lit picture and the map of every lamp layer but
 * the first.
 */
#include "lamp_layers_art.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/files/png_writer.h"
#include "frontend/game/layout_picture.h"
#include "frontend/game/layout_records.h"

namespace demogen {

namespace {

std::vector<uint8_t> uniformPng(uint32_t side, const std::array<uint8_t, 4>& bgra)
{
    std::vector<uint8_t> png = files::EncodeOneColourPng(side, side, bgra.data());
    if (png.empty()) throw std::runtime_error("cannot compress an empty lamp layer");
    return png;
}

}  // namespace

void makeEmptyLampLayers(artgen::ArtOutput& out, const std::string& folder)
{
    const uint32_t side = uint32_t(kLayoutSize);
    const std::vector<uint8_t> clear = uniformPng(side, {0, 0, 0, 0});
    const std::vector<uint8_t> noLamp = uniformPng(side, {0, 0, 0, 255});
    // Layer 0 is left out: it holds every lamp of the demo and is made with the cabinet art.
    for (int layer = 1; layer < kLampLayers; ++layer) {
        out.file(folder + PictureName(LayoutPicture::LampsOn, layer), clear);
        out.file(folder + PictureName(LayoutPicture::LampsMap, layer), noLamp);
    }
}

}  // namespace demogen
