// Align: components outside the view rectangle gathered into the grids beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontend/editor/align_components.h"

namespace {

// The position, size and shown flag of one component record, compared as a whole so that a failing
// row prints all five.
struct Placement {
    float x, y, w, h;
    int shown;

    bool operator==(const Placement&) const = default;
};

// Lets gtest print a Placement in failure messages, for example "(1110, 34) 10 x 10 shown".
std::ostream& operator<<(std::ostream& out, const Placement& p)
{
    return out << "(" << p.x << ", " << p.y << ") " << p.w << " x " << p.h
               << (p.shown ? " shown" : " hidden");
}

// Works for any record type with x, y, w, h and shown members, so lamps, segments, digits, reels
// and meters share one comparison.
template <class Record>
Placement Of(const Record& record)
{
    return {record.x, record.y, record.w, record.h, record.shown};
}

// kOnEdge lies exactly on the view's right and bottom edges (100 + 1000 and 50 + 800), which the
// tests expect to count as inside the view.
constexpr Placement kAway{-5, 0, 3, 3, 0};  // where every component starts: left of the view
constexpr Placement kOnEdge{1100, 850, 3, 3, 0};

// View rectangle x 100, y 50, 1000 x 800 at view scale 0.5: the grids start at x 1110, cells are 10 units
// with a pitch of 12 and a half gap of 10 (digits 20 x 40 with pitches 22 and 42).
LayoutRecords Layout()
{
    LayoutRecords records;
    records.viewRect = {100, 50, 1000, 800};
    records.view.scale = 0.5f;
    // Moves only x, y, w and h; colours, levels and the shown flag keep their defaults.
    auto away = [](auto& array) {
        for (auto& record : array)
            record.x = kAway.x, record.y = kAway.y, record.w = kAway.w, record.h = kAway.h;
    };
    away(records.lamps);
    away(records.alwaysLitLamps);
    away(records.floTubes);
    away(records.prisms);
    away(records.coinLamps);
    away(records.segmentLamps);
    away(records.segmentDigits);
    away(records.reels);
    away(records.meters);
    // Only lamp 5 and always-lit lamp 1 are put on the edge; every other record lies left of the
    // view.
    records.lamps[5].x = records.alwaysLitLamps[1].x = kOnEdge.x;
    records.lamps[5].y = records.alwaysLitLamps[1].y = kOnEdge.y;
    return records;
}

}  // namespace

TEST(AlignComponents, GathersWhatLiesOutsideTheViewIntoItsGrids)
{
    LayoutRecords r = Layout();
    ASSERT_TRUE(AlignComponents(r, false));
    struct Row {
        const char* name;
        Placement actual, expected;
    };
    // Lamps run 16 to a row. Lamp 17 is row 1, column 1, so x = 1110 + 12 and y = 34 + 12. Lamp
    // 256 starts row 16 at y = 34 + 16 * 12 + 10 = 236, after the half gap. Lamp 6 stays in column
    // 6 although lamp 5 was skipped. LED segment 300 is row 18, column 12: x = 1110 + 144 and y =
    // 548 + 216 + 10 = 774.
    const Row rows[] = {
        {"lamp 0", Of(r.lamps[0]), {1110, 34, 10, 10, 1}},
        {"lamp 17", Of(r.lamps[17]), {1122, 46, 10, 10, 1}},
        {"lamp 256, past the half gap", Of(r.lamps[256]), {1110, 236, 10, 10, 1}},
        {"lamp 5, on the view's edge", Of(r.lamps[5]), kOnEdge},
        {"lamp 6 keeps its place", Of(r.lamps[6]), {1182, 34, 10, 10, 1}},
        {"always-lit lamp 17", Of(r.alwaysLitLamps[17]), {1122, 452, 10, 10, 1}},
        {"always-lit lamp 1, on the edge", Of(r.alwaysLitLamps[1]), kOnEdge},
        {"Flo tube 3", Of(r.floTubes[3]), {1146, 476, 10, 10, 1}},
        {"prism 15", Of(r.prisms[15]), {1290, 500, 10, 10, 1}},
        {"coin lamp 9", Of(r.coinLamps[9]), {1218, 524, 10, 10, 1}},
        {"LED segment 0", Of(r.segmentLamps[0]), {1110, 548, 10, 10, 1}},
        {"LED segment 300", Of(r.segmentLamps[300]), {1254, 774, 10, 10, 1}},
        {"digit 13", Of(r.segmentDigits[13]), {1220, 996, 20, 40, 1}},
        {"reel 0", Of(r.reels[0]), kAway},
        {"meter 0", Of(r.meters[0]), kAway},
    };
    for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.name;
    // Gathered LED segments and digits are set to white, and the digit also gets glass level 128
    // and back level 64.
    EXPECT_EQ(r.segmentLamps[300].red + r.segmentLamps[300].green + r.segmentLamps[300].blue, 3 * 255);
    const SegmentDigitRecord& digit = r.segmentDigits[13];
    EXPECT_EQ(digit.red + digit.green + digit.blue, 3 * 255);
    EXPECT_EQ(digit.glassLevel, 128);
    EXPECT_EQ(digit.backLevel, 64);
}

TEST(AlignComponents, WithAlignAllEveryLampAndSegmentIsLaidOutAndNothingElse)
{
    LayoutRecords r = Layout();
    ASSERT_TRUE(AlignComponents(r, true));
    // With align all, even the lamp on the edge moves, into its own column 5 cell (1110 + 60), and
    // LED segments are not set to white.
    EXPECT_EQ(Of(r.lamps[5]), (Placement{1170, 34, 10, 10, 1}));
    // Only lamps and segments are laid out here, and segment 300 sits 108 units, nine rows, higher
    // than in the first test.
    EXPECT_EQ(Of(r.segmentLamps[300]), (Placement{1254, 666, 10, 10, 1}));
    EXPECT_EQ(r.segmentLamps[300].red, 0);
    EXPECT_EQ(Of(r.alwaysLitLamps[17]), kAway);
    EXPECT_EQ(Of(r.coinLamps[9]), kAway);
    EXPECT_EQ(Of(r.segmentDigits[13]), kAway);
}

TEST(AlignComponents, IsRefusedWithoutAUsableViewScale)
{
    // Zero, negative, NaN, infinite and denormal scales are refused in both modes, and no record
    // is moved.
    for (float scale : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity(), std::numeric_limits<float>::denorm_min()}) {
        SCOPED_TRACE(scale);
        LayoutRecords r = Layout();
        r.view.scale = scale;
        EXPECT_FALSE(AlignComponents(r, false));
        EXPECT_FALSE(AlignComponents(r, true));
        EXPECT_EQ(Of(r.lamps[0]), kAway);
        EXPECT_EQ(Of(r.segmentDigits[0]), kAway);
    }
}
