// Times the lamp-map region tools on full-size layers: the flood fill of a 1,000 x 1,000 lamp region in
// memory, and a whole move of that region to another layer (four 4096 x 4096 pictures loaded, changed and
// written back as PNG files through temporary names). Prints the median of each.
//   region_bench [runs, default 5]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/files/png_writer.h"
#include "core/files/safe_file.h"
#include "frontend/editor/lamp_layers.h"
#include "frontend/editor/lamp_region.h"
#include "frontend/game/image_slot_pool.h"
#include "frontend/game/layout_images.h"
#include "frontend/game/layout_picture.h"

namespace {

constexpr int kSide = kFullArtworkSize;
// Both bounds are inclusive, so 1999 - 1000 + 1 = 1000 pixels a side: the region holds 1,000,000
// pixels, the count the fill check below expects.
constexpr int kRegionFirst = 1000, kRegionLast = 1999;  // the 1,000 x 1,000 lamp

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // The upper median: with 4 runs it is index 2 of the sorted values, the larger of the middle
    // two; callers pass at least one value.
    return values[values.size() / 2];
}

bool InRegion(int x, int y)
{
    return x >= kRegionFirst && x <= kRegionLast && y >= kRegionFirst && y <= kRegionLast;
}

// A 4096 x 4096 picture, top row first: `inside` coloured by `colour`, opaque black elsewhere.
std::vector<Bgra> Layer(bool withRegion, bool lit)
{
    // Every pixel starts opaque black; only when withRegion is set are the region's pixels
    // recoloured.
    std::vector<Bgra> pixels(size_t(kSide) * kSide, kOpaqueBlack);
    // A lit layer colours each region pixel from the low bytes of its coordinates, so the lamps-on
    // picture is not one flat colour; an unlit layer uses opaque white.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (withRegion && InRegion(x, y))
                pixels[size_t(y) * kSide + x] = lit ? Bgra{uint8_t(x), uint8_t(y), 180, 255} : kOpaqueWhite;
    return pixels;
}

bool WritePng(const std::string& path, const std::vector<Bgra>& pixels)
{
    // The row stride of kSide * 4 bytes treats each Bgra as four bytes, the same stride the
    // PixelView in main uses.
    const auto* bytes = reinterpret_cast<const uint8_t*>(pixels.data());
    const std::vector<uint8_t> png =
        files::EncodePng(kSide, kSide, [&](uint32_t y) { return bytes + size_t(y) * kSide * 4; });
    return files::ReplaceFile(path, png.data(), png.size());
}

}  // namespace

int main(int argc, char** argv)
{
    // Any count below 1, including text that atoi reads as 0, becomes one run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    std::vector<Bgra> map = Layer(true, false);
    const PixelView view(reinterpret_cast<uint8_t*>(map.data()), kSide, kSide, size_t(kSide) * 4, false);
    std::vector<double> fills;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        // The seed (1500, 1500) lies inside the region; any pixel count other than 1,000,000 ends
        // the bench with status 1 before the remaining runs.
        const size_t pixels = FindLampRegion(view, 1500, 1500).size();
        fills.push_back(Milliseconds(start));
        if (pixels != 1000000) return std::fprintf(stderr, "the fill found %zu pixels\n", pixels), 1;
    }

    // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/region_bench_XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern)) + "/";
    // Layer 0 gets the region in both its map and its lit picture, and layer 1 gets both pictures
    // without it; the && chain stops at the first failed write, and then no move runs.
    const bool written = WritePng(folder + PictureName(LayoutPicture::LampsMap, 0), map) &&
                         WritePng(folder + PictureName(LayoutPicture::LampsOn, 0), Layer(true, true)) &&
                         WritePng(folder + PictureName(LayoutPicture::LampsMap, 1), Layer(false, false)) &&
                         WritePng(folder + PictureName(LayoutPicture::LampsOn, 1), Layer(false, true));
    ImageSlotPool pool;
    LayoutImages images(pool, folder, nullptr);
    std::vector<double> moves;
    for (int run = 0; written && run < runs; ++run) {
        // Run 0 moves from layer 0 to 1 and run 1 moves back, so each move finds the region where
        // the previous one left it.
        const int from = run % 2, to = 1 - from;  // back and forth
        const auto start = Clock::now();
        // A move counts as done only when MoveLampRegion returns something non-empty; an empty
        // result stops the loop with fewer times recorded than runs.
        const bool moved = !MoveLampRegion(images, from, to, 1500, 1500).empty();
        moves.push_back(Milliseconds(start));
        if (!moved) break;
    }
    // The folder is removed before the check, so a failed move leaves no files behind.
    std::filesystem::remove_all(folder);
    // Fewer recorded moves than runs means that a PNG write or a move failed.
    if (moves.size() != size_t(runs)) return std::fprintf(stderr, "the move failed\n"), 1;

    std::printf("flood fill of a 1000 x 1000 region: %.1f ms (median of %d)\n", Median(fills), runs);
    std::printf(
        "move of that region between two layers, four 4096 x 4096 PNG files read and written: %.0f ms "
        "(median of %d)\n",
        Median(moves), runs);
    return 0;
}
