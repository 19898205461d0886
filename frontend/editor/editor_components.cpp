/*
 * Describes each kind of layout component the editor mouse can pick, in one table indexed by
 * ComponentKind. Each family gives the tab and kind that show it, its record count, whether its
 * edges can be dragged, how a press searches it, a refresh flag, its cursor, and two functions
 * that read and write its layout rectangle. SelectedComponent maps the panel's tab, kind and
 * selected index to a family and a record. FirstHit hit-tests one family's rectangles on the
 * screen.
 */
#include "frontend/editor/editor_components.h"

#include "frontend/game/game_state.h"
#include "frontend/game/play_controls.h"

namespace {

constexpr int kDotCellWidth = 12;   // dots across one character cell
constexpr int kDotCellHeight = 16;  // the cell's outline, one dot more than it draws
constexpr int kMeterDigits = 8;

// Reads x, y, w and h from record `index` of the records array that the member pointer names.
template <auto Records>
LayoutRect PlainRect(const LayoutRecords& records, int index)
{
    const auto& record = (records.*Records)[index];
    return {record.x, record.y, record.w, record.h};
}

template <auto Records>
void StoreRect(LayoutRecords& records, int index, const LayoutRect& rect)
{
    auto& record = (records.*Records)[index];
    record.x = rect.x;
    record.y = rect.y;
    record.w = rect.w;
    record.h = rect.h;
}

// Writes only the position, because these families' sizes are worked out from other fields, so a
// dragged size is not kept.
template <auto Records>
void StorePosition(LayoutRecords& records, int index, const LayoutRect& rect)
{
    auto& record = (records.*Records)[index];
    record.x = rect.x;
    record.y = rect.y;
}

// The width is the display's character count times its character width, and the height is one
// character.
LayoutRect AlphaRect(const LayoutRecords& records, int index)
{
    const AlphaDisplayRecord& display = records.alphaDisplays[index];
    return {display.x, display.y, kDisplayCharacters * display.charWidth, display.charHeight};
}

// Each character is 12 dots across and its outline 16 dots high: dotWidth 2 makes a character 24
// units wide, and dotHeight 3 makes it 48 units high.
LayoutRect DotRect(const LayoutRecords& records, int index)
{
    const DotAlphaRecord& display = records.dotAlphas[index];
    return {display.x, display.y, kDisplayCharacters * kDotCellWidth * display.dotWidth,
            kDotCellHeight * display.dotHeight};
}

// The meter is eight digits of width w, so w 10 gives 80 units.
LayoutRect MeterRect(const LayoutRecords& records, int index)
{
    const MeterRecord& meter = records.meters[index];
    return {meter.x, meter.y, kMeterDigits * meter.w, meter.h};
}

// The single view rectangle; the index is ignored.
LayoutRect ViewRectOf(const LayoutRecords& records, int)
{
    return records.viewRect;
}

void StoreViewRect(LayoutRecords& records, int, const LayoutRect& rect)
{
    records.viewRect = rect;
}

using K = ComponentKind;
using S = PressSearch;
constexpr uint8_t kMove = cursor_type::kMove;
// Families given kStill show the normal cursor over their inside.
constexpr uint8_t kStill = cursor_type::kNormal;  // these families move under the plain cursor

// clang-format off
constexpr std::array<ComponentFamily, kComponentFamilyCount> kFamilies{{
    // id             tab kind      count                edges  search      refresh cursor
    {K::Lamp,          0, 0,        kLampCount,          true,  S::LampHits, true,  kMove,
     PlainRect<&LayoutRecords::lamps>, StoreRect<&LayoutRecords::lamps>},
    {K::AlwaysLitLamp, 0, 1,        kAlwaysLitLampCount, true,  S::FirstHit, true,  kMove,
     PlainRect<&LayoutRecords::alwaysLitLamps>, StoreRect<&LayoutRecords::alwaysLitLamps>},
    {K::FloTube,       0, 2,        kFloTubeCount,       true,  S::FirstHit, true,  kMove,
     PlainRect<&LayoutRecords::floTubes>, StoreRect<&LayoutRecords::floTubes>},
    {K::Prism,         0, 3,        kPrismCount,         true,  S::FirstHit, false, kMove,
     PlainRect<&LayoutRecords::prisms>, StoreRect<&LayoutRecords::prisms>},
    {K::CoinLamp,      0, 4,        kCoinLampCount,      true,  S::FirstHit, true,  kMove,
     PlainRect<&LayoutRecords::coinLamps>, StoreRect<&LayoutRecords::coinLamps>},
    {K::Digit,         1, 0,        kSegmentDigitCount,  true,  S::FirstHit, true,  kStill,
     PlainRect<&LayoutRecords::segmentDigits>, StoreRect<&LayoutRecords::segmentDigits>},
    {K::LedSegment,    1, 1,        kSegmentLampCount,   true,  S::FirstHit, true,  kMove,
     PlainRect<&LayoutRecords::segmentLamps>, StoreRect<&LayoutRecords::segmentLamps>},
    {K::Reel,          2, kAnyKind, kReelCount,          true,  S::FirstHit, false, kStill,
     PlainRect<&LayoutRecords::reels>, StoreRect<&LayoutRecords::reels>},
    {K::AlphaDisplay,  3, 3,        kAlphaDisplayCount,  false, S::FirstHit, true,  kStill,
     AlphaRect, StorePosition<&LayoutRecords::alphaDisplays>},
    {K::DotDisplay,    3, 2,        kDotAlphaCount,      false, S::FirstHit, true,  kStill,
     DotRect, StorePosition<&LayoutRecords::dotAlphas>},
    {K::Meter,         4, 4,        kMeterCount,         false, S::FirstHit, true,  kMove,
     MeterRect, StorePosition<&LayoutRecords::meters>},
    {K::ViewRect,      5, kAnyKind, 1,                   true,  S::Never,    false, kMove,
     ViewRectOf, StoreViewRect},
}};
// clang-format on

constexpr bool InIdOrder()
{
    // Checked at compile time: FamilyOf indexes the table by id, so entries must stay in
    // ComponentKind order with none missing.
    for (size_t i = 0; i < kFamilies.size(); ++i)
        if (static_cast<size_t>(kFamilies[i].id) != i) return false;
    return true;
}
static_assert(InIdOrder(), "FamilyOf finds a family at its id");

}  // namespace

