// The layout components the editor mouse picks, moves and resizes: one table of the component families with
// the tab and kind that show them, the rectangle every hit test uses and what a drag may change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "frontend/editor/editor_state.h"
#include "frontend/game/layout_records.h"

enum class ComponentKind : uint8_t {
    Lamp,
    AlwaysLitLamp,
    FloTube,
    Prism,
    CoinLamp,
    Digit,
    LedSegment,
    Reel,
    AlphaDisplay,
    DotDisplay,
    Meter,
    ViewRect,
};

// How a press finds components of a family.
enum class PressSearch : uint8_t {
    LampHits,  // every lamp under the mouse, cycled through by repeated clicks
    FirstHit,  // the lowest index under the mouse
    Never,     // selected through the panel only
};

constexpr int kAnyKind = -1;

struct ComponentFamily {
    ComponentKind id;
    int tab;
    int kind;  // kAnyKind: every kind of the tab, the selection kept in kind 0's entry
    int count;
    bool edges;  // its edges can be dragged; otherwise it only moves
    PressSearch search;
    bool refreshesLampFields;  // a click that selects it refreshes the Lamps tab's fields
    uint8_t moveCursor;        // the cursor while it is moved
    // Its x, y and the extent every hit test uses; for families with edges that is its w and h.
    LayoutRect (*rect)(const LayoutRecords& records, int index);
    // Writes a dragged rectangle back: all four fields where edges can be dragged, else x and y.
    void (*store)(LayoutRecords& records, int index, const LayoutRect& rect);
};

constexpr int kComponentFamilyCount = 12;

// Every family at its id, which is the order a press searches them; the view rectangle last.
extern const std::array<ComponentFamily, kComponentFamilyCount> kComponentFamilies;

const ComponentFamily& FamilyOf(ComponentKind id);

struct PickedComponent {
    const ComponentFamily* family = nullptr;
    int index = 0;

    LayoutRect Rect(const LayoutRecords& records) const { return family->rect(records, index); }
};

// The component the panel has selected: the current tab's kind and its selected index (the Reels tab keeps
// it in kind 0's entry whatever the type; the Details tab has the view rectangle). None on tabs and kinds
// without a family, or with an index past the family.
std::optional<PickedComponent> SelectedComponent(const EditorState& editor);

// The lowest index of the family whose rectangle holds the mouse on the screen; kNoComponent when none.
int FirstHit(const ComponentFamily& family, const LayoutRecords& records, int mouseX, int mouseY);
