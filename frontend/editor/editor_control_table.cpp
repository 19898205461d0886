/*
 * Lists the kind, image and frame count of each EditorControls element, and the group it is
 * created in, then expands them into one entry per control. Each run starts at count 1 from
 * Button, Field or Image and is widened with `n * run`. An array of runs describes consecutive
 * elements of one member. Each SLICE ties such an array to a member, a first element and a group.
 * kSlices is in ascending group order, so ListEditorControls walks it in order, stepping a state
 * pointer through each member, and yields creation order.
 */
#include "frontend/editor/editor_control_table.h"

namespace {

using Img = GameScreenImage;

// An image button or tick box; frames is the number of sprite sheet columns: 2 for tick boxes and
// dips, whose frame is their flag, and 5 for the kind buttons.
constexpr ControlRun Button(Img image, uint8_t frames = 1)
{
    return {1, ControlKind::Button, image, frames};
}
constexpr ControlRun Field(Img background)
{
    return {1, ControlKind::Field, background, 1};
}
constexpr ControlRun Image(Img image)
{
    return {1, ControlKind::Image, image, 1};
}
// Replaces the count rather than multiplying it, so `6 * kTick` is six tick boxes, and scaling an
// already scaled run sets the new count instead of compounding it.
constexpr ControlRun operator*(int count, ControlRun run)
{
    run.count = count;
    return run;
}

// The field backgrounds by width, the side buttons in their two spellings and the tick box.
constexpr ControlRun T30 = Field(Img::TextBoxBack30);
constexpr ControlRun T42 = Field(Img::TextBoxBack42);
constexpr ControlRun T60 = Field(Img::TextBoxBack60);
constexpr ControlRun T104 = Field(Img::TextBoxBack104);
constexpr ControlRun kLeft = Button(Img::SideButtonLeft);
constexpr ControlRun kRight = Button(Img::SideButtonRight);
constexpr ControlRun kLeftLower = Button(Img::SideButtonLeftLower);
constexpr ControlRun kRightLower = Button(Img::SideButtonRightLower);
constexpr ControlRun kTick = Button(Img::TickBoxBack, 2);
constexpr ControlRun kOutline{1, ControlKind::Outline, Img::Blank, 1};  // the image is not used

constexpr ControlRun kTabButtons[] = {Button(Img::CmpSelectLamps),    Button(Img::CmpSelectLeds),
                                      Button(Img::CmpSelectReels),    Button(Img::CmpSelectDisplays),
                                      Button(Img::CmpSelectCoins),    Button(Img::CmpSelectDetails),
                                      Button(Img::CmpSelectSetup),    Button(Img::CmpSelectTools),
                                      Button(Img::CmpSelectSwitches), Button(Img::CmpSelectPublish)};
constexpr ControlRun kKindButtons[] = {Button(Img::CmpTypeSelect0, 5), Button(Img::CmpTypeSelect1, 5),
                                       Button(Img::CmpTypeSelect2, 5), Button(Img::CmpTypeSelect3, 5),
                                       Button(Img::CmpTypeSelect4, 5)};
constexpr ControlRun kSwitchToggles[] = {kSwitchToggleCount * kTick};
constexpr ControlRun kDipToggles[] = {kDipCount * Button(Img::Dip, 2)};
constexpr ControlRun kDipNameBoxes[] = {kDipCount * T104};
// The switch 60 tick box, then percentage, stake and prize: up, down and the value.
constexpr ControlRun kSetupControls[] = {kTick, kRight, kLeft, T42, kRight, kLeft, T42, kRight, kLeft, T42};
// The coins tab's fields are split into five slices by first element: 0..18 here
// (1+1+1+5+2+2+2+3+1+1 = 19), then 19..43, 44..52, 53..104 and 105..108, each created in its own
// group.
constexpr ControlRun kCoinsFields0[] = {T42,     kRight,    kLeft,   5 * T42, 2 * kTick,
                                        2 * T42, 2 * kTick, 3 * T42, kRight,  kLeft};
// The same opening as kCoinsFields0 but with the lower side buttons and two more field-and-button
// triples: 25 elements, filling 19..43.
constexpr ControlRun kCoinsFields19[] = {
    T42,         kRightLower, kLeftLower, 5 * T42,     2 * kTick,  2 * T42, 2 * kTick,   3 * T42,
    kRightLower, kLeftLower,  T42,        kRightLower, kLeftLower, T42,     kRightLower, kLeftLower};
constexpr ControlRun kCoinsFields44[] = {T60, kRight, kLeft, T60, kRight, kLeft, kTick, T104, kTick};
// Six each of tick boxes, values, two right and left button pairs, values and tick boxes, then two
// ticks and two values: 52 elements, filling 53..104.
constexpr ControlRun kCoinsFields53[] = {6 * kTick, 6 * T42, 6 * kRight, 6 * kLeft, 6 * kRight,
                                         6 * kLeft, 6 * T42, 6 * kTick,  2 * kTick, 2 * T42};
constexpr ControlRun kCoinsFields105[] = {kTick, T42, kTick, T42};
constexpr ControlRun kServiceTickBoxes[] = {kServiceTicks * kTick};
constexpr ControlRun kTestButton[] = {Button(Img::TestButton)};
constexpr ControlRun kCommonFields[] = {T30,   kRight, kLeft,  T42,   kRight, kLeft,  T42,   kRight,
                                        kLeft, T42,    kRight, kLeft, T42,    kRight, kLeft, kTick};
// Sums to 1+1+1+1+1+1+1+3+6 = 16, the size of lampFields, because ListEditorControls steps one
// state per element through the member.
constexpr ControlRun kLampFields[] = {T42, kLeft, kRight, T42, kTick, T42, kTick, 3 * T42, 6 * T60};
constexpr ControlRun kAlwaysLitFields[] = {T42, kLeft, kRight, 3 * T42, 6 * T60, T42, kLeft, kRight};
constexpr ControlRun kFloTubeFields[] = {T42, kLeft, kRight, 3 * T42, 8 * T60};
constexpr ControlRun kPrismFields[] = {T42, T42, kTick};
constexpr ControlRun kCoinLampFields[] = {T42, kLeft, kRight, 3 * T42, 6 * T60, kTick, T42};
constexpr ControlRun kDigitFields[] = {9 * T42};
constexpr ControlRun kSegmentLampFields[] = {T42, kLeftLower, kRightLower, 3 * T42};
constexpr ControlRun kReelsFields[] = {T42, kTick, T30, T60, kLeft, kRight, 3 * T42, 2 * kTick, 3 * T42};
constexpr ControlRun kDisplayFields[] = {kTick, 7 * T42};  // alphanumeric and dot-matrix alike
constexpr ControlRun kAlphaDotImage[] = {Image(Img::AlphaDot)};
constexpr ControlRun kImportButton[] = {Button(Img::ImportButton)};
constexpr ControlRun kImportCloseButton[] = {Button(Img::CloseButton)};
constexpr ControlRun kPageImportButtons[] = {kImportPageButtons * Button(Img::ImportButton)};
constexpr ControlRun kPageExportButtons[] = {kImportPageButtons * Button(Img::ExportButton)};
constexpr ControlRun kFade[] = {Image(Img::PopUpFadeA)};
constexpr ControlRun kImportPagesLook[] = {Image(Img::PopUpImportLamps), Image(Img::PopUpImportLeds),
                                           Image(Img::PopUpImportAlpha), Image(Img::PopUpImportPrism)};
constexpr ControlRun kReelBack[] = {Image(Img::ReelBack)};
constexpr ControlRun kReelPreviews[] = {kReelImportOptions * Image(Img::ReelBack)};
constexpr ControlRun kReelOptionButtons[] = {kReelImportOptions * Button(Img::SelectButton)};
constexpr ControlRun kCloseButton[] = {Button(Img::CloseButton)};
constexpr ControlRun kExportButton[] = {Button(Img::ExportButton)};
constexpr ControlRun kRemoveBlackButton[] = {Button(Img::RemoveBlackButton)};
constexpr ControlRun kGenerateButton[] = {Button(Img::GenerateButton)};
constexpr ControlRun kNextButton[] = {kRightLower};
constexpr ControlRun kPreviousButton[] = {kLeftLower};
constexpr ControlRun kBrowseButtons[] = {2 * Button(Img::Browse)};
constexpr ControlRun kReelEditButton[] = {Button(Img::ReelEditButton)};
constexpr ControlRun kAlignButton[] = {Button(Img::AlignCmp)};
constexpr ControlRun kTickOnly[] = {kTick};
constexpr ControlRun kSymbolBitmaps[] = {kSymbolSlots * Image(Img::Blank)};
constexpr ControlRun kSymbolFrames[] = {kSymbolSlots * kOutline};
constexpr ControlRun kOutlineOnly[] = {kOutline};
constexpr ControlRun kLoadSymbolButton[] = {Button(Img::LoadSymbolButton)};
constexpr ControlRun kLoadSymbolFolderButton[] = {Button(Img::LoadSymbolFolderButton)};

// Stringifies the member for the slice's name and instantiates StatesOf for it, so each entry
// names its member only once; the run array becomes the slice's span.
#define SLICE(group, member, first, runs)                               \
    {                                                                   \
        group, #member, &StatesOf<&EditorControls::member>, first, runs \
    }

// Each member may appear in several slices with different first elements, as coinsFields does in
// groups 7, 18, 19, 20 and 28; groups 5 and 6 have no slice.
const EditorControlSlice kSlices[] = {
    SLICE(1, tabButtons, 0, kTabButtons),
    SLICE(1, kindButtons, 0, kKindButtons),
    SLICE(2, switchToggleButtons, 0, kSwitchToggles),
    SLICE(3, dipToggles, 0, kDipToggles),
    SLICE(3, dipNameBoxes, 0, kDipNameBoxes),
    SLICE(4, setupControls, 0, kSetupControls),
    SLICE(7, coinsFields, 105, kCoinsFields105),
    SLICE(8, serviceTickBoxes, 0, kServiceTickBoxes),
    SLICE(8, testButton, 0, kTestButton),
    SLICE(9, commonFields, 0, kCommonFields),
    SLICE(10, lampFields, 0, kLampFields),
    SLICE(11, alwaysLitFields, 0, kAlwaysLitFields),
    SLICE(12, floTubeFields, 0, kFloTubeFields),
    SLICE(13, alphaDisplayFields, 0, kDisplayFields),
    SLICE(14, alphaDotImage, 0, kAlphaDotImage),
    SLICE(14, dotDisplayFields, 0, kDisplayFields),
    SLICE(15, digitFields, 0, kDigitFields),
    SLICE(16, reelsFields, 0, kReelsFields),
    SLICE(17, coinLampFields, 0, kCoinLampFields),
    SLICE(18, coinsFields, 44, kCoinsFields44),
    SLICE(19, coinsFields, 53, kCoinsFields53),
    SLICE(20, coinsFields, 0, kCoinsFields0),
    SLICE(20, importButton, 0, kImportButton),
    SLICE(20, importCloseButton, 0, kImportCloseButton),
    SLICE(21, pageImportButtons, 0, kPageImportButtons),
    SLICE(21, pageExportButtons, 0, kPageExportButtons),
    SLICE(22, importFade, 0, kFade),
    SLICE(22, importPages, 0, kImportPagesLook),
    SLICE(23, reelPopUpFade, 0, kFade),
    SLICE(23, reelPopUpBack, 0, kReelBack),
    SLICE(23, reelPreviews, 0, kReelPreviews),
    SLICE(23, reelOptionButtons, 0, kReelOptionButtons),
    SLICE(24, reelCloseButton, 0, kCloseButton),
    SLICE(24, reelImportButton, 0, kImportButton),
    SLICE(24, reelExportButton, 0, kExportButton),
    SLICE(24, removeBlackButton, 0, kRemoveBlackButton),
    SLICE(24, generateButton, 0, kGenerateButton),
    SLICE(24, reelNextButton, 0, kNextButton),
    SLICE(24, reelPreviousButton, 0, kPreviousButton),
    SLICE(24, browseButtons, 0, kBrowseButtons),
    SLICE(24, reelEditButton, 0, kReelEditButton),
    SLICE(24, alignButton, 0, kAlignButton),
    SLICE(24, alignAllTick, 0, kTickOnly),
    SLICE(25, symbolBitmaps, 0, kSymbolBitmaps),
    SLICE(25, symbolFrames, 0, kSymbolFrames),
    SLICE(26, reelImportFrame, 0, kOutlineOnly),
    SLICE(26, loadSymbolButton, 0, kLoadSymbolButton),
    SLICE(26, loadSymbolFolderButton, 0, kLoadSymbolFolderButton),
    SLICE(27, segmentLampFields, 0, kSegmentLampFields),
    SLICE(28, coinsFields, 19, kCoinsFields19),
    SLICE(28, prismFields, 0, kPrismFields),
};

#undef SLICE

}  // namespace

// Sums the runs' counts rather than counting runs: kCoinsFields0 has ten runs but 19 elements, and
// kSwitchToggles is a single run of 80.
int EditorControlSlice::Count() const
{
    int count = 0;
    for (const ControlRun& run : runs) count += run.count;
    return count;
}

// A view over the table with static storage, so the span stays valid for the whole program.
std::span<const EditorControlSlice> EditorControlSlices()
{
    return kSlices;
}

// The returned state pointers point into `controls`, so the list is usable only while that object
// lives.
std::vector<EditorControl> ListEditorControls(EditorControls& controls)
{
    std::vector<EditorControl> list;
    for (const EditorControlSlice& slice : kSlices) {
        // Starts at the slice's first element; for the coinsFields slice from 44, the nine runs of
        // kCoinsFields44 then take elements 44 to 52 in turn.
        ControlState* state = slice.states(controls) + slice.first;
        for (const ControlRun& run : slice.runs) {
            for (int i = 0; i < run.count; ++i) {
                // Each element gets a copy of its run with count 1, keeping its kind, image and
                // frames, as EditorControl's look expects.
                ControlRun look = run;
                look.count = 1;
                list.push_back({slice.group, state++, look});
            }
        }
    }
    return list;
}
