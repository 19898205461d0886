// Edit-mode typing: the focus order of every page, what each field stores and its limits, item numbers,
// key codes, Backspace and the core calls that follow a typed value.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "tests/editor_panel/panel_fixture.h"

namespace {

using Calls = std::vector<std::string>;
constexpr int kItem = 3;  // the record the table's fields edit

// Fields are reached the way a user reaches them: focus on field 0, then TAB.
class EditTypingTest : public PanelTest {
protected:
    // Focuses field `focus` of the page by TAB from the first field, checking the highlight on the way, and
    // empties it.
    ControlState& TabTo(int focus)
    {
        FocusField(*editor, 0);
        for (int i = 0; i < focus; ++i) typing.FocusNextField();
        EXPECT_EQ(FocusedFieldOf(*editor), focus);
        const PanelPage& page = *CurrentPage(*editor);
        // On a page that has items, field 0 is the item-number row's field, not the page's own
        // first field.
        ControlState& control = focus == 0 && page.items > 0 ? PanelItemRow().field.control.In(controls)
                                                             : page.Field(focus)->control.In(controls);
        EXPECT_EQ(control.hit.state, mouse_state::kSelected);
        // Typing appends, so the text is emptied to make the typed string the whole value.
        control.text.Clear();
        return control;
    }
};

// Each page's fields in focus order, typed into from empty: the record field that changes and its value.
TEST_F(EditTypingTest, EveryFieldStoresItsValueInItsFormAndLimit)
{
    // The record edited is item 3, or the page's last where it has fewer.
    using Read = std::function<double(const LayoutRecords&, int item)>;
// Each Read turns one record field into a double, so fields of different types and records fit in
// one table. AT indexes an array by the edited item, while WIDE reads a field of the records as a
// whole.
#define AT(array, field) [](const LayoutRecords& r, int i) { return double(r.array[size_t(i)].field); }
#define WIDE(field)      [](const LayoutRecords& r, int) { return double(r.field); }
    // Narrow fields keep their low bits: 300 stores 44 (300 - 256), 256 stores 0, and 70000 stores
    // 4464 in 16 bits. Fields such as onImage or lamp numbers are instead held at 7 or 511. Cases
    // share records in order, so the 70000 typed into reel 3's steps leaves 4464 steps. Offset
    // 5000 is then held to 4463, and opto end keeps 4463's low 8 bits, 111.
    const struct {
        int tab, kind, focus;
        const char* typed;
        Read read;
        double expected;
    } cases[] = {
        {0, 0, 1, "123", AT(lamps, x), 123},
        {0, 0, 4, "9", AT(lamps, h), 9},
        {0, 0, 5, "9", AT(lamps, onImage), 7},
        {0, 0, 6, "300", AT(lamps, red), 44},
        {0, 0, 7, "5", AT(lamps, green), 5},
        {0, 0, 8, "6", AT(lamps, blue), 6},
        {0, 0, 9, "12", AT(lamps, switchNumber), 12},
        {0, 0, 11, "1.5", AT(lamps, shaderColour[3]), 1.5},
        {0, 0, 12, "-2.25", AT(lamps, shaderColour[0]), -2.25},
        {0, 0, 13, ".5", AT(lamps, shaderColour[1]), 0.5},
        {0, 0, 14, "3", AT(lamps, shaderColour[2]), 3},
        {0, 0, 15, "0.25", AT(lamps, lightCentreX), 0.25},
        {0, 0, 16, "0.75", AT(lamps, lightCentreY), 0.75},
        {0, 1, 5, "8", AT(alwaysLitLamps, onImage), 7},
        {0, 1, 8, "7", AT(alwaysLitLamps, blue), 7},
        {0, 1, 9, "1", AT(alwaysLitLamps, shaderColour[3]), 1},
        {0, 1, 12, "2", AT(alwaysLitLamps, shaderColour[2]), 2},
        {0, 1, 13, "0.5", AT(alwaysLitLamps, lightCentreX), 0.5},
        {0, 1, 14, "0.5", AT(alwaysLitLamps, lightCentreY), 0.5},
        {0, 1, 15, "9", AT(alwaysLitLamps, option), 7},
        {0, 2, 9, "4", AT(floTubes, shaderColour[3]), 4},
        {0, 2, 12, "5", AT(floTubes, shaderColour[2]), 5},
        {0, 2, 13, "0.1", AT(floTubes, end1X), 0.1},
        {0, 2, 14, "0.2", AT(floTubes, end1Y), 0.2},
        {0, 2, 15, "0.3", AT(floTubes, end2X), 0.3},
        {0, 2, 16, "0.4", AT(floTubes, end2Y), 0.4},
        {0, 3, 2, "40", AT(prisms, y), 40},
        {0, 3, 5, "600", AT(prisms, lampA), 511},
        {0, 3, 6, "42", AT(prisms, lampB), 42},
        {0, 4, 5, "3", AT(coinLamps, onImage), 3},
        {0, 4, 9, "6", AT(coinLamps, shaderColour[3]), 6},
        {0, 4, 14, "0.125", AT(coinLamps, lightCentreY), 0.125},
        {1, 0, 5, "256", AT(segmentDigits, red), 0},
        {1, 0, 8, "17", AT(segmentDigits, glassLevel), 17},
        {1, 0, 9, "18", AT(segmentDigits, backLevel), 18},
        {1, 0, 10, "70000", AT(segmentDigits, glassTop), 70000},
        {1, 0, 13, "19", AT(segmentDigits, glassLeft), 19},
        {1, 1, 5, "12", AT(segmentLamps, onImage), 7},
        {1, 1, 8, "9", AT(segmentLamps, blue), 9},
        {2, 1, 5, "12", AT(reels, symbols), 12},
        {2, 1, 6, "70000", AT(reels, steps), 70000 % 65536},
        {2, 1, 7, "999", AT(reels, lampNumbers[0]), 511},
        {2, 1, 9, "20", AT(reels, lampNumbers[2]), 20},
        {2, 1, 10, "5000", AT(reels, offset), 4463},  // steps - 1
        {2, 1, 11, "5000", AT(reels, optoEnd), 4463 % 256},
        {2, 1, 12, "20", AT(reels, optoStart), 20},
        {3, 2, 3, "7", AT(dotAlphas, dotWidth), 7},
        {3, 2, 5, "8", AT(dotAlphas, red), 8},
        {3, 2, 10, "90000", AT(dotAlphas, glassExtendX), 90000},
        {3, 3, 4, "6", AT(alphaDisplays, charHeight), 6},
        {3, 3, 11, "5", AT(alphaDisplays, glassExtendY), 5},
        {4, 3, 1, "123456", AT(coinMechs, cycles), 123456},
        {4, 3, 2, "70000", AT(coinMechs, lampGroup[0]), 70000 % 65536},
        {4, 3, 3, "9", AT(coinMechs, lampGroup[1]), 9},
        {4, 4, 1, "11", AT(meters, x), 11},
        {4, 4, 5, "300", AT(meters, lampNumber), 44},
        {4, 4, 6, "99", AT(meters, counter), 99},
        {5, 0, 0, "100", WIDE(viewRect.x), 100},
        {5, 0, 3, "50", WIDE(viewRect.h), 50},
    };
#undef AT
#undef WIDE
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " kind " << c.kind << " field " << c.focus);
        Select(c.tab, c.kind, kItem);
        TabTo(c.focus);
        Type(c.typed);
        const int item = PageItem(*CurrentPage(*editor), *editor);
        // The item edited is 3, or the last record on a page with fewer. max keeps it at 0 for a
        // page with no items.
        EXPECT_EQ(item, std::max(0, std::min(kItem, CurrentPage(*editor)->items - 1)));
        // Compared as floats so that typed decimals such as 0.1 match the float fields that store
        // them.
        EXPECT_FLOAT_EQ(float(c.read(game->records, item)), float(c.expected));
    }

    // A text field keeps the typed characters themselves, and Backspace drops the last one.
    Select(6, 0);
    TabTo(2);
    Type("ab");
    typing.Backspace();
    Type("c");
    EXPECT_EQ(game->records.dipNames[2], "ac") << "a DIP name is its field's text";
}

