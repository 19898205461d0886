// The Coins tab without GL: the tube and hopper pages read the core once a frame in their rows' order, the coin
// mechanism page's rows and labels, and the meters page, drawn without a core call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/fake_cores.h"
#include "tests/render_editor/panel_fixture.h"

namespace {

// Draw, inherited from the fixture, draws without a core; DrawWithCore draws the same steps with
// the fake core loaded into `loaded`, whose calls the tests compare.
class CoinsTab : public PanelTest {
protected:
    // Loads a fake core of `coreType` whose getters answer `answer(entry)`; its calls start empty.
    void LoadFake(int coreType, std::function<int64_t(const std::string&)> answer = nullptr)
    {
        // Clearing the calls after LoadCore keeps anything recorded while loading out of the lists
        // the tests compare with a frame's reads.
        LoadCore(loaded, coreType);
        cores.Core().calls.clear();
        // Without `answer` the fake's script is left as it was; with one, every getter answers
        // answer(entry) whatever its arguments.
        if (answer)
            cores.Core().script = [answer](const std::string& entry, const std::vector<int64_t>&) {
                return answer(entry);
            };
    }
    std::vector<std::string>& Calls() { return cores.Core().calls; }

    // The draw list is emptied and the panel controls hidden first, so painter.Of sees only this
    // frame and a control this frame skips stays hidden; the four steps stop at the first that
    // fails.
    bool DrawWithCore()
    {
        painter.draws.clear();
        HidePanelControls(editor->controls);
        PanelDrawing drawing{{*game, *editor, loaded}, painter};
        return RenderEditPanel(drawing) && RenderEditTab(drawing) && RenderSwitchGrid(drawing) &&
               RenderValueRows(drawing);
    }

    FakeCores cores;
    // Declared after `cores`, so the opener it takes from `cores` exists when this TechClass is
    // built.
    TechClass loaded{cores.Opener("full")};
};

// Show(4, 3, 2) opens kind 3 of tab 4, the coin mechanism page, at item 2.
TEST_F(CoinsTab, TheCoinMechanismRowsStandThirtyPixelsApartInTheirDrawingOrder)
{
    Show(4, 3, 2);
    ASSERT_TRUE(Draw());
    const auto& f = editor->controls.coinsFields;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(testing::Message() << "coin row " << k);
        // Row k stands at y = 464 + 30 k: row 0 at 464, row 5 at 614.
        const float y = 464 + 30 * k;
        // Each Place gives a field, its x, y and width; the array's order is the order the row
        // must draw in, not the order of the field blocks (53, 95, 59, ...).
        const Place row[] = {{&f[53 + k], 41, y, 20},  {&f[95 + k], 267, y, 20}, {&f[59 + k], 98, y, 42},
                             {&f[65 + k], 142, y, 20}, {&f[71 + k], 76, y, 20},  {&f[89 + k], 186, y, 42},
                             {&f[77 + k], 230, y, 20}, {&f[83 + k], 164, y, 20}};
        // Starting at 0, the first field of each row must also come after the frame's first draw.
        size_t previous = 0;
        for (const Place& p : row) {
            ExpectAt(painter.Of(*p.control), p.x, p.y, p.w);
            const size_t at = Index(*p.control);
            EXPECT_GT(at, previous);  // the row draws in this order
            previous = at;
        }
        // The coin value box, field 59 + k, puts its text 4 pixels in.
        EXPECT_FLOAT_EQ(painter.Of(f[59 + k])->textX, 4);
    }
    // Fields 101 to 104 form two more rows below the coin rows, at y 657 and 687.
    for (int j = 0; j < 2; ++j) {
        ExpectAt(painter.Of(f[101 + j]), 121, 657 + 30 * j, 20);
        ExpectAt(painter.Of(f[103 + j]), 201, 657 + 30 * j, 42);
    }
    ExpectAt(painter.Of(f[44]), 104, 302, 60);                                           // mechanism type
    ExpectAt(painter.Of(f[51]), 81, 400, 104);                                           // cycles
    // The coin mechanism page draws none of the common value rows.
    EXPECT_FALSE(painter.Of(editor->controls.commonFields[common_field::Position(0)]));  // no value rows
}

