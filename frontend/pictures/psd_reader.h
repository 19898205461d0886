// Photoshop files through stb_image, a decoder kept up and fuzzed by others.
#pragma once

#include <cstdint>
#include <span>

#include "frontend/pictures/picture_decoder.h"

// Decodes a PSD file whose header passed CheckPictureHeader into `target`; false when its data does not decode
// to the stated size.
bool DecodePsd(std::span<const uint8_t> file, const PictureHeader& header, const PixelTarget& target);