// Seventeen TABs on the coin lamp page, whose fields run 0 to 15, go round once and one field
// further: step 16 focuses 0 and step 17 focuses 1. After every step, exactly one control across
// all pages and the item row is highlighted.
TEST_F(EditTypingTest, TabWalksThePageAndWrapsWithOneFieldHighlighted)
{
    const PanelPage& page = *PageOf(0, 4);
    Select(0, 4);
    // A focus left on the LEDs tab, checked at the end to show that TAB changes only the current
    // tab's slot.
    editor->focusedField[1][0] = 6;
    FocusField(*editor, 0);
    for (int step = 1; step <= 17; ++step) {
        typing.FocusNextField();
        EXPECT_EQ(editor->focusedField[0][4], step % 16) << "the coin lamp page has fields 0 to 15";
        std::set<const ControlState*> highlighted;
        for (const PanelPage& any : PanelPages()) {
            for (const PanelRow& row : any.rows)
                if (row.control.In(controls).hit.state == mouse_state::kSelected)
                    highlighted.insert(&row.control.In(controls));
        }
        if (PanelItemRow().field.control.In(controls).hit.state == mouse_state::kSelected)
            highlighted.insert(&PanelItemRow().field.control.In(controls));
        EXPECT_EQ(highlighted.size(), 1u) << "step " << step;
    }
    EXPECT_EQ(page.lastFocus, 15);
    EXPECT_EQ(editor->focusedField[1][0], 6) << "the LEDs tab keeps its own focus";

    // The Reels tab keeps one focus for its kinds; the tabs without fields only count.
    Select(2, 3);
    typing.FocusNextField();
    EXPECT_EQ(editor->focusedField[2][0], 1);
    Select(7, 0);
    typing.FocusNextField();
    // The align tab has no fields, so a typed digit must not reach its align-all tick.
    Type("5");
    EXPECT_EQ(editor->alignAllComponents, 0);
}

