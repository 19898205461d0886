// The edit panel's step of a frame: the slide, the tab, kind and item buttons, the service buttons and the pages'
// buttons and ticks with their core calls, against a recording fake core.
#include <algorithm>

#include "tests/editor_panel/panel_fixture.h"

namespace {

using Calls = std::vector<std::string>;

using EditPanelTest = PanelTest;

TEST_F(EditPanelTest, TheSlideTakesAQuarterSecondEachWay)
{
    editor->panelOpenTime = editor->panelCloseTime = 0;
    editor->panelOffset = 0;
    game->panelOpening = 1;
    const struct {
        uint8_t editMode;
        float ms;
        int offset;
        uint8_t opening, closing;  // after the frame
    } steps[] = {
        {1, 62.5f, 80, 1, 0},   {1, 62.5f, 160, 1, 0}, {1, 62.5f, 240, 1, 0}, {1, 100.0f, 320, 0, 0},
        {0, 100.0f, 192, 0, 1}, {0, 62.5f, 112, 0, 1}, {0, 100.0f, 0, 0, 0},
    };
    for (const auto& step : steps) {
        if (step.editMode != game->editMode) game->panelClosing = 1;
        game->editMode = step.editMode;
        Frame(step.ms);
        EXPECT_EQ(editor->panelOffset, step.offset) << step.ms;
        EXPECT_EQ(game->panelOpening, step.opening);
        EXPECT_EQ(game->panelClosing, step.closing);
    }
    EXPECT_FLOAT_EQ(editor->panelCloseTime, kPanelSlideSeconds);
    EXPECT_EQ(editor->panelOpenTime, 0.0f);
    // Closed and out of edit mode, the panel's controls take no clicks.
    Click(controls.tabButtons[3]);
    EXPECT_EQ(editor->currentTab, 0);
}

TEST_F(EditPanelTest, TabsAndKindsWithoutPagesAreRefused)
{
    const struct {
        int tab, kind;
        bool accepted;
    } cases[] = {
        {1, 1, true}, {1, 2, false},  {1, 4, false},  {2, 3, true},  {2, 4, false},  {3, 4, true},
        {4, 2, true}, {10, 0, false}, {-1, 0, false}, {0, 5, false}, {0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " kind " << c.kind);
        SelectEditTab(game->records, *editor, 0, 0);
        SelectEditTab(game->records, *editor, c.tab, c.kind);
        EXPECT_EQ(editor->currentTab, c.accepted ? c.tab : 0);
        if (c.accepted) {
            EXPECT_EQ(editor->tabKind[c.tab], c.kind);
        }
        EXPECT_EQ(controls.tabButtons[editor->currentTab].hit.state, mouse_state::kSelected);
    }
    SelectEditTab(game->records, *editor, 1, 0);
    for (int k = 2; k < 5; ++k) EXPECT_EQ(controls.kindButtons[k].hit.state, mouse_state::kDisabled) << k;
    Click(controls.kindButtons[3]);
    EXPECT_EQ(editor->tabKind[1], 0) << "a disabled kind button takes no click";
}

TEST_F(EditPanelTest, TheReelsTabOpensOnKindZeroShowingTheReelsType)
{
    game->records.reels[3].type = 2;
    editor->selectedIndex[2][0] = 3;
    editor->tabKind[2] = 1;
    Click(controls.tabButtons[2]);
    EXPECT_EQ(editor->currentTab, 2);
    EXPECT_EQ(editor->tabKind[2], 0);
    EXPECT_EQ(controls.kindButtons[0].hit.state, mouse_state::kIdle);
    EXPECT_EQ(controls.kindButtons[2].hit.state, mouse_state::kSelected);
    EXPECT_EQ(controls.kindButtons[4].hit.state, mouse_state::kDisabled);

    Click(controls.kindButtons[1]);
    EXPECT_EQ(game->records.reels[3].type, 1u) << "a kind button sets the reel's type";
    EXPECT_EQ(controls.kindButtons[1].hit.state, mouse_state::kSelected);
    Click(controls.kindButtons[4]);
    EXPECT_EQ(game->records.reels[3].type, 1u) << "type 4 does not exist";
}

TEST_F(EditPanelTest, NextAndPreviousStopAtTheLimitsAndFollowEverySelectionChange)
{
    ControlState& next = controls.commonFields[common_field::kNextItem];
    ControlState& previous = controls.commonFields[common_field::kPreviousItem];
    Select(0, 4, 6);  // coin lamps: the buttons reach 7
    Click(next);
    EXPECT_EQ(editor->selectedIndex[0][4], 7);
    EXPECT_EQ(next.hit.state, mouse_state::kDisabled);
    Click(next);
    EXPECT_EQ(editor->selectedIndex[0][4], 7) << "stays at the last index";
    Click(previous);
    EXPECT_EQ(editor->selectedIndex[0][4], 6);
    EXPECT_NE(next.hit.state, mouse_state::kDisabled);

    // Lamp 511 leaves next disabled; the LEDs tab's digit 0 enables it and disables previous at once.
    Select(0, 0, 511);
    Frame();
    EXPECT_EQ(next.hit.state, mouse_state::kDisabled);
    Click(controls.tabButtons[1]);
    EXPECT_EQ(next.hit.state, mouse_state::kIdle);
    EXPECT_EQ(previous.hit.state, mouse_state::kDisabled);
    Click(next);
    EXPECT_EQ(editor->selectedIndex[1][0], 1);

    // The Reels tab steps its one selection whatever the kind, and shows the new reel's type.
    game->records.reels[1].type = 3;
    Select(2, 2, 0);
    Click(next);
    EXPECT_EQ(editor->selectedIndex[2][0], 1);
    EXPECT_EQ(editor->selectedIndex[2][2], 0);
    EXPECT_EQ(controls.kindButtons[3].hit.state, mouse_state::kSelected);
}

TEST_F(EditPanelTest, TheTestButtonHoldsTheCoresTestSwitches)
{
    const struct {
        uint8_t core;
        Calls held, released;
    } cases[] = {
        {kCoreImpact, {"TurnSwitchOn(255)"}, {"TurnSwitchOff(255)"}},
        {kCoreEpoch, {"TurnSwitchOn(63)", "TurnSwitchOn(255)"}, {"TurnSwitchOff(63)", "TurnSwitchOff(255)"}},
        {kCoreMpu4, {"TurnSwitchOn(21)"}, {"TurnSwitchOff(21)"}},
        {7, {}, {}},
    };
    keepTestSwitchRelease = true;
    Draw();
    const int x = int(controls.testButton.x) + 2, y = int(controls.testButton.y) + 2;
    EXPECT_EQ(x, PanelX() + 252);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.core));
        game->machine.coreType = c.core;
        for (int frame = 0; frame < 2; ++frame) {
            Frame(16.0f, x, y, true);
            EXPECT_EQ(CoreCalls(), c.held);
        }
        Frame(16.0f, x, y, false);
        EXPECT_EQ(CoreCalls(), c.released);
    }
}

