/*
 * Outlines the layout records of the editor's current tab and kind in screen coordinates.
 * WalkEditorOutlines picks the record list and its colour. Walker converts each layout rectangle
 * and light point through the records' view and hands them to an OutlineSink, with the selected
 * record in white. GlOutlineSink draws each outline or crosshair by first shaping the lamps frame
 * or crosshair line object, then colouring it with the frame's colour shader and matrices. Every
 * walk stops at the first failing draw and gives false.
 */
#include "frontend/render/editor_outlines.h"

#include <utility>

#include "frontend/editor/panel_selection.h"
#include "frontend/engine/color_shader.h"
#include "frontend/render/editor_frame.h"
#include "frontend/render/lamp_geometry.h"
#include "frontend/render/layout_graphics.h"

namespace {

constexpr OutlineColour kWhite{1, 1, 1, 1};
constexpr OutlineColour kYellow{1, 1, 0, 1};
constexpr OutlineColour kGreen{0, 1, 0, 1};
constexpr OutlineColour kCyan{0, 1, 1, 1};
constexpr OutlineColour kBlue{0, 0, 1, 1};
constexpr OutlineColour kMagenta{1, 0, 1, 1};
constexpr OutlineColour kRed{1, 0, 0, 1};
constexpr OutlineColour kGrey{0.7f, 0.7f, 0.7f, 1};

// One number per tab and kind, for a switch.
constexpr int Page(int tab, int kind)
{
    // Each tab and kind pair gets its own number as long as kind is in 0 .. kEditKinds - 1, which
    // the walk checks before the switch. Being constexpr, the function also forms the case labels.
    return tab * kEditKinds + kind;
}

constexpr int kCrosshairSize = 10;  // window pixels, whatever the view's scale
// Twelve dot widths per cell, matching the displays' cell width, so neighbouring cell outlines
// meet edge to edge.
constexpr int kDotCellColumns = 12;
constexpr int kDotCellRows = 16;  // one more than the cell draws
// A meter's outline is eight of its w wide: a meter with w 10 is outlined 80 wide.
constexpr int kMeterDigits = 8;

// The lamp's own colour bytes as they are (the shader clamps them), yellow for a white lamp.
OutlineColour LampCrosshairColour(const LampRecord& lamp)
{
    // Only a lamp with all three bytes at 255 turns yellow; 255, 255, 254 keeps its own colour.
    if (lamp.red == 255 && lamp.green == 255 && lamp.blue == 255) return kYellow;
    // The bytes are not divided by 255: a lamp of 255, 128, 0 gives 255, 128, 0, 1.
    return {float(lamp.red), float(lamp.green), float(lamp.blue), 1};
}

using Point = std::pair<float, float>;  // a light point as fractions of its record's size

template <class Record>
std::array<Point, 1> LightCentre(const Record& r)
{
    // One point, so each such record gets one crosshair.
    return {Point{r.lightCentreX, r.lightCentreY}};
}

class Walker {
public:
    // The records and sink are held by reference and must outlive the walker.
    Walker(const LayoutRecords& records, OutlineSink& sink) : records_(records), sink_(sink) {}

    bool Outline(float x, float y, float w, float h, const OutlineColour& colour)
    {
        const ViewTransform& view = records_.view;
        // Positions go through ToScreenX and ToScreenY, sizes through ToScreenSize, so w and h are
        // scaled but not shifted.
        return sink_.Outline(view.ToScreenX(x), view.ToScreenY(y), view.ToScreenSize(w), view.ToScreenSize(h),
                             colour);
    }

    // The point (fx, fy) of the record's rectangle, as fractions of its size.
    template <class Record>
    bool Crosshair(const Record& r, float fx, float fy, const OutlineColour& colour)
    {
        const ViewTransform& view = records_.view;
        // The point is the record's corner plus a fraction of its size: fx 0.5 and fy 0.25 on a
        // record at 100, 40 sized 20 by 8 gives 110, 42 before conversion. It is marked visible
        // only when the record's corner lies inside viewRect.
        return sink_.Crosshair(view.ToScreenX(r.x + fx * r.w), view.ToScreenY(r.y + fy * r.h), colour,
                               InsideView(records_.viewRect, r.x, r.y));
    }

