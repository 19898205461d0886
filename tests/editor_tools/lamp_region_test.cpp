// The flood fill over small lamp maps drawn as text: '#' a lamp pixel, '.' none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/editor/lamp_region.h"
#include "tests/editor_tools/artwork_fixture.h"

namespace {

// Builds a picture as wide as the first row and as high as the row count, painted kOpaqueWhite
// where a row holds '#'. Every row must be as long as the first one, and there must be at least
// one row.
Picture Map(const std::vector<std::string>& rows)
{
    Picture map(int(rows[0].size()), int(rows.size()));
    map.Paint([&](int x, int y) { return rows[size_t(y)][size_t(x)] == '#'; }, kOpaqueWhite);
    return map;
}

// The region drawn back as text, 'o' for its pixels.
std::vector<std::string> Drawn(const std::vector<std::string>& rows, const std::vector<uint32_t>& region)
{
    std::vector<std::string> drawn = rows;
    const uint32_t width = uint32_t(rows[0].size());
    // Each index is y * width + x, so the row is index / width and the column is index % width.
    // For example, on a 3-wide map index 4 is row 1, column 1.
    for (uint32_t index : region) drawn[index / width][index % width] = 'o';
    return drawn;
}

}  // namespace

TEST(LampRegion, FillsTheFourConnectedRegionUpToTheEdges)
{
    struct Case {
        const char* name;
        std::vector<std::string> map;
        int x, y;
        std::vector<std::string> region;  // the map with the region's pixels as 'o'
        RegionBounds bounds;
    };
    // The bounds are minX, minY and then a span of largest minus smallest coordinate. One pixel
    // therefore gives 0 x 0 and the 3 x 3 ring gives 2 x 2. An empty region expects all-zero
    // bounds.
    const Case cases[] = {
        {"one pixel", {"...", ".#.", "..."}, 1, 1, {"...", ".o.", "..."}, {1, 1, 0, 0}},
        {"corners do not join", {"#.#", ".#.", "#.#"}, 1, 1, {"#.#", ".o.", "#.#"}, {1, 1, 0, 0}},
        {"to every edge", {"###", "#.#", "###"}, 0, 0, {"ooo", "o.o", "ooo"}, {0, 0, 2, 2}},
        {"around a bend",
         {"##..", ".#..", ".###", "...#"},
         3,
         3,
         {"oo..", ".o..", ".ooo", "...o"},
         {0, 0, 3, 3}},
        {"two regions", {"##.#", "...#", "####"}, 3, 0, {"##.o", "...o", "oooo"}, {0, 0, 3, 2}},
        {"seed on no lamp", {"##.", "##.", "..."}, 2, 2, {"##.", "##.", "..."}, {}},
        {"seed left of the map", {"##", "##"}, -1, 0, {"##", "##"}, {}},
        {"seed right of the map", {"##", "##"}, 2, 0, {"##", "##"}, {}},
        {"seed below the map", {"##", "##"}, 0, 2, {"##", "##"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture map = Map(c.map);
        const std::vector<uint32_t> region = FindLampRegion(map.View(), c.x, c.y);
        EXPECT_EQ(Drawn(c.map, region), c.region);
        std::vector<uint32_t> sorted = region;
        std::sort(sorted.begin(), sorted.end());
        // After sorting, std::unique returns the end only when no index appears twice.
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());  // each pixel once
        const RegionBounds bounds = BoundsOf(region, map.width);
        EXPECT_EQ(bounds.minX, c.bounds.minX);
        EXPECT_EQ(bounds.minY, c.bounds.minY);
        EXPECT_EQ(bounds.width, c.bounds.width);
        EXPECT_EQ(bounds.height, c.bounds.height);
    }
}

TEST(LampRegion, ReachesPixelsBreadthFirstUpRightDownLeft)
{
    Picture map = Map({".#.", "###", ".#."});
    const uint32_t w = 3;
    // The seed at index 4 comes first, then its neighbours in the order up (1), right (5), down
    // (7) and left (3).
    EXPECT_EQ(FindLampRegion(map.View(), 1, 1),
              (std::vector<uint32_t>{1 * w + 1, 0 * w + 1, 1 * w + 2, 2 * w + 1, 1 * w + 0}));
}

TEST(LampRegion, AnyNonZeroRedIsALampPixel)
{
    Picture map(3, 1);
    map.at(0, 0) = Bgra{255, 255, 0, 255};  // no red: no lamp
    // Red 1 with alpha 0 still counts, so the alpha value does not matter. Seeding here collects
    // this pixel and its right neighbour, but not pixel 0, which has no red.
    map.at(1, 0) = Bgra{0, 0, 1, 0};
    map.at(2, 0) = Bgra{0, 0, 200, 255};
    EXPECT_EQ(FindLampRegion(map.View(), 1, 0), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(FindLampRegion(map.View(), 0, 0).empty());
}
