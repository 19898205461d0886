/*
 * Builds the edit panel's page table. Each page belongs to one tab and kind and holds rows that
 * give a control's place, its editor control states, a way to reach the value it edits and any
 * core call made after a change. A row's value is a lambda taking the panel context, the selected
 * item and the row's slot, and it returns a ValueRef into the layout records, the editor state or
 * the core's tube and hopper settings. The page builders chain Row setters. BuildPages then
 * records each page's highest focus, and Pages keeps the result in a static that PageOf,
 * PanelPages and the item helpers below read.
 */
#include "frontend/editor/field_table.h"

#include <algorithm>

#include "frontend/editor/panel_selection.h"
#include "frontend/game/layout_stream_fields.h"
#include "frontend/game/tech_class.h"

namespace {

using layout_stream::kLastCoinCode;
using layout_stream::kLastCommStyle;
using layout_stream::kLastLamp;
using layout_stream::kLastLampImage;
using layout_stream::kLastLampKind;
using layout_stream::kLastLockoutValue;
using layout_stream::kLastMechType;

constexpr uint32_t kLastOption = 3;    // the always-lit lamp's buttons; a typed option may reach 7
constexpr uint32_t kLastPortBit = 7;   // tube port and hopper bits: x1 .. x80
constexpr uint32_t kLastPercent = 16;  // Setup: percentage and prize choices
constexpr uint32_t kLastStake = 8;

// Pairs the StatesOf accessor for one EditorControls member with an element index; each member
// gets its own instantiation and function pointer.
template <auto Member>
ControlRef Control(int element)
{
    return {&StatesOf<Member>, element};
}
#define CONTROL(member, element) Control<&EditorControls::member>(element)
// A field of the selected record of `array`, of a slot of it, or of the layout's settings.
#define RECORD(array, field) \
    [](PanelContext& c, int i, int) { return ValueRef(c.game.records.array[size_t(i)].field); }
// The third lambda argument is the row's slot, so one row edits one element of a per-record array,
// such as coin slot k of a coin mech.
#define RECORD_SLOT(array, field) \
    [](PanelContext& c, int i, int k) { return ValueRef(c.game.records.array[size_t(i)].field[k]); }
// Layout-wide values ignore the selected item; k is only read by the fields that index an array
// with it, such as dipStates[k].
#define LAYOUT(field) \
    [](PanelContext& c, int, [[maybe_unused]] int k) { return ValueRef(c.game.records.field); }

// The payout tube and hopper settings, through the core's getters and setters.
#define CORE_SETTING(name, Get, Set, T)                                                            \
    constexpr CoreSetting name{[](const TechClass& t, uint8_t d) -> uint32_t { return t.Get(d); }, \
                               [](TechClass& t, uint8_t d, uint32_t v) { t.Set(d, static_cast<T>(v)); }};
#define TUBE_SETTING(X, Field, T, ...)   CORE_SETTING(kTube##Field, Get##Field, Set##Field, T)
#define HOPPER_SETTING(X, Field, T, ...) CORE_SETTING(kHopper##Field, GetHopper##Field, SetHopper##Field, T)
// Each field listed by the tube and hopper X-macros becomes a constexpr CoreSetting named
// kTube<Field> or kHopper<Field>; its getter widens the core's value to uint32_t, and its setter
// narrows it to the field's type T.
VANTREL_TUBE_FIELDS(TUBE_SETTING, )
VANTREL_HOPPER_FIELDS(HOPPER_SETTING, )
#undef TUBE_SETTING
#undef HOPPER_SETTING
#undef CORE_SETTING
#define TUBE(Field)   [](PanelContext& c, int i, int) { return ValueRef(c.tech, kTube##Field, uint8_t(i)); }
#define HOPPER(Field) [](PanelContext& c, int i, int) { return ValueRef(c.tech, kHopper##Field, uint8_t(i)); }

// Rows, built by their role and refined by the chained setters.
struct Row : PanelRow {
    // Sets only the placement and role; every other member keeps its PanelRow default until a
    // chained setter changes it. Width defaults to 20 pixels.
    Row(RowRole role, ControlRef control, int x, int y, int width = 20)
    {
        this->role = role;
        this->control = control;
        this->x = int16_t(x);
        this->y = int16_t(y);
        this->width = int16_t(width);
    }
    Row& Value(ValueOf of)
    {
        value = of;
        return *this;
    }
    // Top both picks the Top rule and sets its ceiling; Limited picks another rule and leaves top
    // as it was.
    Row& Top(uint32_t highest)
    {
        limit = Limit::Top;
        top = highest;
        return *this;
    }
    Row& Limited(Limit rule)
    {
        limit = rule;
        return *this;
    }
    Row& After(AfterChange call)
    {
        after = call;
        return *this;
    }
    // Stored in int8_t; the largest slot used here is switch 79 on the Switches page, which fits.
    Row& Slot(int k)
    {
        slot = int8_t(k);
        return *this;
    }
    // Offset of the value's text inside the control's box, in pixels.
    Row& TextAt(int dx, int dy)
    {
        textX = int8_t(dx);
        textY = int8_t(dy);
        return *this;
    }
    Row& Labels(LabelList words)
    {
        labels = words;
        return *this;
    }
};

// Decimal fields keep their typed text (OwnText), so ShownText gives nothing for them; every other
// form shows the value as a decimal integer unless a caller switches it to labels.
Row Field(ControlRef control, int x, int y, int width, int focus, FieldForm form, ValueOf value)
{
    Row row(RowRole::Field, control, x, y, width);
    row.focus = int8_t(focus);
    row.form = form;
    row.shows = form == FieldForm::Decimal ? Shows::OwnText : Shows::Value;
    return row.Value(value);
}
Row Integer(ControlRef control, int x, int y, int width, int focus, ValueOf value)
{
    return Field(control, x, y, width, focus, FieldForm::Integer, value);
}
// Every float field has the same 100-pixel width; only position, focus and value vary.
Row Decimal(ControlRef control, int x, int y, int focus, ValueOf value)
{
    return Field(control, x, y, 100, focus, FieldForm::Decimal, value);
}
// A label shows labels[value] instead of the number and takes no focus, since its role is not
// Field.
Row Label(ControlRef control, int x, int y, int width, ValueOf value, LabelList words)
{
    Row row(RowRole::Label, control, x, y, width);
    row.shows = Shows::Label;
    return row.Value(value).Labels(words);
}
// A field that takes the focus but is changed by its buttons only.
Row FocusedLabel(ControlRef control, int x, int y, int focus, ValueOf value, LabelList words)
{
    // Built as a Field row so PanelPage::Field finds it by focus, with FieldForm::None so typing
    // changes nothing, then shown as a label.
    Row row = Field(control, x, y, 42, focus, FieldForm::None, value);
    row.shows = Shows::Label;
    return row.Labels(words);
}
Row Tick(ControlRef control, int x, int y, ValueOf value)
{
    return Row(RowRole::Tick, control, x, y).Value(value);
}
// The "-" and "+" buttons of a value stepped within 0 .. top.
void Steppers(std::vector<PanelRow>& rows, ControlRef minus, int minusX, ControlRef plus, int plusX, int y,
              ValueOf value, uint32_t top, AfterChange after = nullptr)
{
    // Both buttons share the value, the ceiling and the after-change call; the "+" row is pushed
    // before the "-" row.
    rows.push_back(Row(RowRole::Increase, plus, plusX, y).Value(value).Top(top).After(after));
    rows.push_back(Row(RowRole::Decrease, minus, minusX, y).Value(value).Top(top).After(after));
}
Row Button(RowRole role, ControlRef control, int x, int y, int width = 60)
{
    return Row(role, control, x, y, width);
}
// Every import button is the same control at the same place; only importPage tells which pop-up
// page it opens.
Row Import(int page)
{
    Row row = Button(RowRole::Import, CONTROL(importButton, 0), 11, 698);
    row.importPage = uint8_t(page);
    return row;
}

// The x, y, w and h rows: a field with its subtract and add buttons each. Drawn lower on the component
// pages than on the Details tab.
void ValueRows(std::vector<PanelRow>& rows, int firstFocus, bool details, ValueOf x, ValueOf y, ValueOf w,
               ValueOf h)
{
    // Each of the four values gets a field and a subtract and an add button 23 pixels left and 44
    // pixels right of the field. For h (i = 3) on a component page, the box is at (223, 344), the
    // text offset is (4, 6), the buttons are at x 200 and 267, and the focus is firstFocus + 3.
    const ValueOf values[] = {x, y, w, h};
    for (int i = 0; i < 4; ++i) {
        const int boxX = i % 2 == 0 ? 104 : 223;
        const int boxY = (details ? 201 : 302) + 42 * (i / 2);
        const int textY = !details && i >= 2 ? 6 : 4;
        rows.push_back(Field(CONTROL(commonFields, common_field::Position(i)), boxX, boxY, 42, firstFocus + i,
                             FieldForm::IntegerAsFloat, values[i])
                           .TextAt(4, textY));
        rows.push_back(
            Row(RowRole::StepDown, CONTROL(commonFields, common_field::Subtract(i)), boxX - 23, boxY)
                .Value(values[i]));
        rows.push_back(Row(RowRole::StepUp, CONTROL(commonFields, common_field::Add(i)), boxX + 44, boxY)
                           .Value(values[i]));
    }
}

// The shown tick box shared by the pages of tabs 0 to 4.
Row ShownTick(ValueOf value)
{
    // Sits at (267, 260) on every component page, beside the item number row, whatever the value
    // it ticks.
    return Tick(CONTROL(commonFields, common_field::kShown), 267, 260, value);
}

// Core calls after a change.
void SendSteps(PanelContext& c, int reel, int, uint32_t)
{
    // The core takes the low 8 bits, as at load.
    c.tech.SetSteps(uint8_t(reel), uint8_t(c.game.records.reels[size_t(reel)].steps));
}
// Each Send function has the AfterChange shape: context, selected item, row slot and new value. It
// narrows the value to the width the core setter takes and passes it on for that item, or for that
// item and slot.
void SendOptoEnd(PanelContext& c, int reel, int, uint32_t value)
{
    c.tech.SetOptoEnd(uint8_t(reel), uint8_t(value));
}
void SendOptoStart(PanelContext& c, int reel, int, uint32_t value)
{
    c.tech.SetOptoStart(uint8_t(reel), uint8_t(value));
}
void SendOptoInvert(PanelContext& c, int reel, int, uint32_t value)
{
    c.tech.SetOptoInvert(uint8_t(reel), uint8_t(value));
}
void SendCycles(PanelContext& c, int mech, int, uint32_t value)
{
    c.tech.SetCycles(uint8_t(mech), value);
}
void SendCommStyle(PanelContext& c, int mech, int, uint32_t value)
{
    c.tech.SetCommStyle(uint8_t(mech), uint8_t(value));
}
void SendCommInvert(PanelContext& c, int mech, int, uint32_t value)
{
    c.tech.SetCommInvert(uint8_t(mech), uint8_t(value));
}
void SendCoinEnable(PanelContext& c, int mech, int slot, uint32_t value)
{
    c.tech.SetCoinEnable(uint8_t(mech), uint8_t(slot), uint8_t(value));
}
void SendLockoutInvert(PanelContext& c, int mech, int slot, uint32_t value)
{
    c.tech.SetLockoutInvert(uint8_t(mech), uint8_t(slot), uint8_t(value));
}
void SendCoinValue(PanelContext& c, int mech, int slot, uint32_t value)
{
    c.tech.SetCoinValue(uint8_t(mech), uint8_t(slot), uint8_t(value));
    // Also marks the slot's new coin in the coins pop-up, so the pop-up's ticks follow a change
    // made with the panel's buttons.
    c.game.coinsPopUp.SetChecked(slot, uint8_t(value));
}
void SendLockoutValue(PanelContext& c, int mech, int slot, uint32_t value)
{
    c.tech.SetLockoutVal(uint8_t(mech), uint8_t(slot), uint8_t(value));
}
void SendMeterCounter(PanelContext& c, int meter, int, uint32_t value)
{
    c.tech.SetMeterCounter(uint8_t(meter), value);
}
// The item is ignored: DIP rows carry the DIP number as their slot.
void SendDip(PanelContext& c, int, int dip, uint32_t value)
{
    c.tech.SetDIP(uint8_t(dip), uint8_t(value));
}
// Switch rows carry the switch number as their slot; any nonzero value closes the switch.
void SendSwitchToggle(PanelContext& c, int, int number, uint32_t value)
{
    c.game.machineInput.SetSwitch(uint8_t(number), value != 0);
}
// The Setup tab's single tick always drives switch 60.
void SendSwitch60(PanelContext& c, int, int, uint32_t value)
{
    c.game.machineInput.SetSwitch(60, value != 0);
}
// The percentage, prize and stake sends reach the core only for these two core types; for any
// other type they make no core call.
bool TakesPercentAndPrize(const PanelContext& c)
{
    return c.game.machine.coreType == kCoreImpact || c.game.machine.coreType == kCoreEpoch;
}
void SendPercent(PanelContext& c, int, int, uint32_t value)
{
    if (TakesPercentAndPrize(c)) c.tech.SetPercent(uint8_t(value));
}
void SendPrize(PanelContext& c, int, int, uint32_t value)
{
    if (TakesPercentAndPrize(c)) c.tech.SetPrize(uint8_t(value));
}
// The EPOCH core counts its stakes from the first one: it receives the choice less 1 (0 stays 0).
void SendStake(PanelContext& c, int, int, uint32_t value)
{
    // A choice of 3 reaches an Impact core as 3 and an Epoch core as 2; a choice of 0 reaches
    // either as 0.
    if (c.game.machine.coreType == kCoreImpact) c.tech.SetStake(uint8_t(value));
    if (c.game.machine.coreType == kCoreEpoch) c.tech.SetStake(uint8_t(value == 0 ? 0 : value - 1));
}

// The onImage "-" / "+" buttons and field of the lamp-family pages, at the same places on every page.
void OnImageRow(std::vector<PanelRow>& rows, ControlRef field, ControlRef minus, ControlRef plus,
                ValueOf value)
{
    // The "-" at x 81, the field at 104 and the "+" at 137 share y 386; both the steppers and the
    // typed field stop at kLastLampImage, and the field takes focus 5.
    Steppers(rows, minus, 81, plus, 137, 386, value, kLastLampImage);
    rows.push_back(Integer(field, 104, 386, 30, 5, value).Top(kLastLampImage));
}

// Red, green and blue fields from focus `focus` on, in a row at height y.
void ColourRow(std::vector<PanelRow>& rows, ControlState* (*states)(EditorControls&), int first, int y,
               int focus, ValueOf red, ValueOf green, ValueOf blue)
{
    // Elements first, first + 1 and first + 2 of the given control array, 30 pixels wide, with
    // consecutive focus numbers from `focus`.
    const ValueOf values[] = {red, green, blue};
    const int xs[] = {81, 141, 200};
    for (int i = 0; i < 3; ++i)
        rows.push_back(Integer({states, first + i}, xs[i], y, 30, focus + i, values[i]));
}

// Binds the colour row to the selected record's red, green and blue members of `array`.
#define COLOUR_ROW(rows, member, first, y, focus, array)                                     \
    ColourRow(rows, &StatesOf<&EditorControls::member>, first, y, focus, RECORD(array, red), \
              RECORD(array, green), RECORD(array, blue))
// w and h name the record's width and height members, since display records call them
// dotWidth/dotHeight or charWidth/charHeight.
#define RECT_ROWS(rows, array, w, h) \
    ValueRows(rows, 1, false, RECORD(array, x), RECORD(array, y), RECORD(array, w), RECORD(array, h))

// The six float fields of a lamp, always-lit lamp or coin lamp, elements `first` .. `first` + 5 holding
// shaderColour[3], [0], [1], [2], lightCentreX, lightCentreY in focus order from 9 (lamps: 11).
#define LAMP_FLOATS(rows, member, first, focus, array)                                                 \
    do {                                                                                               \
        rows.push_back(                                                                                \
            Decimal(CONTROL(member, first + 4), 55, 470, focus + 4, RECORD(array, lightCentreX)));     \
        rows.push_back(                                                                                \
            Decimal(CONTROL(member, first + 5), 200, 470, focus + 5, RECORD(array, lightCentreY)));    \
        rows.push_back(                                                                                \
            Decimal(CONTROL(member, first + 3), 55, 512, focus + 3, RECORD(array, shaderColour[2])));  \
        rows.push_back(                                                                                \
            Decimal(CONTROL(member, first + 0), 200, 512, focus + 0, RECORD(array, shaderColour[3]))); \
        rows.push_back(                                                                                \
            Decimal(CONTROL(member, first + 1), 55, 554, focus + 1, RECORD(array, shaderColour[0])));  \
        rows.push_back(                                                                                \
            Decimal(CONTROL(member, first + 2), 200, 554, focus + 2, RECORD(array, shaderColour[1]))); \
    } while (false)

// The rows every lit component's page begins with: shown, the onImage "-", "+" and field (elements 0 to 2 of
// `member`), and red, green and blue from element `colourFirst` on.
#define LIT_ROWS(rows, member, array, colourFirst)                                   \
    do {                                                                             \
        rows.push_back(ShownTick(RECORD(array, shown)));                             \
        OnImageRow(rows, CONTROL(member, 0), CONTROL(member, 1), CONTROL(member, 2), \
                   RECORD(array, onImage));                                          \
        COLOUR_ROW(rows, member, colourFirst, 428, 6, array);                        \
    } while (false)

// items is the number of selectable records on the page; pages that edit no record list use 0,
// which PageItem turns into item 0.
PanelPage Page(int tab, int kind, int items)
{
    PanelPage page;
    page.tab = tab;
    page.kind = kind;
    page.items = items;
    return page;
}

// lampFields: onImage field, "-", "+", switchNumber, isSwitchButton tick, keyCode, hasKey tick, red, green,
// blue, then the six floats.
PanelPage LampPage()
{
    // Colour uses elements 7 to 9 (focus 6 to 8). The floats use elements 10 to 15 with focus 11
    // to 16: for example, lightCentreX is element 14 with focus 15, and shaderColour[3] is element
    // 10 with focus 11.
    PanelPage page = Page(edit_tab::kLamps, 0, kLampCount);
    auto& rows = page.rows;
    LIT_ROWS(rows, lampFields, lamps, 7);
    LAMP_FLOATS(rows, lampFields, 10, 11, lamps);
    rows.push_back(Tick(CONTROL(lampFields, 4), 81, 596, RECORD(lamps, isSwitchButton)));
    // Switch number takes focus 9 and the key code focus 10, between the colour fields and the
    // floats in focus order.
    rows.push_back(Integer(CONTROL(lampFields, 3), 200, 596, 30, 9, RECORD(lamps, switchNumber)));
    rows.push_back(Tick(CONTROL(lampFields, 6), 81, 638, RECORD(lamps, hasKey)));
    rows.push_back(
        Field(CONTROL(lampFields, 5), 200, 638, 30, 10, FieldForm::KeyCode, RECORD(lamps, keyCode)));
    rows.push_back(Import(0));
    RECT_ROWS(rows, lamps, w, h);
    return page;
}

// alwaysLitFields: onImage field, "-", "+", red, green, blue, six floats, option field, "-", "+".
PanelPage AlwaysLitPage()
{
    // Colour from element 3 (focus 6 to 8), floats in elements 6 to 11 with focus 9 to 14, and the
    // option field in element 12 with focus 15, the page's last.
    PanelPage page = Page(edit_tab::kLamps, 1, kAlwaysLitLampCount);
    auto& rows = page.rows;
    LIT_ROWS(rows, alwaysLitFields, alwaysLitLamps, 3);
    LAMP_FLOATS(rows, alwaysLitFields, 6, 9, alwaysLitLamps);
    // The steppers stop at kLastOption, and the typed field below has its own Top ceiling.
    Steppers(rows, CONTROL(alwaysLitFields, 13), 81, CONTROL(alwaysLitFields, 14), 167, 596,
             RECORD(alwaysLitLamps, option), kLastOption);
    rows.push_back(Integer(CONTROL(alwaysLitFields, 12), 104, 596, 60, 15, RECORD(alwaysLitLamps, option))
                       .Top(kLastLampImage));
    RECT_ROWS(rows, alwaysLitLamps, w, h);
    return page;
}

// floTubeFields: onImage field, "-", "+", red, green, blue, then shaderColour[3], [0], [1], [2] and the end
// points end1X, end1Y, end2X, end2Y.
PanelPage FloTubePage()
{
    // The end points take elements 10 to 13 and focus 13 to 16, and the shader colours take
    // elements 6 to 9 and focus 9 to 12. They are laid out in pairs from y 470 to 596, with the
    // end points first on screen though later in focus.
    PanelPage page = Page(edit_tab::kLamps, 2, kFloTubeCount);
    auto& rows = page.rows;
    LIT_ROWS(rows, floTubeFields, floTubes, 3);
    rows.push_back(Decimal(CONTROL(floTubeFields, 10), 55, 470, 13, RECORD(floTubes, end1X)));
    rows.push_back(Decimal(CONTROL(floTubeFields, 11), 200, 470, 14, RECORD(floTubes, end1Y)));
    rows.push_back(Decimal(CONTROL(floTubeFields, 12), 55, 512, 15, RECORD(floTubes, end2X)));
    rows.push_back(Decimal(CONTROL(floTubeFields, 13), 200, 512, 16, RECORD(floTubes, end2Y)));
    rows.push_back(Decimal(CONTROL(floTubeFields, 9), 55, 554, 12, RECORD(floTubes, shaderColour[2])));
    rows.push_back(Decimal(CONTROL(floTubeFields, 6), 200, 554, 9, RECORD(floTubes, shaderColour[3])));
    rows.push_back(Decimal(CONTROL(floTubeFields, 7), 55, 596, 10, RECORD(floTubes, shaderColour[0])));
    rows.push_back(Decimal(CONTROL(floTubeFields, 8), 200, 596, 11, RECORD(floTubes, shaderColour[1])));
    RECT_ROWS(rows, floTubes, w, h);
    return page;
}

// prismFields: lampA, lampB, prismFlag tick.
PanelPage PrismPage()
{
    PanelPage page = Page(edit_tab::kLamps, 3, kPrismCount);
    auto& rows = page.rows;
    rows.push_back(ShownTick(RECORD(prisms, shown)));
    // Both lamp numbers are capped at kLastLamp so they stay valid lamp indexes.
    rows.push_back(Integer(CONTROL(prismFields, 0), 81, 386, 30, 5, RECORD(prisms, lampA)).Top(kLastLamp));
    rows.push_back(Integer(CONTROL(prismFields, 1), 200, 386, 30, 6, RECORD(prisms, lampB)).Top(kLastLamp));
    rows.push_back(Tick(CONTROL(prismFields, 2), 81, 428, RECORD(prisms, prismFlag)));
    rows.push_back(Import(3));
    RECT_ROWS(rows, prisms, w, h);
    return page;
}

// coinLampFields: onImage field, "-", "+", red, green, blue, six floats, hasKey tick, keyCode.
PanelPage CoinLampPage()
{
    PanelPage page = Page(edit_tab::kLamps, 4, kCoinLampCount);
    auto& rows = page.rows;
    LIT_ROWS(rows, coinLampFields, coinLamps, 3);
    LAMP_FLOATS(rows, coinLampFields, 6, 9, coinLamps);
    rows.push_back(Tick(CONTROL(coinLampFields, 12), 81, 596, RECORD(coinLamps, hasKey)));
    // Unlike the lamp page's KeyCode field, this one uses the KeyCodeAndText form, at focus 15.
    rows.push_back(Field(CONTROL(coinLampFields, 13), 200, 596, 30, 15, FieldForm::KeyCodeAndText,
                         RECORD(coinLamps, keyCode)));
    RECT_ROWS(rows, coinLamps, w, h);
    return page;
}

// digitFields: red, green, blue, glassLevel, backLevel, glassTop, glassRight, glassBottom, glassLeft.
PanelPage DigitPage()
{
    // Colour in elements 0 to 2 at y 386 (focus 5 to 7), levels at y 428, and the four glass edges
    // across y 470 at x 81, 141, 201 and 261 (focus 10 to 13).
    PanelPage page = Page(edit_tab::kLeds, 0, kSegmentDigitCount);
    auto& rows = page.rows;
    rows.push_back(ShownTick(RECORD(segmentDigits, shown)));
    COLOUR_ROW(rows, digitFields, 0, 386, 5, segmentDigits);
    rows.push_back(Integer(CONTROL(digitFields, 3), 81, 428, 30, 8, RECORD(segmentDigits, glassLevel)));
    rows.push_back(Integer(CONTROL(digitFields, 4), 200, 428, 30, 9, RECORD(segmentDigits, backLevel)));
    rows.push_back(Integer(CONTROL(digitFields, 5), 81, 470, 30, 10, RECORD(segmentDigits, glassTop)));
    rows.push_back(Integer(CONTROL(digitFields, 6), 141, 470, 30, 11, RECORD(segmentDigits, glassRight)));
    rows.push_back(Integer(CONTROL(digitFields, 7), 201, 470, 30, 12, RECORD(segmentDigits, glassBottom)));
    rows.push_back(Integer(CONTROL(digitFields, 8), 261, 470, 30, 13, RECORD(segmentDigits, glassLeft)));
    rows.push_back(Import(1));
    RECT_ROWS(rows, segmentDigits, w, h);
    return page;
}

// segmentLampFields: onImage field, "-", "+", red, green, blue.
PanelPage SegmentLampPage()
{
    // Segment lamps have only the shared lit rows and the rectangle: no floats, no key and no
    // import.
    PanelPage page = Page(edit_tab::kLeds, 1, kSegmentLampCount);
    auto& rows = page.rows;
    LIT_ROWS(rows, segmentLampFields, segmentLamps, 3);
    RECT_ROWS(rows, segmentLamps, w, h);
    return page;
}

// reelsFields: symbols, horizontal tick, steps, lampKind box, "-", "+", the three lamp numbers, optoInvert
// and reversed ticks, offset, optoEnd, optoStart.
PanelPage ReelPage()
{
    // Built as kind 0 only; PageOf sends all four reel kinds here.
    PanelPage page = Page(edit_tab::kReels, 0, kReelCount);
    auto& rows = page.rows;
    rows.push_back(ShownTick(RECORD(reels, shown)));
    rows.push_back(Integer(CONTROL(reelsFields, 0), 81, 386, 30, 5, RECORD(reels, symbols)));
    // SendSteps reads steps back from the record instead of the passed value, and sends its low 8
    // bits.
    rows.push_back(Integer(CONTROL(reelsFields, 2), 201, 386, 30, 6, RECORD(reels, steps)).After(SendSteps));
    rows.push_back(
        Label(CONTROL(reelsFields, 3), 162, 428, 60, RECORD(reels, lampKind), kReelLampKinds).TextAt(3, 4));
    // lampKind is shown as a label from kReelLampKinds and changed only by the steppers at x 141
    // and 223, up to kLastLampKind.
    Steppers(rows, CONTROL(reelsFields, 4), 141, CONTROL(reelsFields, 5), 223, 428, RECORD(reels, lampKind),
             kLastLampKind);
    rows.push_back(
        Integer(CONTROL(reelsFields, 6), 81, 470, 42, 7, RECORD(reels, lampNumbers[0])).Top(kLastLamp));
    rows.push_back(
        Integer(CONTROL(reelsFields, 7), 141, 470, 42, 8, RECORD(reels, lampNumbers[1])).Top(kLastLamp));
    rows.push_back(
        Integer(CONTROL(reelsFields, 8), 201, 470, 42, 9, RECORD(reels, lampNumbers[2])).Top(kLastLamp));
    // The opto start and end fields are held by the ReelOpto rule instead of a fixed ceiling, and
    // each change is passed to the core.
    rows.push_back(Integer(CONTROL(reelsFields, 13), 81, 512, 30, 12, RECORD(reels, optoStart))
                       .Limited(Limit::ReelOpto)
                       .After(SendOptoStart));
    rows.push_back(Integer(CONTROL(reelsFields, 12), 171, 512, 30, 11, RECORD(reels, optoEnd))
                       .Limited(Limit::ReelOpto)
                       .After(SendOptoEnd));
    rows.push_back(Tick(CONTROL(reelsFields, 9), 267, 512, RECORD(reels, optoInvert)).After(SendOptoInvert));
    rows.push_back(Tick(CONTROL(reelsFields, 1), 81, 554, RECORD(reels, horizontal)));
    rows.push_back(Tick(CONTROL(reelsFields, 10), 171, 554, RECORD(reels, reversed)));
    rows.push_back(Integer(CONTROL(reelsFields, 11), 267, 554, 30, 10, RECORD(reels, offset))
                       .Limited(Limit::ReelOffset)
                       .TextAt(4, 6));
    // Sits where the other pages' import button is, at (11, 698).
    rows.push_back(Button(RowRole::ReelEdit, CONTROL(reelEditButton, 0), 11, 698));
    RECT_ROWS(rows, reels, w, h);
    return page;
}

// Dot-matrix and alphanumeric displays: reversed tick, red, green, blue, glassLevel, backLevel,
// glassExtendX, glassExtendY.
#define DISPLAY_PAGE(rows, member, array)                                                           \
    do {                                                                                            \
        rows.push_back(ShownTick(RECORD(array, shown)));                                            \
        rows.push_back(Tick(CONTROL(member, 0), 81, 386, RECORD(array, reversed)));                 \
        COLOUR_ROW(rows, member, 1, 428, 5, array);                                                 \
        rows.push_back(Integer(CONTROL(member, 4), 81, 470, 30, 8, RECORD(array, glassLevel)));     \
        rows.push_back(Integer(CONTROL(member, 5), 200, 470, 30, 9, RECORD(array, backLevel)));     \
        rows.push_back(Integer(CONTROL(member, 6), 81, 512, 30, 10, RECORD(array, glassExtendX)));  \
        rows.push_back(Integer(CONTROL(member, 7), 200, 512, 30, 11, RECORD(array, glassExtendY))); \
    } while (false)

PanelPage DotDisplayPage()
{
    // The Displays tab has pages only for kinds 2 and 3, so PageOf returns null for kinds 0 and 1.
    PanelPage page = Page(edit_tab::kDisplays, 2, kDotAlphaCount);
    DISPLAY_PAGE(page.rows, dotDisplayFields, dotAlphas);
    RECT_ROWS(page.rows, dotAlphas, dotWidth, dotHeight);
    return page;
}

PanelPage AlphaDisplayPage()
{
    PanelPage page = Page(edit_tab::kDisplays, 3, kAlphaDisplayCount);
    DISPLAY_PAGE(page.rows, alphaDisplayFields, alphaDisplays);
    // Import page 2, the alphanumeric display pictures.
    page.rows.push_back(Import(2));
    RECT_ROWS(page.rows, alphaDisplays, charWidth, charHeight);
    return page;
}

// The tube and hopper pages share their middle rows: counters and levels (fields 1 to 4), then the low and
// high enable and invert ticks, switches and levels (fields 5 to 8). `first` is the counters' element.
#define DEVICE_ROWS(rows, first, DEVICE, CountIn, CountOut)                                           \
    do {                                                                                              \
        rows.push_back(Integer(CONTROL(coinsFields, first), 81, 344, 60, 1, DEVICE(CountIn)));        \
        rows.push_back(Integer(CONTROL(coinsFields, first + 1), 210, 344, 60, 2, DEVICE(CountOut)));  \
        rows.push_back(Integer(CONTROL(coinsFields, first + 2), 81, 386, 42, 3, DEVICE(Level)));      \
        rows.push_back(Integer(CONTROL(coinsFields, first + 3), 210, 386, 42, 4, DEVICE(FullLevel))); \
        rows.push_back(Tick(CONTROL(coinsFields, first + 5), 81, 428, DEVICE(LoEnable)));             \
        rows.push_back(Tick(CONTROL(coinsFields, first + 6), 210, 428, DEVICE(LoInvert)));            \
        rows.push_back(Integer(CONTROL(coinsFields, first + 7), 81, 455, 32, 5, DEVICE(LoSwitch)));   \
        rows.push_back(Integer(CONTROL(coinsFields, first + 8), 210, 455, 42, 6, DEVICE(LoLevel)));   \
        rows.push_back(Tick(CONTROL(coinsFields, first + 9), 81, 497, DEVICE(HiEnable)));             \
        rows.push_back(Tick(CONTROL(coinsFields, first + 10), 210, 497, DEVICE(HiInvert)));           \
        rows.push_back(Integer(CONTROL(coinsFields, first + 11), 81, 524, 30, 7, DEVICE(HiSwitch)));  \
        rows.push_back(Integer(CONTROL(coinsFields, first + 12), 210, 524, 42, 8, DEVICE(HiLevel)));  \
    } while (false)

// coinsFields 0-18, the payout tube t: coin box, "+", "-", counter in, counter out, level, full level, (one
// box not drawn), low enable and invert ticks, low switch and level, high enable and invert ticks, high
// switch and level, port box, "+", "-".
PanelPage PayoutTubePage()
{
    // Eight tubes, given as a literal. The shown tick here is the core's tube Enable, not a record
    // field, and every value on the page goes through the core's getters and setters.
    PanelPage page = Page(edit_tab::kCoins, 0, 8);
    auto& rows = page.rows;
    rows.push_back(ShownTick(TUBE(Enable)));
    rows.push_back(Label(CONTROL(coinsFields, 0), 104, 302, 42, TUBE(Coin), kCoinNames).TextAt(6, 4));
    Steppers(rows, CONTROL(coinsFields, 2), 81, CONTROL(coinsFields, 1), 149, 302, TUBE(Coin), kLastCoinCode);
    // The port is shown as a bit label from kBitLabels and stepped from 0 to kLastPortBit.
    rows.push_back(Label(CONTROL(coinsFields, 16), 234, 302, 42, TUBE(PortIndex), kBitLabels).TextAt(12, 4));
    Steppers(rows, CONTROL(coinsFields, 18), 210, CONTROL(coinsFields, 17), 279, 302, TUBE(PortIndex),
             kLastPortBit);
    // With first = 3, the counters and levels are elements 3 to 6 and the low and high rows are 8
    // to 15; element 7 is not used.
    DEVICE_ROWS(rows, 3, TUBE, CounterIn, CounterOut);
    return page;
}

// coinsFields 19-43, the hopper h: as the tube's to the high level (19-34), then the opto enable box, "+",
// "-", the opto return box, "+", "-", the motor enable box, "+", "-".
PanelPage HopperPage()
{
    // Two hoppers, using the same core-backed values as the tube page but through the hopper
    // settings.
    PanelPage page = Page(edit_tab::kCoins, 1, 2);
    auto& rows = page.rows;
    rows.push_back(ShownTick(HOPPER(Enable)));
    rows.push_back(Label(CONTROL(coinsFields, 19), 104, 302, 42, HOPPER(Coin), kCoinNames).TextAt(6, 4));
    Steppers(rows, CONTROL(coinsFields, 21), 81, CONTROL(coinsFields, 20), 149, 302, HOPPER(Coin),
             kLastCoinCode);
    // With first = 22, the shared rows use elements 22 to 25 and 27 to 34.
    DEVICE_ROWS(rows, 22, HOPPER, CoinsIn, CoinsOut);
    // These three are focusable labels: focus 10, 11 and 9 reach them from the keyboard, but only
    // their steppers change them.
    rows.push_back(FocusedLabel(CONTROL(coinsFields, 35), 104, 566, 10, HOPPER(OptoEnable), kBitLabels));
    Steppers(rows, CONTROL(coinsFields, 37), 81, CONTROL(coinsFields, 36), 149, 566, HOPPER(OptoEnable),
             kLastPortBit);
    rows.push_back(FocusedLabel(CONTROL(coinsFields, 38), 234, 566, 11, HOPPER(OptoReturn), kBitLabels));
    Steppers(rows, CONTROL(coinsFields, 40), 210, CONTROL(coinsFields, 39), 279, 566, HOPPER(OptoReturn),
             kLastPortBit);
    rows.push_back(FocusedLabel(CONTROL(coinsFields, 41), 104, 608, 9, HOPPER(MotorEnable), kBitLabels));
    Steppers(rows, CONTROL(coinsFields, 43), 81, CONTROL(coinsFields, 42), 149, 608, HOPPER(MotorEnable),
             kLastPortBit);
    return page;
}

// coinsFields 44-52: mechType box, "+", "-", commStyle box, "+", "-", commInvert tick, cycles, edcEnable
// tick; 53-104: per coin slot k the coinEnable ticks, coinValue boxes, their "+" and "-", the lockoutValue
// "+" and "-", boxes, the lockoutInvert ticks (six of each kind in a run), then two lampEnable ticks and two
// lampGroup fields.
PanelPage CoinMechPage()
{
    // Here the shown tick edits the record's optionFlag. mechType changes reach no core call,
    // while commStyle, commInvert and cycles do.
    PanelPage page = Page(edit_tab::kCoins, 3, kCoinMechCount);
    auto& rows = page.rows;
    rows.push_back(ShownTick(RECORD(coinMechs, optionFlag)));
    Steppers(rows, CONTROL(coinsFields, 46), 81, CONTROL(coinsFields, 45), 167, 302,
             RECORD(coinMechs, mechType), kLastMechType);
    rows.push_back(Label(CONTROL(coinsFields, 44), 104, 302, 60, RECORD(coinMechs, mechType), kMechTypes));
    Steppers(rows, CONTROL(coinsFields, 49), 81, CONTROL(coinsFields, 48), 167, 358,
             RECORD(coinMechs, commStyle), kLastCommStyle, SendCommStyle);
    rows.push_back(Label(CONTROL(coinsFields, 47), 104, 358, 60, RECORD(coinMechs, commStyle), kCommStyles));
    rows.push_back(
        Tick(CONTROL(coinsFields, 50), 267, 358, RECORD(coinMechs, commInvert)).After(SendCommInvert));
    rows.push_back(
        Integer(CONTROL(coinsFields, 51), 81, 400, 104, 1, RECORD(coinMechs, cycles)).After(SendCycles));
    rows.push_back(Tick(CONTROL(coinsFields, 52), 267, 400, RECORD(coinMechs, edcEnable)));
    for (int k = 0; k < kCoinSlots; ++k) {
        // Rows 30 pixels apart from y 464. For slot k = 2, at y 524, the enable tick is element
        // 55, the coin label 61, its "+" 67 and "-" 73, the lockout label 91, its "+" 79 and "-"
        // 85, and lockoutInvert 97.
        const int y = 464 + 30 * k;
        rows.push_back(Tick(CONTROL(coinsFields, 53 + k), 41, y, RECORD_SLOT(coinMechs, coinEnable))
                           .Slot(k)
                           .After(SendCoinEnable));
        rows.push_back(Tick(CONTROL(coinsFields, 95 + k), 267, y, RECORD_SLOT(coinMechs, lockoutInvert))
                           .Slot(k)
                           .After(SendLockoutInvert));
        rows.push_back(
            Label(CONTROL(coinsFields, 59 + k), 98, y, 42, RECORD_SLOT(coinMechs, coinValue), kCoinNames)
                .Slot(k));
        // Steppers cannot take a slot, so the index of the first coin-value stepper row is kept
        // here to set a slot on it and the rows after it.
        const size_t coinRows = rows.size();
        Steppers(rows, CONTROL(coinsFields, 71 + k), 76, CONTROL(coinsFields, 65 + k), 142, y,
                 RECORD_SLOT(coinMechs, coinValue), kLastCoinCode, SendCoinValue);
        rows.push_back(
            Label(CONTROL(coinsFields, 89 + k), 186, y, 42, RECORD_SLOT(coinMechs, lockoutValue), kBitLabels)
                .Slot(k));
        Steppers(rows, CONTROL(coinsFields, 83 + k), 164, CONTROL(coinsFields, 77 + k), 230, y,
                 RECORD_SLOT(coinMechs, lockoutValue), kLastLockoutValue, SendLockoutValue);
        // Gives slot k to the four stepper rows and the lockout label; without this the steppers
        // would address the default slot instead of slot k.
        for (size_t r = coinRows; r < rows.size(); ++r) rows[r].slot = int8_t(k);
    }
    // Two lamp enable ticks and group fields at y 657 and 687; the group fields take focus 2 and
    // 3.
    for (int j = 0; j < 2; ++j) {
        const int y = 657 + 30 * j;
        rows.push_back(
            Tick(CONTROL(coinsFields, 101 + j), 121, y, RECORD_SLOT(coinMechs, lampEnable)).Slot(j));
        rows.push_back(
            Integer(CONTROL(coinsFields, 103 + j), 201, y, 42, 2 + j, RECORD_SLOT(coinMechs, lampGroup))
                .Slot(j));
    }
    return page;
}

// coinsFields 105-108: litByLamp tick, lampNumber, enabled tick, counter.
PanelPage MeterPage()
{
    PanelPage page = Page(edit_tab::kCoins, 4, kMeterCount);
    auto& rows = page.rows;
    rows.push_back(ShownTick(RECORD(meters, shown)));
    rows.push_back(Tick(CONTROL(coinsFields, 107), 201, 260, RECORD(meters, enabled)));
    rows.push_back(Tick(CONTROL(coinsFields, 105), 81, 386, RECORD(meters, litByLamp)));
    rows.push_back(Integer(CONTROL(coinsFields, 106), 201, 386, 42, 5, RECORD(meters, lampNumber)));
    // Changing the counter also sets the core's meter counter for that meter.
    rows.push_back(
        Integer(CONTROL(coinsFields, 108), 81, 428, 60, 6, RECORD(meters, counter)).After(SendMeterCounter));
    RECT_ROWS(rows, meters, w, h);
    return page;
}

PanelPage DetailsPage()
{
    PanelPage page = Page(edit_tab::kDetails, 0, 0);
    // The Details tab edits the layout's view rectangle through the same four rows, drawn higher,
    // with focus 0 to 3 and no item to select.
    ValueRows(page.rows, 0, true, LAYOUT(viewRect.x), LAYOUT(viewRect.y), LAYOUT(viewRect.w),
              LAYOUT(viewRect.h));
    return page;
}

// DIP switch toggles with their name fields; the switch 60 tick; then percentage, stake and prize, each a
// "+" (setupControls 1, 4, 7), a "-" (2, 5, 8) and a box (3, 6, 9).
PanelPage SetupPage()
{
    PanelPage page = Page(edit_tab::kSetup, 0, 0);
    auto& rows = page.rows;
    for (int i = 0; i < kDipCount; ++i) {
        // DIP i sits at y 180 + 26 i. Its name field takes focus i, and the LAYOUT lambdas read
        // dipStates and dipNames at k, the row's slot, which is i.
        const int y = 180 + 26 * i;
        rows.push_back(Row(RowRole::Tick, CONTROL(dipToggles, i), 21, y, 48)
                           .Value(LAYOUT(dipStates[k]))
                           .Slot(i)
                           .After(SendDip));
        rows.push_back(
            Field(CONTROL(dipNameBoxes, i), 81, y, 208, i, FieldForm::Text, LAYOUT(dipNames[size_t(k)]))
                .Slot(i)
                .TextAt(5, 4));
    }
    // Placed at y 662, below the DIP rows.
    rows.push_back(Tick(CONTROL(setupControls, 0), 21, 662, LAYOUT(switch60On)).After(SendSwitch60));
    struct Setting {
        ValueOf value;
        uint32_t top;
        AfterChange send;
        LabelList labels;
    };
    // Percentage and prize share the kLastPercent ceiling but use different label lists and
    // different core sends.
    const Setting settings[] = {{LAYOUT(percentIndex), kLastPercent, SendPercent, kPercentLabels},
                                {LAYOUT(stakeIndex), kLastStake, SendStake, kStakeLabels},
                                {LAYOUT(prizeIndex), kLastPercent, SendPrize, kPrizeLabels}};
    for (int s = 0; s < 3; ++s) {
        const int x = 21 + 100 * s;
        // Column s starts at x = 21 + 100 s. For stake (s = 1), the "-" is element 5 at x 121, the
        // label is element 6 at 145 and the "+" is element 4 at 191, all at y 704.
        Steppers(rows, CONTROL(setupControls, 2 + 3 * s), x, CONTROL(setupControls, 1 + 3 * s), x + 70, 704,
                 settings[s].value, settings[s].top, settings[s].send);
        rows.push_back(
            Label(CONTROL(setupControls, 3 + 3 * s), x + 24, 704, 42, settings[s].value, settings[s].labels));
    }
    return page;
}

PanelPage ToolsPage()
{
    PanelPage page = Page(edit_tab::kTools, 0, 0);
    // The align-all tick edits editor state, not the layout, so it reaches no record and no core
    // call.
    page.rows.push_back(Tick(CONTROL(alignAllTick, 0), 200, 306, [](PanelContext& c, int, int) {
        return ValueRef(c.editor.alignAllComponents);
    }));
    page.rows.push_back(Button(RowRole::Align, CONTROL(alignButton, 0), 20, 306));
    return page;
}

// Switch n = 8 r + c at column c, row r; drawn a column at a time.
PanelPage SwitchesPage()
{
    PanelPage page = Page(edit_tab::kSwitches, 0, 0);
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 10; ++r) {
            // Rows are pushed a column at a time. For c = 3 and r = 2, n is 19 and the tick is at
            // (139, 240); n runs from 0 to 79.
            const int n = 8 * r + c;
            page.rows.push_back(Tick(CONTROL(switchToggleButtons, n), 25 + 38 * c, 180 + 30 * r,
                                     [](PanelContext& context, int, int k) {
                                         return ValueRef(context.editor.switchToggles[size_t(k)]);
                                     })
                                    .Slot(n)
                                    .After(SendSwitchToggle));
        }
    }
    return page;
}

