// The run-length coded pixels of a BMP file (RLE8, RLE4), walked without decoding them.
#pragma once

#include <cstdint>
#include <span>

// True when `codes`, the run-length coded pixels of a BMP of `width` x `height` pixels of `bits` bits (8 or 4),
// write every pixel before they end, at the end-of-bitmap code or at the end of the data. Each row, the bottom
// one first, is written whole by runs and stored pixels (a run past the row's end fills it, as decoders cut it
// there) and ended by an end of line, the last one by an end of line or the end of the bitmap. Anything else
// would leave pixels that a decoder makes of nothing: the codes ending before the last row is whole, a row ended
// early, a delta that moves (what it skips stays unwritten; one that moves nowhere is taken), pixels past the
// last row.
bool RunLengthsWriteEveryPixel(std::span<const uint8_t> codes, uint32_t width, uint32_t height,
                               uint32_t bits);