TEST_F(CoinsTab, TheMechanismPictureShowsTheTypesColumnBeforeTheRows)
{
    Show(4, 3, 1);
    game->records.coinMechs[1].mechType = 2;
    ASSERT_TRUE(Draw());
    const std::optional<PanelDraw> picture = painter.Of(EditorBitmap::MechTypesFrame);
    ASSERT_TRUE(picture);
    EXPECT_FLOAT_EQ(picture->x, kPanelX + 10);
    EXPECT_FLOAT_EQ(picture->y, 329);
    EXPECT_FLOAT_EQ(picture->w, 300);
    EXPECT_FLOAT_EQ(picture->h, 397);
    // Mechanism type 2 selects the picture's third column: u runs from 2/3 to 1.
    EXPECT_NEAR(picture->uLeft, 2.0 / 3, 1e-6);
    EXPECT_NEAR(picture->uRight, 1.0, 1e-6);
    EXPECT_FALSE(picture->quadCounts);
    // The picture is drawn before field 53, the first coin row's first box, so the rows paint over
    // it.
    EXPECT_LT(IndexOf(EditorBitmap::MechTypesFrame), Index(editor->controls.coinsFields[53]));

    // A failing picture makes the whole frame report failure.
    painter.failing = EditorBitmap::MechTypesFrame;
    EXPECT_FALSE(Draw());
}

// One case: `set` writes `value` into coin mechanism 5's record, and field `box` must then show
// `shown`.
struct MechLabel {
    const char* what;
    void (*set)(CoinMechRecord& mech, int value);
    int box;  // element of coinsFields
    int value;
    const char* shown;  // null: keeps the text it had
};

TEST_F(CoinsTab, MechanismBoxesShowTheWordsOfTheirTables)
{
    // Codes past each table (coin value 13, lockout 8, type 3, comm style 3) keep the box's text;
    // cycles and lamp group are printed as numbers.
    const MechLabel cases[] = {
        {"coinValue", [](CoinMechRecord& m, int v) { m.coinValue[4] = uint8_t(v); }, 59 + 4, 0, "2p"},
        {"coinValue", [](CoinMechRecord& m, int v) { m.coinValue[4] = uint8_t(v); }, 59 + 4, 12, "2PT"},
        {"coinValue", [](CoinMechRecord& m, int v) { m.coinValue[4] = uint8_t(v); }, 59 + 4, 13, nullptr},
        {"lockoutValue", [](CoinMechRecord& m, int v) { m.lockoutValue[0] = uint8_t(v); }, 89, 0, "x1"},
        {"lockoutValue", [](CoinMechRecord& m, int v) { m.lockoutValue[0] = uint8_t(v); }, 89, 7, "x80"},
        {"lockoutValue", [](CoinMechRecord& m, int v) { m.lockoutValue[0] = uint8_t(v); }, 89, 8, nullptr},
        {"mechType", [](CoinMechRecord& m, int v) { m.mechType = uint8_t(v); }, 44, 1, "EL Note"},
        {"mechType", [](CoinMechRecord& m, int v) { m.mechType = uint8_t(v); }, 44, 3, nullptr},
        {"commStyle", [](CoinMechRecord& m, int v) { m.commStyle = uint8_t(v); }, 47, 2, "Serial"},
        {"commStyle", [](CoinMechRecord& m, int v) { m.commStyle = uint8_t(v); }, 47, 3, nullptr},
        {"cycles", [](CoinMechRecord& m, int v) { m.cycles = uint32_t(v); }, 51, 1234, "1234"},
        {"lampGroup", [](CoinMechRecord& m, int v) { m.lampGroup[1] = uint16_t(v); }, 104, 9, "9"},
    };
    Show(4, 3, 5);
    for (const MechLabel& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " " << c.value);
        // Each case first sets the box to "before", so a value that writes nothing is told apart
        // from one that writes.
        ControlState& box = editor->controls.coinsFields[size_t(c.box)];
        box.text.Set("before");
        c.set(game->records.coinMechs[5], c.value);
        ASSERT_TRUE(Draw());
        ASSERT_TRUE(painter.Of(box));
        EXPECT_EQ(painter.Of(box)->text, c.shown ? c.shown : "before");
    }
}