std::vector<PanelPage> BuildPages()
{
    // Pages are listed by tab and then kind. PageOf returns the first match, so each tab and kind
    // pair appears once.
    std::vector<PanelPage> pages = {LampPage(),       AlwaysLitPage(),    FloTubePage(),     PrismPage(),
                                    CoinLampPage(),   DigitPage(),        SegmentLampPage(), ReelPage(),
                                    DotDisplayPage(), AlphaDisplayPage(), PayoutTubePage(),  HopperPage(),
                                    CoinMechPage(),   MeterPage(),        DetailsPage(),     SetupPage(),
                                    ToolsPage(),      SwitchesPage()};
    for (PanelPage& page : pages) {
        // lastFocus is raised to the highest focus any row on the page carries, including rows
        // that take no focus.
        for (const PanelRow& row : page.rows) page.lastFocus = std::max<int>(page.lastFocus, row.focus);
    }
    return pages;
}

const std::vector<PanelPage>& Pages()
{
    // Built once on first use, with thread-safe static initialisation, and kept for the program's
    // life, so the pointers and spans handed out stay valid.
    static const std::vector<PanelPage> pages = BuildPages();
    return pages;
}

}  // namespace

const PanelRow* PanelPage::Field(int focus) const
{
    // Returns the first Field-role row with that focus. FocusedLabel rows count, while labels and
    // ticks never match.
    for (const PanelRow& row : rows)
        if (row.role == RowRole::Field && row.focus == focus) return &row;
    return nullptr;
}