// Typed item numbers select a record of the page: held to the page's last record on every tab.
TEST_F(EditTypingTest, ItemNumbersAreHeldToThePagesRecords)
{
    // Each case types from empty into the item field. A number past the page's last record selects
    // that record: 600 lamps give 511, 20 prisms give 15 and 45 digits give 39. The overflowing
    // case's negative value is held up to 0.
    const struct {
        int tab, kind;
        const char* typed;
        int selected;
    } cases[] = {
        {0, 0, "600", 511},      {0, 2, "7", 3},   {0, 3, "20", 15},
        {0, 4, "9", 9},  // coin lamps 8, 9 by typing
        {0, 4, "12", 9},         {1, 0, "45", 39}, {2, 3, "9", 7},
        {3, 2, "5", 1},          {3, 3, "2", 1},   {4, 0, "9", 7},
        {4, 1, "5", 1},          {4, 3, "8", 7},   {4, 4, "6", 5},
        {0, 0, "3000000000", 0},  // past 2^31 - 1 it reads negative
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " kind " << c.kind << " typed " << c.typed);
        Select(c.tab, c.kind, 0);
        TabTo(0);
        Type(c.typed);
        EXPECT_EQ(SelectedIndexOf(*editor), c.selected);
    }
    // The text is set to 57 directly, so Backspace leaves 5. On the hopper page, whose last record
    // is 1, that is held to 1.
    Select(4, 1, 1);
    ControlState& item = TabTo(0);
    item.text.Set("57");
    typing.Backspace();
    EXPECT_EQ(editor->selectedIndex[4][1], 1) << "Backspace is held too";

    // A typed lamp number shows that lamp's float fields and moves the item buttons' limits.
    game->records.lamps[511].lightCentreX = 0.5f;
    // The float field shows its value with six decimals. Lamp 511 is the last, so the next-item
    // button goes disabled.
    Select(0, 0, 0);
    TabTo(0);
    Type("511");
    EXPECT_STREQ(controls.lampFields[14].text.c_str(), "0.500000");
    EXPECT_EQ(controls.commonFields[common_field::kNextItem].hit.state, mouse_state::kDisabled);
}

// A key-code field stores the code passed to TypeKey and ignores Backspace. The lamp's field
// leaves its text alone, while the coin lamp's field also shows the key's name.
TEST_F(EditTypingTest, KeyCodeFieldsTakeTheKeyItselfAndIgnoreBackspace)
{
    constexpr uint8_t kKeyF = 0x21;
    LampRecord& lamp = game->records.lamps[kItem];
    Select(0, 0, kItem);
    ControlState& lampKey = TabTo(10);
    lampKey.text.Set("33");
    typing.TypeKey(kKeyF, false);
    EXPECT_EQ(lamp.keyCode, kKeyF);
    EXPECT_STREQ(lampKey.text.c_str(), "33");
    // A value different from kKeyF, so that any Backspace write to the key would show.
    lamp.keyCode = 0x1E;
    typing.Backspace();
    EXPECT_EQ(lamp.keyCode, 0x1E);
    EXPECT_STREQ(lampKey.text.c_str(), "33");

    Select(0, 4, kItem);
    ControlState& coinKey = TabTo(15);
    typing.TypeKey(kKeyF, true);
    EXPECT_EQ(game->records.coinLamps[kItem].keyCode, kKeyF);
    EXPECT_STREQ(coinKey.text.c_str(), "F") << "the coin lamp's key is typed into its text too";
    typing.Backspace();
    EXPECT_STREQ(coinKey.text.c_str(), "F");
}

