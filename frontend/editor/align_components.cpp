#include "frontend/editor/align_components.h"

#include <cmath>

namespace {

// One grid of square or digit cells: column c of row r at (left + c x pitchX, top + r x pitchY), with the
// half gap added from row 16 on so that the two halves of a 32-row grid (numbers 0-255 and 256-511) stand
// apart.
struct Grid {
    int columns;
    float left, top;
    float pitchX, pitchY;
    float cellWidth, cellHeight;
    float halfGap;
};

constexpr int kHalfGapRow = 16;

bool Inside(const LayoutRect& view, float x, float y)
{
    return x >= view.x && x <= view.x + view.w && y >= view.y && y <= view.y + view.h;
}

// Lays out the records in order; each keeps its place in the grid whether it moves or not. `moved` runs on
// every record that moves.
template <class Records, class Moved>
void Gather(Records& records, const Grid& grid, const LayoutRect& view, bool all, Moved moved)
{
    for (int i = 0; i < int(records.size()); ++i) {
        auto& record = records[size_t(i)];
        if (!all && Inside(view, record.x, record.y)) continue;
        const int row = i / grid.columns, column = i % grid.columns;
        record.shown = 1;
        record.w = grid.cellWidth;
        record.h = grid.cellHeight;
        record.x = grid.left + float(column) * grid.pitchX;
        record.y = grid.top + float(row) * grid.pitchY + (row >= kHalfGapRow ? grid.halfGap : 0.0f);
        moved(record);
    }
}

template <class Record>
void Unchanged(Record&)
{
}

void WhiteSegment(SegmentLampRecord& segment)
{
    segment.red = segment.green = segment.blue = 255;
}

void WhiteDigit(SegmentDigitRecord& digit)
{
    digit.red = digit.green = digit.blue = 255;
    digit.glassLevel = 128;
    digit.backLevel = 64;
}

}  // namespace

bool AlignComponents(LayoutRecords& records, bool alignAll)
{
    const float scale = records.view.scale;
    if (!std::isfinite(scale) || scale <= 0) return false;
    const float cell = 5 / scale, pitch = cell + 2;
    const float digitWidth = 10 / scale, digitHeight = 20 / scale;
    if (!std::isfinite(digitHeight + pitch)) return false;

    const LayoutRect& view = records.viewRect;
    const float left = view.x + view.w + 10;
    const float halfGap = std::trunc(cell);
    const float lampTop = 34;
    const float afterLamps = lampTop + halfGap + 33 * pitch;  // below the 32 rows of matrix lamps
    auto square = [&](int columns, float top) {
        return Grid{columns, left, top, pitch, pitch, cell, cell, halfGap};
    };

    Gather(records.lamps, square(16, lampTop), view, alignAll, Unchanged<LampRecord>);
    if (alignAll) {
        Gather(records.segmentLamps, square(16, afterLamps), view, true, Unchanged<SegmentLampRecord>);
        return true;
    }
    const float alwaysLitTop = afterLamps;
    const float floTop = alwaysLitTop + 3 * pitch;
    const float prismTop = floTop + 2 * pitch;
    const float coinLampTop = prismTop + 2 * pitch;
    const float segmentTop = coinLampTop + 2 * pitch;
    const float digitTop = segmentTop + halfGap + 33 * pitch;
    Gather(records.alwaysLitLamps, square(16, alwaysLitTop), view, false, Unchanged<AlwaysLitLampRecord>);
    Gather(records.floTubes, square(16, floTop), view, false, Unchanged<FloTubeRecord>);
    Gather(records.prisms, square(16, prismTop), view, false, Unchanged<PrismRecord>);
    Gather(records.coinLamps, square(16, coinLampTop), view, false, Unchanged<CoinLampRecord>);
    Gather(records.segmentLamps, square(16, segmentTop), view, false, WhiteSegment);
    const Grid digits{8, left, digitTop, digitWidth + 2, digitHeight + 2, digitWidth, digitHeight, halfGap};
    Gather(records.segmentDigits, digits, view, false, WhiteDigit);
    return true;
}