TEST_F(CoinsTab, ATubePageReadsEachOfItsSettingsFromTheCoreOnceAFrameInItsRowsOrder)
{
    // GetCoin answers 5 and every other getter 1.
    LoadFake(kCoreImpact, [](const std::string& entry) { return entry == "GetCoin" ? 5 : 1; });
    Show(4, 0, 3);
    ASSERT_TRUE(DrawWithCore());
    // Fifteen getters, each asked of tube 3 exactly once, in the order of the page's rows.
    const std::vector<std::string> expected = {
        "GetEnable(3)",  "GetCoin(3)",      "GetPortIndex(3)", "GetCounterIn(3)", "GetCounterOut(3)",
        "GetLevel(3)",   "GetFullLevel(3)", "GetLoEnable(3)",  "GetLoInvert(3)",  "GetLoSwitch(3)",
        "GetLoLevel(3)", "GetHiEnable(3)",  "GetHiInvert(3)",  "GetHiSwitch(3)",  "GetHiLevel(3)"};
    EXPECT_EQ(Calls(), expected);
    const auto& f = editor->controls.coinsFields;
    // Coin code 5 shows "1PD"; field 16 shows "x2" for its getter's 1 and, next frame, "x1" for 0.
    EXPECT_EQ(painter.Of(f[0])->text, "1PD");
    EXPECT_EQ(painter.Of(f[16])->text, "x2");
    EXPECT_FLOAT_EQ(painter.Of(f[16])->textX, 12);
    EXPECT_EQ(painter.Of(f[3])->text, "1");
    EXPECT_EQ(painter.Of(editor->controls.commonFields[common_field::kShown])->frame, 1);

    // The next frame reads them again; a coin code past the table keeps the coin box's text.
    Calls().clear();
    // The second frame answers 13 for the coin, past its table, and 0 for the rest.
    cores.Core().script = [](const std::string& entry, const std::vector<int64_t>&) {
        return entry == "GetCoin" ? 13 : 0;
    };
    ASSERT_TRUE(DrawWithCore());
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(painter.Of(f[0])->text, "1PD");
    EXPECT_EQ(painter.Of(f[16])->text, "x1");
}

// Seventeen getters for hopper 1, again each once and in row order.
TEST_F(CoinsTab, AHopperPageReadsItsSeventeenSettingsInItsRowsOrder)
{
    LoadFake(kCoreImpact, [](const std::string& entry) { return entry == "GetHopperMotorEnable" ? 6 : 0; });
    Show(4, 1, 1);
    ASSERT_TRUE(DrawWithCore());
    const std::vector<std::string> expected = {
        "GetHopperEnable(1)",     "GetHopperCoin(1)",      "GetHopperCoinsIn(1)",    "GetHopperCoinsOut(1)",
        "GetHopperLevel(1)",      "GetHopperFullLevel(1)", "GetHopperLoEnable(1)",   "GetHopperLoInvert(1)",
        "GetHopperLoSwitch(1)",   "GetHopperLoLevel(1)",   "GetHopperHiEnable(1)",   "GetHopperHiInvert(1)",
        "GetHopperHiSwitch(1)",   "GetHopperHiLevel(1)",   "GetHopperOptoEnable(1)", "GetHopperOptoReturn(1)",
        "GetHopperMotorEnable(1)"};
    EXPECT_EQ(Calls(), expected);
    // Only GetHopperMotorEnable answers non-zero here, and field 41 shows the word for its 6.
    ExpectAt(painter.Of(editor->controls.coinsFields[41]), 104, 608, 42);
    EXPECT_EQ(painter.Of(editor->controls.coinsFields[41])->text, "x40");
}

// Draw runs without a core, so each value reads as 0: coin box "2p", field 16 "x1", field 4 "0".
TEST_F(CoinsTab, WithoutACoreTheTubePageShowsZerosAndTheFirstWords)
{
    Show(4, 0);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(painter.Of(editor->controls.coinsFields[0])->text, "2p");
    EXPECT_EQ(painter.Of(editor->controls.coinsFields[16])->text, "x1");
    EXPECT_EQ(painter.Of(editor->controls.coinsFields[4])->text, "0");
}

// The meter's enabled flag goes to the core from the edit panel's step, not from its drawing.
TEST_F(CoinsTab, TheMetersPageShowsItsRecordAndCallsNoCore)
{
    // Two frames with a core loaded still record no call.
    LoadFake(kCoreEpoch);
    Show(4, 4, 2);
    // The fields not named are zero, so only enabled and the rectangle differ from an empty meter.
    game->records.meters[2] = {.x = 1, .y = 2, .w = 3, .h = 4, .enabled = 1};
    for (int frame = 0; frame < 2; ++frame) ASSERT_TRUE(DrawWithCore());
    EXPECT_TRUE(Calls().empty());
    const auto& f = editor->controls.coinsFields;
    ExpectAt(painter.Of(f[107]), 201, 260, 20);  // enabled
    EXPECT_EQ(painter.Of(f[107])->frame, 1);
    ExpectAt(painter.Of(f[108]), 81, 428, 60);  // counter
    // The meter's rectangle in the value rows.
    EXPECT_EQ(painter.Of(editor->controls.commonFields[common_field::Position(3)])->text, "4");
}

// Kind 2 of tab 4 draws its kind strip but no control or picture from y 264 down.
TEST_F(CoinsTab, KindTwoDrawsNothingBelowTheKindStrip)
{
    Show(4, 2);
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(painter.Of(EditorBitmap(int(EditorBitmap::KindStrip0) + 4)));
    for (const PanelDraw& draw : painter.draws) EXPECT_LT(draw.y, 264) << "a draw at y " << draw.y;
}

}  // namespace
