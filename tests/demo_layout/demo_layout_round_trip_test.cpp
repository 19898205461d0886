// The demo layout's "TestSave.tst" as built: every component the placement defines comes back where the
// placement puts it, shown but for the dot display, the core receives the demo's hopper, and a save through
// the core writes the same file again.
#include <algorithm>
#include <tuple>

#include "demo_layout_fixture.h"
#include "demo_numbers.h"
#include "demo_placement.h"

namespace {

// A shown record: its kind, its number and its rectangle (a display's is its top-left and cell size).
struct Shown {
    // Kind names the record list a record came from, so equal indices in different lists stay
    // apart.
    std::string kind;
    // Position in that record list, not a count of shown records: a hidden record leaves a gap, so
    // lamp 3 stays index 3 even when lamp 2 is hidden.
    size_t index;
    float x, y, w, h;

    // Defaulted member-wise equality compares the float fields exactly, so a coordinate that
    // drifts by any amount during loading fails the test.
    bool operator==(const Shown&) const = default;
};

// gtest uses this to print each record in EXPECT_EQ failure messages: kind, index, then "at" x,y
// and w"x"h.
std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << s.kind << " " << s.index << " at " << s.x << "," << s.y << " " << s.w << "x" << s.h;
}

// Rect maps one record to an (x, y, w, h) tuple, so lists whose size fields have other names can
// share this loop.
template <class Records, class Rect>
void AddShown(std::vector<Shown>& out, const std::string& kind, const Records& records, Rect rect)
{
    // Walks the records in index order, which is the order PlacedComponents must reproduce for the
    // vectors to compare equal.
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].shown) {
            const auto [x, y, w, h] = rect(records[i]);
            out.push_back({kind, i, x, y, w, h});
        }
}

// Kinds are appended in a fixed order, and vector equality depends on order, so PlacedComponents
// must add kinds in this same order.
std::vector<Shown> ShownRecords(const LayoutRecords& r)
{
    auto box = [](const auto& record) { return std::tuple{record.x, record.y, record.w, record.h}; };
    std::vector<Shown> shown;
    AddShown(shown, "lamp", r.lamps, box);
    AddShown(shown, "always-lit lamp", r.alwaysLitLamps, box);
    AddShown(shown, "Flo tube", r.floTubes, box);
    AddShown(shown, "prism", r.prisms, box);
    AddShown(shown, "coin lamp", r.coinLamps, box);
    AddShown(shown, "digit", r.segmentDigits, box);
    AddShown(shown, "LED segment", r.segmentLamps, box);
    AddShown(shown, "reel", r.reels, box);
    AddShown(shown, "meter", r.meters, box);
    AddShown(shown, "alphanumeric display", r.alphaDisplays, [](const auto& d) {
        return std::tuple{d.x, d.y, d.charWidth, d.charHeight};
    });
    // Listed even though the placement list has no dot display: if the demo's dot display were
    // shown, it would appear here and break the equality.
    AddShown(shown, "dot display", r.dotAlphas, [](const auto& d) {
        return std::tuple{d.x, d.y, d.dotWidth, d.dotHeight};
    });
    return shown;
}