// Floats are read strictly: only a plain decimal number counts, anything else reads as 0.
TEST_F(EditTypingTest, MalformedDecimalsReadAsZero)
{
    // Each case resets the colour to 9, so a 0 result shows the string was read. Reading stops at
    // the first character outside a plain decimal: 1e5 gives 1, 1.2.3 gives 1.2, 0x10 reads only
    // its 0, and a string with no leading digits gives 0.
    float& colour = game->records.lamps[kItem].shaderColour[3];
    const struct {
        const char* typed;
        float value;
    } cases[] = {{"inf", 0}, {"nan", 0}, {"-", 0}, {"--1", 0}, {"1e5", 1}, {"1.2.3", 1.2f}, {"0x10", 0}};
    Select(0, 0, kItem);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        colour = 9.0f;
        TabTo(11);
        Type(c.typed);
        EXPECT_EQ(colour, c.value);
    }
    // Backspace rereads the shortened text, so 1.25 becomes 1.2.
    TabTo(11);
    Type("1.25");
    typing.Backspace();
    EXPECT_FLOAT_EQ(colour, 1.2f);
}

// Every keystroke sends the value typed so far to the core. Opto end 25 on a 10-step reel sends 2,
// then 25 held to 9 (steps - 1). Steps 96 sends 9 and 96, and Backspace sends 9. After clearing,
// 256 sends 2, 25, then 0, the low 8 bits of 256, while the record keeps 256.
TEST_F(EditTypingTest, TypedReelAndMechanismValuesReachTheCore)
{
    ReelRecord& reel = game->records.reels[kItem];
    reel.steps = 10;
    Select(2, 0, kItem);
    TabTo(11);
    Type("25");  // opto end: the window ends at the last step
    TabTo(6);
    Type("96");
    typing.Backspace();
    TabTo(6);
    Type("256");  // the core gets the low 8 bits: 0 steps
    EXPECT_EQ(reel.steps, 256);
    EXPECT_EQ(CoreCalls(), (Calls{"SetOptoEnd(3,2)", "SetOptoEnd(3,9)", "SetSteps(3,9)", "SetSteps(3,96)",
                                  "SetSteps(3,9)", "SetSteps(3,2)", "SetSteps(3,25)", "SetSteps(3,0)"}));
    // With 0 steps there is no steps - 1 to hold to, and the offset stays 0.
    reel.steps = 0;
    TabTo(10);
    Type("7");
    EXPECT_EQ(reel.offset, 0) << "a reel without steps has offset 0";

    Select(4, 3, kItem);
    TabTo(1);
    Type("12");
    EXPECT_EQ(CoreCalls(), (Calls{"SetCycles(3,1)", "SetCycles(3,12)"}));
}

// Payout tubes and hoppers have no record: typed values go straight to the core, in the setter's width.
TEST_F(EditTypingTest, TubeAndHopperFieldsSetTheCore)
{
    // The tube and hopper used are 3 and 1, and each keystroke reaches the setter. Counter-in
    // sends 7 then 77, and lo-switch sends 3, 30 then 44, the low 8 bits of 300. Hi level sends 4
    // and the hopper full level 8, while the motor field sends nothing.
    Select(4, 0, kItem);
    TabTo(1);
    Type("77");
    TabTo(5);
    Type("300");
    TabTo(8);
    Type("4");
    Select(4, 1, 1);
    TabTo(9);
    Type("5");  // the motor bit changes by its buttons only
    TabTo(4);
    Type("8");
    EXPECT_EQ(CoreCalls(),
              (Calls{"SetCounterIn(3,7)", "SetCounterIn(3,77)", "SetLoSwitch(3,3)", "SetLoSwitch(3,30)",
                     "SetLoSwitch(3,44)", "SetHiLevel(3,4)", "SetHopperFullLevel(1,8)"}));
}

class EpochTypingTest : public PanelTest {
protected:
    EpochTypingTest() : PanelTest(kCoreEpoch) {}
};

// Focus goes straight to field 6 and the counter's control is emptied by hand instead of through
// TabTo. Typing 42 and Backspace send 4, 42, then 4 again, and the record keeps 4.
TEST_F(EpochTypingTest, ATypedMeterCounterGoesToTheCore)
{
    Select(4, 4, 2);
    FocusField(*editor, 6);
    controls.coinsFields[108].text.Clear();
    Type("42");
    typing.Backspace();
    EXPECT_EQ(game->records.meters[2].counter, 4u);
    EXPECT_EQ(CoreCalls(), (Calls{"SetMeterCounter(2,4)", "SetMeterCounter(2,42)", "SetMeterCounter(2,4)"}));
}

}  // namespace