    // Every record's rectangle, then a crosshair at each light point `points(record)` gives, white for the
    // selected record and `crossColour(record)` for the others.
    template <class Array, class CrossColour, class Points>
    bool Records(const Array& array, int selected, const OutlineColour& colour, CrossColour crossColour,
                 Points points)
    {
        for (int i = 0; i < int(array.size()); ++i) {
            const auto& r = array[size_t(i)];
            // Selection is by index; a selected value outside 0 .. size - 1 matches no record, so
            // every record keeps the page colour.
            const bool chosen = i == selected;
            if (!Outline(r.x, r.y, r.w, r.h, chosen ? kWhite : colour)) return false;
            // Selection overrides the crosshair colour too, so a selected lamp's crosshair is
            // white, not the lamp's colour.
            const OutlineColour cross = chosen ? kWhite : crossColour(r);
            for (const auto& [fx, fy] : points(r))
                if (!Crosshair(r, fx, fy, cross)) return false;
        }
        return true;
    }

    // Crosshairs in the outline's colour.
    template <class Array, class Points>
    bool WithPoints(const Array& array, int selected, const OutlineColour& colour, Points points)
    {
        return Records(
            array, selected, colour, [&](const auto&) { return colour; }, points);
    }

    template <class Array>
    bool Plain(const Array& array, int selected, const OutlineColour& colour)
    {
        // An empty point array gives rectangles only.
        return WithPoints(array, selected, colour, [](const auto&) { return std::array<Point, 0>{}; });
    }

    // Sixteen cells per display, cell c at `cell(record, c)`.
    template <class Array, class Cell>
    bool Cells(const Array& array, int selected, Cell cell)
    {
        for (int i = 0; i < int(array.size()); ++i) {
            const auto& r = array[size_t(i)];
            // Every display gets kDisplayCharacters cell outlines in left-to-right order; neither
            // its shown flag nor its reversed flag is consulted.
            for (int c = 0; c < kDisplayCharacters; ++c) {
                const LayoutRect rect = cell(r, c);
                if (!Outline(rect.x, rect.y, rect.w, rect.h, i == selected ? kWhite : kCyan)) return false;
            }
        }
        return true;
    }

private:
    const LayoutRecords& records_;
    OutlineSink& sink_;
};

}  // namespace