// The placement's components in the order ShownRecords lists them.
std::vector<Shown> PlacedComponents()
{
    using namespace demo_layout;
    auto at = [](const std::string& kind, size_t index, const Rect& r) {
        return Shown{kind, index, r.x, r.y, r.w, r.h};
    };
    std::vector<Shown> placed;
    // kLamps may list lamps in any order; the sort below puts them in record-number order to match
    // AddShown.
    for (const LampPlace& p : kLamps) placed.push_back(at("lamp", p.lamp, p.rect));
    // Sorts only the lamps, since nothing else has been added yet.
    std::sort(placed.begin(), placed.end(), [](const Shown& a, const Shown& b) { return a.index < b.index; });
    placed.push_back(at("always-lit lamp", 0, kAlwaysLit.rect));
    placed.push_back(at("Flo tube", 0, kFloTube.rect));
    placed.push_back(at("prism", 0, kPrism.rect));
    // Coin slots, reels and meters are not sorted, so the comparison holds only when the placement
    // already lists them in record-number order.
    for (const CoinSlotPlace& p : demo_layout::kCoinSlots)
        placed.push_back(at("coin lamp", p.coinLamp, p.rect));
    for (size_t d = 0; d < kDigits.size(); ++d) placed.push_back(at("digit", d, kDigits[d].rect));
    // The single LED segment sits at kSegmentLampNumber rather than index 0, so any segment
    // records before it must be hidden for the lists to match.
    placed.push_back(at("LED segment", kSegmentLampNumber, kSegmentLamp.rect));
    for (const ReelPlace& p : kReels) placed.push_back(at("reel", p.reel, p.rect));
    // Meter places hold x, y, w and h directly rather than a Rect.
    for (const MeterPlace& p : kMeters) placed.push_back({"meter", p.meter, p.x, p.y, p.w, p.h});
    // Width and height here are the per-character size, matching the charWidth and charHeight that
    // ShownRecords reads.
    placed.push_back({"alphanumeric display", 0, kAlpha.x, kAlpha.y, kAlpha.charWidth, kAlpha.charHeight});
    return placed;
}

TEST_F(DemoLayoutTest, ShowsEveryPlacedComponentWhereThePlacementPutsIt)
{
    bool loaded = false;
    // Open reports success through its argument; ASSERT_TRUE ends the test before records is read
    // when loading failed.
    Open(loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ShownRecords(records), PlacedComponents());
    // Only the view's height is checked against the placement.
    EXPECT_EQ(records.viewRect.h, demo_layout::kViewRect.h);
}

// The dot display keeps its place for the editor but is hidden: on this board nothing drives it.
TEST_F(DemoLayoutTest, KeepsTheDotDisplaysPlaceButHidesIt)
{
    bool loaded = false;
    Open(loaded);
    ASSERT_TRUE(loaded);
    // Assumes the layout holds at least one dot display record.
    const DotAlphaRecord& dots = records.dotAlphas[0];
    const demo_layout::DotPlace& placed = demo_layout::kDotDisplay;
    // shown is 0 even though the rectangle checked below still matches the placement.
    EXPECT_EQ(dots.shown, 0);
    EXPECT_EQ(std::tuple(dots.x, dots.y, dots.dotWidth, dots.dotHeight),
              std::tuple(placed.x, placed.y, placed.dotWidth, placed.dotHeight));
}

TEST_F(DemoLayoutTest, HandsTheCoreTheDemosHopper)
{
    bool loaded = false;
    Open(loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(tech.GetHopperEnable(0), 1);
    EXPECT_EQ(tech.GetHopperCoin(0), demo::hopper_coin_code);
    // The level must lie strictly between empty and full.
    EXPECT_GT(tech.GetHopperLevel(0), 0u);
    EXPECT_LT(tech.GetHopperLevel(0), tech.GetHopperFullLevel(0));
    EXPECT_EQ(tech.GetHopperEnable(1), 0);
    // t is cast to int so the failure message prints the tube number rather than a raw char.
    for (uint8_t t = 0; t < 8; ++t) EXPECT_EQ(tech.GetEnable(t), 0) << "tube " << int(t);
}

TEST_F(DemoLayoutTest, SavingTheOpenedLayoutWritesTheSameStream)
{
    // Read before Open so the baseline is the file as built; SaveLayout below writes over this
    // same file.
    const Bytes built = ReadBytes(folder + kLayoutStreamFile);
    bool loaded = false;
    Open(loaded);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(SaveLayout(folder, records, tech).Ok());
    // The comparison is byte for byte, so any field the load drops or the save encodes differently
    // changes the stream.
    EXPECT_EQ(ReadBytes(folder + kLayoutStreamFile), built);
}

}  // namespace
