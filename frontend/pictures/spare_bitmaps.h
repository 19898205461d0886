// 32-bit FreeImage bitmaps kept for the next picture of the same size.
#pragma once

#include <cstddef>
#include <cstdint>

struct FIBITMAP;

// A 4096 x 4096 picture is 64 MiB: allocating it afresh can cost more than decoding it, because every page of
// it is touched for the first time. The texture loader and the image pool therefore take their bitmaps here
// and give them back when done: large ones live in huge pages (platform::AllocateLargeBuffer), and some are
// kept for the next picture of the same size, 256 MiB in all at most (window thread only).

// A 32-bit bitmap of that size: a kept one, its pixels as they were left (resolution reset), or a new one,
// zero. Null when there is no memory for it.
FIBITMAP* TakeBitmap(uint32_t width, uint32_t height);
// Keeps a large bitmap for reuse when it fits beside those kept, otherwise frees it; any other bitmap is
// unloaded. Null is ignored.
void GiveBackBitmap(FIBITMAP* bitmap);
// Unloads every kept bitmap (once a layout's pictures are loaded, and when it closes).
void ReleaseSpareBitmaps();
// How many are kept.
size_t SpareBitmapCount();