const std::array<ComponentFamily, kComponentFamilyCount> kComponentFamilies = kFamilies;

const ComponentFamily& FamilyOf(ComponentKind id)
{
    // There is no range check, so id must be below kComponentFamilyCount.
    return kComponentFamilies[static_cast<size_t>(id)];
}

std::optional<PickedComponent> SelectedComponent(const EditorState& editor)
{
    const int tab = editor.currentTab;
    // A tab outside the panel selects nothing.
    if (tab < 0 || tab >= kEditTabs) return std::nullopt;
    const int kind = editor.tabKind[tab];
    for (const ComponentFamily& family : kComponentFamilies) {
        // The first family for this tab whose kind matches, or is kAnyKind, is used.
        if (family.tab != tab || (family.kind != kAnyKind && family.kind != kind)) continue;
        // The view rectangle is always record 0, and any-kind families read the tab's index slot 0
        // whatever kind is shown.
        const int index = family.id == ComponentKind::ViewRect
                              ? 0
                              : editor.selectedIndex[tab][family.kind == kAnyKind ? 0 : kind];
        // An index outside the family ends the search with no component instead of trying another
        // family.
        if (index < 0 || index >= family.count) return std::nullopt;
        return PickedComponent{&family, index};
    }
    return std::nullopt;
}

int FirstHit(const ComponentFamily& family, const LayoutRecords& records, int mouseX, int mouseY)
{
    // Records are tested in order, so the lowest index wins where rectangles overlap; kNoComponent
    // is returned when none holds the mouse.
    for (int i = 0; i < family.count; ++i) {
        const LayoutRect rect = family.rect(records, i);
        if (ScreenRectHolds(records.view, rect.x, rect.y, rect.w, rect.h, mouseX, mouseY)) return i;
    }
    return kNoComponent;
}