const PanelPage* PageOf(int tab, int kind)
{
    // Any reel kind from 0 to 3 maps to the single reel page; other kinds on the Reels tab give
    // null.
    if (tab == edit_tab::kReels) {
        if (kind < 0 || kind > 3) return nullptr;
        kind = 0;
    }
    for (const PanelPage& page : Pages())
        if (page.tab == tab && page.kind == kind) return &page;
    return nullptr;
}

std::span<const PanelPage> PanelPages()
{
    return Pages();
}

const ItemRow& PanelItemRow()
{
    // One item-number row shared by every page instead of stored in each. It edits the selected
    // index through SelectedIndexOf, and its next and previous buttons sit either side at x 137
    // and 81.
    static const ItemRow row = {
        Integer(CONTROL(commonFields, common_field::kItem), 104, 260, 30, kItemFocus,
                [](PanelContext& c, int, int) { return ValueRef(SelectedIndexOf(c.editor)); }),
        Button(RowRole::Increase, CONTROL(commonFields, common_field::kNextItem), 137, 260, 20),
        Button(RowRole::Decrease, CONTROL(commonFields, common_field::kPreviousItem), 81, 260, 20),
    };
    return row;
}

int PageItem(const PanelPage& page, const EditorState& editor)
{
    // Pages without records always use item 0. Otherwise the selected index is clamped into range,
    // so 9 on an eight-item page gives 7 and -1 gives 0.
    if (page.items == 0) return 0;
    return std::clamp<int32_t>(SelectedIndexOf(editor), 0, page.items - 1);
}

std::optional<std::string> ShownText(const PanelRow& row, PanelContext& context, int item)
{
    // Decimal fields draw their own text, and rows with no value draw nothing here.
    if (row.shows == Shows::OwnText || row.value == nullptr) return std::nullopt;
    const ValueRef value = row.value(context, item, row.slot);
    if (const std::string* text = value.Text()) return *text;
    const int64_t number = value.Integer();
    if (row.shows == Shows::Value) return std::to_string(number);
    // Label rows show labels[value]. A value outside the list, such as 9 with eight labels, gives
    // nothing.
    if (number < 0 || number >= static_cast<int64_t>(row.labels.size())) return std::nullopt;
    return row.labels[size_t(number)];
}

uint8_t TickFrame(const PanelRow& row, PanelContext& context, int item)
{
    // Frame 1 when the row's value is nonzero, and frame 0 when it is zero or the row has no
    // value.
    return row.value != nullptr && row.value(context, item, row.slot).Integer() != 0 ? 1 : 0;
}
