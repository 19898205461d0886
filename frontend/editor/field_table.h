// The edit panel's pages as one table each: every control of a page with where it is drawn, what it shows,
// what a click or a typed key does to which value, and the core call that follows. The panel's logic, the
// keyboard's typing and the panel's drawing all read these tables.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frontend/editor/editor_state.h"
#include "frontend/editor/panel_labels.h"
#include "frontend/editor/value_ref.h"
#include "frontend/game/game_state.h"

class TechClass;

// What the panel works on.
struct PanelContext {
    GameState& game;
    EditorState& editor;
    TechClass& tech;
};

// One element of a member of EditorControls.
struct ControlRef {
    ControlState* (*states)(EditorControls& controls);
    int element;

    ControlState& In(EditorControls& controls) const { return states(controls)[element]; }
};

enum class RowRole : uint8_t {
    Field,     // a text field: takes the focus and typed keys
    Label,     // a text box that only shows its value
    Tick,      // flips its 0/1 value
    Decrease,  // "-": the value less 1 unless it is 0
    Increase,  // "+": the value plus 1 while it is below the row's top
    StepDown,  // a position or size less 1.0
    StepUp,    // a position or size plus 1.0
    Import,    // opens the graphic import pop-up on the row's import page
    ReelEdit,  // opens the reel import pop-up for the selected reel
    Align,     // lays the components out (Tools tab)
};

// How a field reads what is typed into it.
enum class FieldForm : uint8_t {
    None,            // typing changes nothing
    Integer,         // the digits of the text, the low bits that fit the value
    IntegerAsFloat,  // the digits of the text as a float
    Decimal,         // the strict decimal reading of the text; 0.0 when it holds no number
    KeyCode,         // the scan code of the typed key itself; the text stays as it is
    KeyCodeAndText,  // the scan code, and the key is added to the text too
    Text,            // the text itself
};

enum class Limit : uint8_t {
    None,
    Top,         // a typed value above `top` becomes `top`
    ReelOffset,  // 0 .. steps - 1 of the selected reel, and 0 when it has no steps
    ReelOpto,    // above steps - 1 of the selected reel it becomes the low 8 bits of steps - 1
};

enum class Shows : uint8_t {
    Value,    // the value in decimal, a float cut toward zero; a text as it is
    OwnText,  // the field's own text: written when the selection changes, edited by typing
    Label,    // the value's word in `labels`; past the list the box keeps its text
};

// The row's value for the selected record `item`; `slot` is the row's coin slot, DIP switch or switch number.
using ValueOf = ValueRef (*)(PanelContext& context, int item, int slot);
// The core call after the row changed its value to `value`.
using AfterChange = void (*)(PanelContext& context, int item, int slot, uint32_t value);

struct PanelRow {
    RowRole role = RowRole::Field;
    ControlRef control{};
    int16_t x = 0, y = 0;  // offsets from the panel's corner, window pixels
    int16_t width = 20;    // as drawn; every row is 24 pixels high
    int8_t textX = 4, textY = 4;
    int8_t focus = -1;  // a field's place in the focus order
    FieldForm form = FieldForm::None;
    Shows shows = Shows::Value;
    ValueOf value = nullptr;
    int8_t slot = 0;
    Limit limit = Limit::None;
    uint32_t top = 0;  // Limit::Top, and the highest value "+" reaches
    AfterChange after = nullptr;
    LabelList labels{};
    uint8_t importPage = 0;  // 0 lamps, 1 LED digits, 2 alphanumeric display, 3 prisms
};

constexpr int kRowHeight = 24;
constexpr int kItemFocus = 0;

struct PanelPage {
    int tab = 0, kind = 0;
    // Records the item number selects; 0 for pages without one. With an item number, focus 0 is the item
    // field of the panel's item row.
    int items = 0;
    std::vector<PanelRow> rows;  // in drawing order
    int lastFocus = 0;

    const PanelRow* Field(int focus) const;
};

// The page of a tab and kind; null where there is none (Tools, Switches and Publish have pages without
// fields; kinds without components have none). The Reels tab has one page for its four kinds.
const PanelPage* PageOf(int tab, int kind);
std::span<const PanelPage> PanelPages();

// The item row of tabs 0 to 4: the item field, the next and the previous button.
struct ItemRow {
    PanelRow field, next, previous;
};
const ItemRow& PanelItemRow();

// The page's selected record, held to its records.
int PageItem(const PanelPage& page, const EditorState& editor);

// What a text box shows this frame; nothing when it keeps the text it has.
std::optional<std::string> ShownText(const PanelRow& row, PanelContext& context, int item);
// The image column of a tick box: 1 while its value is set.
uint8_t TickFrame(const PanelRow& row, PanelContext& context, int item);