bool WalkEditorOutlines(const LayoutRecords& records, const EditorState& editor, OutlineSink& sink)
{
    Walker walk(records, sink);
    const int tab = editor.currentTab;
    // The reels follow the tab's one selected reel whatever the kind; the view rectangle is never white.
    if (tab == edit_tab::kReels)
        return walk.Plain(records.reels, editor.selectedIndex[edit_tab::kReels][0], kGreen);
    if (tab == edit_tab::kDetails) {
        const LayoutRect& v = records.viewRect;
        // The Details tab outlines only the view rectangle, in grey.
        return walk.Outline(v.x, v.y, v.w, v.h, kGrey);
    }
    // Tabs from kWithKinds on, and kinds out of range below, outline nothing and give true.
    if (tab < 0 || tab >= edit_tab::kWithKinds) return true;
    const int kind = editor.tabKind[size_t(tab)];
    if (kind < 0 || kind >= kEditKinds) return true;
    const int selected = editor.selectedIndex[size_t(tab)][size_t(kind)];
    switch (Page(tab, kind)) {
        case Page(edit_tab::kLamps, 0):
            return walk.Records(records.lamps, selected, kYellow, LampCrosshairColour,
                                LightCentre<LampRecord>);
        case Page(edit_tab::kLamps, 1):
            return walk.WithPoints(records.alwaysLitLamps, selected, kGreen,
                                   LightCentre<AlwaysLitLampRecord>);
        case Page(edit_tab::kLamps, 2):
            // A flo tube gets two crosshairs, one at each end.
            return walk.WithPoints(records.floTubes, selected, kCyan, [](const FloTubeRecord& r) {
                return std::array<Point, 2>{Point{r.end1X, r.end1Y}, Point{r.end2X, r.end2Y}};
            });
        case Page(edit_tab::kLamps, 3):
            return walk.Plain(records.prisms, selected, kBlue);
        case Page(edit_tab::kLamps, 4):
            return walk.WithPoints(records.coinLamps, selected, kMagenta, LightCentre<CoinLampRecord>);
        case Page(edit_tab::kLeds, 0):
            return walk.Plain(records.segmentDigits, selected, kRed);
        case Page(edit_tab::kLeds, 1):
            return walk.Plain(records.segmentLamps, selected, kRed);
        case Page(edit_tab::kDisplays, 2):
            return walk.Cells(records.dotAlphas, selected, [](const DotAlphaRecord& r, int c) {
                const float width = kDotCellColumns * r.dotWidth;
                // With dotHeight 2 the outline is 32 high, against the 30 that the cell draws.
                return LayoutRect{r.x + width * c, r.y, width, kDotCellRows * r.dotHeight};
            });
        case Page(edit_tab::kDisplays, 3):
            return walk.Cells(records.alphaDisplays, selected, [](const AlphaDisplayRecord& r, int c) {
                return LayoutRect{r.x + c * r.charWidth, r.y, r.charWidth, r.charHeight};
            });
        case Page(edit_tab::kCoins, 4):
            // The loop runs a fixed kMeterCount times, not over the array's size.
            for (int i = 0; i < kMeterCount; ++i) {
                const MeterRecord& r = records.meters[size_t(i)];
                if (!walk.Outline(r.x, r.y, kMeterDigits * r.w, r.h, i == selected ? kWhite : kCyan))
                    return false;
            }
            return true;
        // Any other tab and kind pair has no outlines and gives true.
        default:
            return true;
    }
}

namespace {

class GlOutlineSink : public OutlineSink {
public:
    GlOutlineSink(EditorFrame& frame, LayoutGraphics& graphics) : frame_(frame), graphics_(graphics) {}

    bool Outline(float x, float y, float width, float height, const OutlineColour& colour) override
    {
        OutlineFrame& outline = graphics_.lampsFrame;
        // The colour draw runs only if shaping succeeded, using the frame object's index count.
        return outline.Render(frame_.context, x, y, width, height) && Colour(outline, colour);
    }

    bool Crosshair(float x, float y, const OutlineColour& colour, bool visible) override
    {
        LineObject& cross = graphics_.lampsCrosshair;
        // The crosshair is shaped even when it is not visible. A hidden one then returns true
        // without a colour draw, so nothing of it is drawn.
        if (!cross.Render(frame_.context, x, y, kCrosshairSize, kCrosshairSize)) return false;
        return !visible || Colour(cross, colour);
    }

private:
    bool Colour(const LineObject& object, const OutlineColour& colour)
    {
        // colour.data() passes the four floats to the shader, together with the matrices fetched
        // when the frame was made.
        return frame_.color->Render(frame_.context, object.GetIndexCount(), frame_.world, frame_.view,
                                    frame_.ortho, colour.data());
    }

    EditorFrame& frame_;
    LayoutGraphics& graphics_;
};

}  // namespace

bool RenderEditorOutlines(EditorFrame& frame, const LayoutRecords& records, const EditorState& editor,
                          LayoutGraphics& graphics)
{
    // The sink holds the frame and graphics by reference only for the length of this walk.
    GlOutlineSink sink(frame, graphics);
    return WalkEditorOutlines(records, editor, sink);
}
