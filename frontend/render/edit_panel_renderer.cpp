#include "frontend/render/edit_panel_renderer.h"

#include <span>
#include <string>

namespace {

constexpr int kTabsWithKinds = 5;  // Lamps, LEDs, Reels, Displays and Coins have kinds and an item row
constexpr int kReelsTab = 2;

constexpr float kWhite[4] = {1, 1, 1, 1};
constexpr float kBlack[4] = {0, 0, 0, 1};  // the service row's and the tab buttons' labels

// The service row: three tick boxes and the test button.
constexpr int kServiceY = 120;
constexpr int kServiceTickX[kServiceTicks] = {76, 152, 228};
constexpr int kTestButtonX = 250;
constexpr float kWideButton = 60, kSideButton = 20;

// Tab t in five columns and two rows; kind k in one row below them.
constexpr int kTabX = 8, kTabY = 45, kTabColumnStep = 61, kTabRowStep = 25, kTabColumns = 5;
constexpr int kKindX = 8, kKindY = 178;

// The kind strip: one of five columns of the tab's picture.
constexpr float kStripX = 9, kStripY = 210, kStripWidth = 302, kStripHeight = 517, kStripColumn = 0.2f;

// The item row.
constexpr int kItemX = 104, kItemY = 260, kItemWidth = 30, kNextX = 137, kPreviousX = 81;
constexpr float kTextInset = 4;

// Every control the panel draws; the pop-ups' controls are drawn elsewhere.
template <size_t N>
std::span<ControlState> All(std::array<ControlState, N>& states)
{
    return states;
}
std::span<ControlState> All(ControlState& state)
{
    return {&state, 1};
}

}  // namespace

int32_t PanelX(float screenWidth, int32_t panelOffset)
{
    return static_cast<int32_t>(screenWidth - static_cast<float>(panelOffset));
}

void HidePanelControls(EditorControls& c)
{
    const std::span<ControlState> panel[] = {
        All(c.tabButtons),    All(c.kindButtons),        All(c.switchToggleButtons), All(c.dipToggles),
        All(c.dipNameBoxes),  All(c.setupControls),      All(c.coinsFields),         All(c.serviceTickBoxes),
        All(c.testButton),    All(c.commonFields),       All(c.lampFields),          All(c.alwaysLitFields),
        All(c.floTubeFields), All(c.alphaDisplayFields), All(c.dotDisplayFields),    All(c.digitFields),
        All(c.reelsFields),   All(c.coinLampFields),     All(c.importButton),        All(c.reelEditButton),
        All(c.alignButton),   All(c.alignAllTick),       All(c.segmentLampFields),   All(c.prismFields)};
    for (std::span<ControlState> states : panel)
        for (ControlState& state : states) HideControl(state);
}

bool RenderEditPanel(PanelDrawing& drawing)
{
    EditorState& editor = drawing.editor;
    PanelPainter& painter = drawing.painter;
    EditorControls& controls = editor.controls;
    const IntRect& panel = editor.panel;
    const float px = float(panel.x), py = float(panel.y);

    if (!painter.Picture(EditorBitmap::PanelBackground, px, py, float(panel.w), float(panel.h), 0, 1, true))
        return false;
    for (int i = 0; i < kServiceTicks; ++i)
        painter.Button(controls.serviceTickBoxes[size_t(i)], px + kServiceTickX[i], py + kServiceY,
                       kSideButton, kPanelRowHeight, kBlack, editor.serviceTicks[size_t(i)]);
    painter.Button(controls.testButton, px + kTestButtonX, py + kServiceY, kWideButton, kPanelRowHeight,
                   kBlack, 0);

    const int tab = editor.currentTab;
    if (tab >= 0 && tab < kEditTabs) {
        const IntRect& frame = editor.tabFrame;
        const auto picture = EditorBitmap(int(EditorBitmap::TabFrame0) + tab);
        if (!painter.Picture(picture, px + frame.x, py + frame.y, float(frame.w), float(frame.h), 0, 1, true))
            return false;
    }
    for (int t = 0; t < kEditTabs; ++t)
        painter.Button(controls.tabButtons[size_t(t)], px + kTabX + kTabColumnStep * (t % kTabColumns),
                       py + kTabY + kTabRowStep * (t / kTabColumns), kWideButton, kPanelRowHeight, kBlack, 0);
    if (tab < 0 || tab >= kTabsWithKinds) return true;

    const int kind = editor.tabKind[size_t(tab)];
    const float uLeft = kStripColumn * float(kind);
    if (!painter.Picture(EditorBitmap(int(EditorBitmap::KindStrip0) + tab), px + kStripX, py + kStripY,
                         kStripWidth, kStripHeight, uLeft, uLeft + kStripColumn, false))
        return false;
    // The kind buttons' picture has a column per tab.
    for (int k = 0; k < kEditKinds; ++k)
        painter.Button(controls.kindButtons[size_t(k)], px + kKindX + kTabColumnStep * k, py + kKindY,
                       kWideButton, kPanelRowHeight, kWhite, uint8_t(tab));

    // The item row shows the tab's one reel on the Reels tab.
    const bool kindInRange = kind >= 0 && kind < kEditKinds;
    const int32_t item = tab == kReelsTab ? editor.selectedIndex[kReelsTab][0]
                         : kindInRange    ? editor.selectedIndex[size_t(tab)][size_t(kind)]
                                          : 0;
    ControlState& itemField = controls.commonFields[common_field::kItem];
    itemField.text.Set(std::to_string(item).c_str());
    painter.TextBox(itemField, px + kItemX, py + kItemY, kItemWidth, kPanelRowHeight, kTextInset, kTextInset);
    painter.Button(controls.commonFields[common_field::kNextItem], px + kNextX, py + kItemY, kSideButton,
                   kPanelRowHeight, kWhite, 0);
    painter.Button(controls.commonFields[common_field::kPreviousItem], px + kPreviousX, py + kItemY,
                   kSideButton, kPanelRowHeight, kWhite, 0);
    return true;
}

bool RenderEditTab(PanelDrawing&)
{
    return true;
}

bool RenderSwitchGrid(PanelDrawing&)
{
    return true;
}

bool RenderValueRows(PanelDrawing&)
{
    return true;
}