TEST_F(EditPanelTest, ServiceTicksSetAndClearTheCoresServiceSwitches)
{
    const struct {
        uint8_t core;
        int tick;
        Calls set, cleared;
    } cases[] = {
        {kCoreImpact, 0, {"TurnSwitchOn(32)"}, {"TurnSwitchOff(32)"}},
        {kCoreImpact, 1, {"TurnSwitchOn(61)"}, {"TurnSwitchOff(61)"}},
        {kCoreImpact, 2, {"TurnSwitchOn(59)"}, {"TurnSwitchOff(59)"}},
        {kCoreEpoch, 0, {"TurnSwitchOff(55)"}, {"TurnSwitchOn(55)"}},
        {kCoreEpoch, 1, {"TurnSwitchOff(56)"}, {"TurnSwitchOn(56)"}},
        {kCoreEpoch, 2, {"TurnSwitchOn(53)"}, {"TurnSwitchOff(53)"}},
        // Switch 21 is also MPU4's test switch: set, the tick's word stands over the released test button's;
        // cleared, the two say the same, and the release is left out.
        {kCoreMpu4, 0, {"TurnSwitchOn(21)"}, {}},
        {kCoreMpu4, 1, {"TurnSwitchOn(20)"}, {"TurnSwitchOff(20)"}},
        {kCoreMpu4, 2, {"TurnSwitchOn(20)"}, {"TurnSwitchOff(20)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "core " << int(c.core) << " tick " << c.tick);
        game->machine.coreType = c.core;
        Click(controls.serviceTickBoxes[c.tick]);
        EXPECT_EQ(editor->serviceTicks[c.tick], 1);
        EXPECT_EQ(CoreCalls(), c.set);
        Click(controls.serviceTickBoxes[c.tick]);
        EXPECT_EQ(editor->serviceTicks[c.tick], 0);
        EXPECT_EQ(CoreCalls(), c.cleared);
    }
}

// The setup controls in member order: the switch 60 tick, then "+", "-" and box of percentage, stake, prize.
TEST_F(EditPanelTest, SetupSettingsReachTheCoreAsItCountsThem)
{
    enum Button { kPercentUp = 1, kPercentDown = 2, kStakeUp = 4, kStakeDown = 5, kPrizeUp = 7 };
    const struct {
        uint8_t core;
        uint8_t stakeBefore;
        int button;
        uint8_t stakeAfter;
        Calls calls;
    } cases[] = {
        {kCoreEpoch, 0, kStakeUp, 1, {"SetStake(0)"}},
        {kCoreEpoch, 1, kStakeUp, 2, {"SetStake(1)"}},
        {kCoreEpoch, 1, kStakeDown, 0, {"SetStake(0)"}},
        {kCoreEpoch, 0, kStakeDown, 0, {}},
        {kCoreImpact, 3, kStakeUp, 4, {"SetStake(4)"}},
        {kCoreImpact, 8, kStakeUp, 8, {}},
        {kCoreMpu4, 2, kStakeUp, 3, {}},
        {kCoreImpact, 0, kPercentUp, 0, {"SetPercent(1)"}},
        {kCoreEpoch, 0, kPrizeUp, 0, {"SetPrize(1)"}},
        {kCoreMpu4, 0, kPrizeUp, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "core " << int(c.core) << " button " << c.button);
        game->machine.coreType = c.core;
        game->records.stakeIndex = c.stakeBefore;
        game->records.percentIndex = game->records.prizeIndex = 0;
        Select(6, 0);
        Click(controls.setupControls[c.button]);
        EXPECT_EQ(game->records.stakeIndex, c.stakeAfter);
        EXPECT_EQ(CoreCalls(), c.calls);
    }
    EXPECT_EQ(controls.setupControls[kPercentDown].x, float(PanelX() + 21));

    game->machine.coreType = kCoreMpu4;
    Click(controls.setupControls[0]);
    EXPECT_EQ(game->records.switch60On, 1);
    Click(controls.setupControls[0]);
    EXPECT_EQ(game->records.switch60On, 0);
    Click(controls.dipToggles[5]);
    EXPECT_EQ(game->records.dipStates[5], 1);
    EXPECT_EQ(CoreCalls(), (Calls{"TurnSwitchOn(60)", "TurnSwitchOff(60)", "SetDIP(5,1)"}));
}

TEST_F(EditPanelTest, SwitchTogglesHoldMachineSwitches)
{
    Select(8, 0);
    ControlState& toggle = controls.switchToggleButtons[37];  // row 4, column 5
    EXPECT_EQ(toggle.x, float(PanelX() + 25 + 38 * 5));
    EXPECT_EQ(toggle.y, 180.0f + 30 * 4);
    Click(toggle);
    EXPECT_EQ(editor->switchToggles[37], 1);
    Click(toggle);
    EXPECT_EQ(editor->switchToggles[37], 0);
    EXPECT_EQ(CoreCalls(), (Calls{"TurnSwitchOn(37)", "TurnSwitchOff(37)"}));
}

// The payout tube and hopper pages act on the core's values through its getters and setters.
TEST_F(EditPanelTest, TubeAndHopperButtonsChangeTheCoresValuesWithinTheirRanges)
{
    int64_t coin = 11, motor = 7, enable = 0;
    cores.Core().script = [&](const std::string& entry, const std::vector<int64_t>&) -> int64_t {
        if (entry == "GetCoin" || entry == "GetHopperCoin") return coin;
        if (entry == "GetHopperMotorEnable") return motor;
        if (entry == "GetEnable") return enable;
        return 0;
    };
    const struct {
        int tab, kind, item;
        int element;  // of coinsFields
        Calls calls;
    } cases[] = {
        {4, 0, 3, 1, {"GetCoin(3)", "SetCoin(3,12)"}},  // coin "+"
        {4, 0, 3, 0, {}},                               // the coin's box takes no click
        {4, 0, 3, 18, {"GetPortIndex(3)"}},             // port "-" at 0
        {4, 1, 1, 20, {"GetHopperCoin(1)", "SetHopperCoin(1,12)"}},
        {4, 1, 1, 42, {"GetHopperMotorEnable(1)"}},  // motor "+" at 7
        {4, 1, 1, 43, {"GetHopperMotorEnable(1)", "SetHopperMotorEnable(1,6)"}},
        {4, 0, 9, 1, {"GetCoin(7)", "SetCoin(7,12)"}},  // a tube past the eight is held to the last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        Select(c.tab, c.kind, c.item);
        Click(controls.coinsFields[c.element]);
        EXPECT_EQ(CoreCalls(), c.calls);
    }
    coin = 12;
    Select(4, 0, 2);
    Click(controls.coinsFields[1]);
    EXPECT_EQ(CoreCalls(), Calls{"GetCoin(2)"}) << "the coin code stops at 12";
    Click(controls.commonFields[common_field::kShown]);
    EXPECT_EQ(CoreCalls(), (Calls{"GetEnable(2)", "SetEnable(2,1)"}));
}

// coinsFields 53 + k: coinEnable; 59 + k: the coin box; 65 + k / 71 + k: coin "+" / "-"; 77 + k / 83 + k:
// lockout "+" / "-"; 95 + k: lockoutInvert.
TEST_F(EditPanelTest, CoinMechanismControlsSetTheRecordAndTheCore)
{
    CoinMechRecord& mech = game->records.coinMechs[2];
    mech.coinValue[4] = 11;
    mech.lockoutValue[1] = 7;
    Select(4, 3, 2);
    const struct {
        int element;
        Calls calls;
    } clicks[] = {
        {65 + 4, {"SetCoinValue(2,4,12)"}},
        {65 + 4, {}},
        {71 + 0, {}},
        {77 + 1, {"SetLockoutVal(2,1,8)"}},
        {77 + 1, {}},
        {53 + 3, {"SetCoinEnable(2,3,1)"}},
        {95 + 5, {"SetLockoutInvert(2,5,1)"}},
        {48, {"SetCommStyle(2,1)"}},
        {45, {}},
        {52, {}},  // EDC enable: the record only
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.element);
        Click(controls.coinsFields[click.element]);
        EXPECT_EQ(CoreCalls(), click.calls);
    }
    EXPECT_EQ(mech.coinValue[4], 12);
    EXPECT_EQ(game->coinsPopUp.coinCodes[4], 12) << "the coins pop-up shows the new coin";
    EXPECT_EQ(mech.lockoutValue[1], 8);
    EXPECT_EQ(mech.coinEnable[3], 1);
    EXPECT_EQ(mech.lockoutInvert[5], 1);
    EXPECT_EQ(mech.commStyle, 1);
    EXPECT_EQ(mech.mechType, 1);
    EXPECT_EQ(mech.edcEnable, 1);
}

TEST_F(EditPanelTest, ComponentButtonsStepTheSelectedRecord)
{
    LampRecord& lamp = game->records.lamps[300];
    lamp.onImage = 6;
    Select(0, 0, 300);
    ControlState& subtractW = controls.commonFields[common_field::Subtract(2)];
    for (ControlState* c : {&controls.lampFields[2], &controls.lampFields[2], &subtractW, &subtractW,
                            &controls.commonFields[common_field::kShown], &controls.lampFields[4]})
        Click(*c);
    EXPECT_EQ(lamp.onImage, 7) << "onImage stops at 7";
    EXPECT_EQ(lamp.w, -2.0f) << "sizes may go negative";
    EXPECT_EQ(lamp.shown, 1);
    EXPECT_EQ(lamp.isSwitchButton, 1);
    EXPECT_EQ(CoreCalls(), Calls{"TurnSwitchOff(0)"}) << "a switch button's switch opens as its frame ends";
    lamp.isSwitchButton = 0;

    game->records.reels[4].steps = 96;
    Select(2, 0, 4);
    Click(controls.reelsFields[9]);  // optoInvert
    Click(controls.reelsFields[5]);  // lampKind "+"
    EXPECT_EQ(game->records.reels[4].optoInvert, 1);
    EXPECT_EQ(game->records.reels[4].lampKind, 1);
    EXPECT_EQ(CoreCalls(), Calls{"SetOptoInvert(4,1)"});

    Select(5, 0);
    Click(controls.commonFields[common_field::Add(1)]);
    EXPECT_EQ(game->records.viewRect.y, 1.0f) << "the Details tab steps the view rectangle";
    EXPECT_EQ(controls.commonFields[common_field::Add(1)].y, 201.0f);
}

TEST_F(EditPanelTest, ImportReelEditAndAlignButtonsOpenWhatTheyStandFor)
{
    const struct {
        int tab, kind;
        uint8_t page;
    } imports[] = {{0, 0, 0}, {1, 0, 1}, {3, 3, 2}, {0, 3, 3}};
    for (const auto& c : imports) {
        editor->graphicImport = {};
        Select(c.tab, c.kind);
        Click(controls.importButton);
        EXPECT_EQ(editor->graphicImport.open, 1) << c.tab << "," << c.kind;
        EXPECT_EQ(editor->graphicImport.page, c.page);
    }
    editor->graphicImport = {};
    Select(0, 4);
    Click(controls.importButton);
    EXPECT_EQ(editor->graphicImport.open, 0) << "coin lamps have no pictures to import";

    Select(2, 1, 5);
    EXPECT_EQ(Click(controls.reelEditButton), 1);
    EXPECT_EQ(editor->reelImport.open, 1);
    hooks.reelImportLoads = false;
    EXPECT_EQ(Click(controls.reelEditButton), 0) << "a hook that fails ends the game screen";

    Select(7, 0);
    Click(controls.alignButton);
    Click(controls.alignAllTick);
    Click(controls.alignButton);
    EXPECT_EQ(hooks.calls,
              (Calls{"OpenReelImport(5)", "OpenReelImport(5)", "AlignComponents", "AlignComponents(all)"}));
}

// Positions are those of the last draw: a control not drawn this frame, or drawn without its image, takes no
// click however the mouse moves over where it was.
TEST_F(EditPanelTest, ControlsNotDrawnOrWithoutImageTakeNoClick)
{
    Select(8, 0);  // the switch grid is drawn
    const ControlState lastToggle = controls.switchToggleButtons[79];
    ControlState& next = controls.commonFields[common_field::kNextItem];
    Select(0, 0, 10);  // the item row is drawn
    const ControlState nextButton = next;
    Select(5, 0);  // Details: no item row, no switch grid
    for (const ControlState* stale : {&lastToggle, &nextButton}) {
        const int x = int(stale->x) + 2, y = int(stale->y) + 2;
        Frame(16.0f, x, y, true);
        Frame(16.0f, x, y, false);
    }
    EXPECT_EQ(editor->switchToggles[79], 0);
    EXPECT_EQ(editor->selectedIndex[0][0], 10);
    EXPECT_EQ(editor->selectedIndex[5][0], 0);
    EXPECT_EQ(CoreCalls(), Calls{});

    controls.tabButtons[3].noImage = true;
    Click(controls.tabButtons[3]);
    EXPECT_EQ(editor->currentTab, 5);
    Select(0, 0, 10);
    controls.lampFields[4].noImage = true;
    Click(controls.lampFields[4]);
    EXPECT_EQ(game->records.lamps[10].isSwitchButton, 0);
}

// A shown disc reel's lamps are the fixed table's whatever the layout or the typing gave it: the panel's step
// puts them back every frame, in play mode too, so that the panel and a save show them. Band reels and hidden
// reels keep theirs.
TEST_F(EditPanelTest, EveryFrameGivesShownDiscReelsTheirFixedLamps)
{
    ReelRecord* reels = game->records.reels.data();
    reels[0] = {.type = kDiscReel, .shown = 1};
    reels[1] = {.type = kDiscReel, .shown = 0};
    reels[2] = {.type = kBandReel, .shown = 1};
    for (int r = 0; r < 3; ++r) reels[r].lampNumbers[0] = reels[r].lampNumbers[5] = 7;

    // Made a disc by its kind button, a reel shows the table's lamps in the frame of the click.
    editor->selectedIndex[2][0] = 2;  // the kind buttons show reel 2's type
    Select(2, 0, 2);
    Click(controls.kindButtons[2]);
    EXPECT_EQ(reels[2].type, kDiscReel);
    EXPECT_EQ(reels[2].lampNumbers[0], 0x30);
    EXPECT_EQ(reels[2].lampNumbers[5], 0x35);
    EXPECT_EQ(reels[2].lampNumbers[63], 0xC6);

    game->editMode = 0;
    reels[2].lampNumbers[0] = 7;
    Frame();
    EXPECT_EQ(reels[0].lampNumbers[0], 0x30);
    EXPECT_EQ(reels[0].lampNumbers[5], 0x35);
    EXPECT_EQ(reels[2].lampNumbers[0], 0x30);
    EXPECT_EQ(reels[1].lampNumbers[0], 7);
    EXPECT_EQ(reels[1].lampNumbers[5], 7);
}

class EpochPanelTest : public PanelTest {
protected:
    EpochPanelTest() : PanelTest(kCoreEpoch) {}
};

// Every frame the panel shows a meter's page, the meter's enabled flag goes to the core as the frame leaves it,
// also while the panel slides out; other pages and a panel gone send nothing.
TEST_F(EpochPanelTest, WhileAMetersPageIsShownItsEnabledFlagGoesToTheCoreEveryFrame)
{
    game->records.meters[2].enabled = 1;
    Select(4, 4, 2);
    Frame();
    Frame();
    EXPECT_EQ(CoreCalls(), (Calls{"SetMeterEnable(2,1)", "SetMeterEnable(2,1)"}));
    Click(controls.coinsFields[107]);  // the enabled tick: pressed, then released
    EXPECT_EQ(game->records.meters[2].enabled, 0);
    EXPECT_EQ(CoreCalls(), (Calls{"SetMeterEnable(2,1)", "SetMeterEnable(2,0)"}));

    Select(4, 3, 2);
    Frame();
    EXPECT_EQ(CoreCalls(), Calls{});

    Select(4, 4, 5);
    game->editMode = 0;
    game->panelClosing = 1;
    Frame(100.0f);
    EXPECT_EQ(CoreCalls(), Calls{"SetMeterEnable(5,0)"}) << "the panel is drawn while it slides out";
    Frame(200.0f);
    EXPECT_EQ(game->panelClosing, 0);
    EXPECT_EQ(CoreCalls(), Calls{});
}

}  // namespace
