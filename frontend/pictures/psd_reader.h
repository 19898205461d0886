// Photoshop files of the forms the program reads: version 1 RGB pictures of 8 or 16 bits a channel, raw or
// (8 bits) PackBits coded, of 3 to 16 channels: red, green, blue, then alpha; any more are not the picture's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "frontend/pictures/picture_decoder.h"

// Where a PSD file's channels lie.
struct PsdLayout {
    uint32_t width = 0, height = 0;
    uint32_t channels = 0;
    uint32_t depth = 0;  // bits a channel
    bool packBits = false;
    size_t dataAt = 0;  // the first channel (PackBits coded: its first row, after the table of row lengths)
    size_t dataBytes = 0;  // every channel (PackBits coded: the bytes the row lengths list)
};

// The layout of `file` when it is a PSD of the forms read here whose header holds together: sides 1 to
// kMaxPictureSide, every section inside the file, and channel data that the file holds. Raw channels are each
// whole in the file; PackBits coded ones have a length for each row of each channel, each at least the bytes
// that can code a row (2 for each 128 pixels), and the rows they list are in the file.
std::optional<PsdLayout> ReadPsdLayout(std::span<const uint8_t> file);

// Decodes a PSD file whose header passed CheckPictureHeader into `target`; false when its PackBits codes do not
// give its rows within the bytes its row lengths list.
bool DecodePsd(std::span<const uint8_t> file, const PictureHeader& header, const PixelTarget& target);
