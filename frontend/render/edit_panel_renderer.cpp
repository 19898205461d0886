/*
 * Draws the editor's panel at the corner in editor.panel. RenderEditPanel paints the fixed parts:
 * background, service row, tab frame and tab buttons, and, for tabs with kinds, the kind strip,
 * kind buttons and item row. RenderEditTab, RenderSwitchGrid and RenderValueRows draw the current
 * page's rows. IsValueRow splits a page's rows into value rows and the others, so calling
 * DrawPageRows once with each flag draws every row exactly once. PaintRow paints each row as a
 * text box or a button at the panel corner plus the row's offset. Only the panel's picture draws
 * can make these functions give false; button and text-box paints are not checked.
 */
#include "frontend/render/edit_panel_renderer.h"

#include <span>

#include "frontend/editor/panel_selection.h"
#include "frontend/render/coins_tab_renderer.h"

namespace {

constexpr float kWhite[4] = {1, 1, 1, 1};
constexpr float kBlack[4] = {0, 0, 0, 1};  // the service row's and the tab buttons' labels

// The service row: three tick boxes and the test button.
constexpr int kServiceY = 120;
// Tick box i sits at kServiceTickX[i]. The third box ends at 228 + 20 = 248, so the test button at
// 250 starts two pixels past it.
constexpr int kServiceTickX[kServiceTicks] = {76, 152, 228};
constexpr int kTestButtonX = 250;
constexpr float kWideButton = 60, kSideButton = 20;

// Tab t in five columns and two rows; kind k in one row below them.
constexpr int kTabX = 8, kTabY = 45, kTabColumnStep = 61, kTabRowStep = 25, kTabColumns = 5;
// Kind k lands at x = 8 + 61 * k, reusing the tab column step, so kind 2 is at 130, in line with
// tab column 2.
constexpr int kKindX = 8, kKindY = 178;

// The kind strip: one of five columns of the tab's picture.
constexpr float kStripX = 9, kStripY = 210, kStripWidth = 302, kStripHeight = 517, kStripColumn = 0.2f;

// Every control the panel draws; the pop-ups' controls are drawn elsewhere.
template <size_t N>
std::span<ControlState> All(std::array<ControlState, N>& states)
{
    // The array converts to a span over all N controls, so HidePanelControls can loop over groups
    // of any size the same way.
    return states;
}
std::span<ControlState> All(ControlState& state)
{
    // A single control becomes a span of one, so it can sit in the same list as the arrays.
    return {&state, 1};
}

bool IsTextBox(const PanelRow& row)
{
    // Fields and labels both show text; every other role, ticks included, is painted as a button.
    return row.role == RowRole::Field || row.role == RowRole::Label;
}

// The row's control where the row places it; a text box shows its control's text.
void PaintRow(PanelDrawing& drawing, const PanelRow& row, uint8_t frame)
{
    EditorState& editor = drawing.context.editor;
    // The control is reached through the editor's controls, so text set on it beforehand by
    // DrawPanelRow is what the box paints.
    ControlState& control = row.control.In(editor.controls);
    const float x = float(editor.panel.x + row.x), y = float(editor.panel.y + row.y);
    if (IsTextBox(row))
        drawing.painter.TextBox(control, x, y, row.width, kPanelRowHeight, row.textX, row.textY);
    else
        drawing.painter.Button(control, x, y, row.width, kPanelRowHeight, kWhite, frame);
}

}  // namespace

int32_t PanelX(float screenWidth, int32_t panelOffset)
{
    // The float difference is truncated toward zero: a width of 1000.7 with offset 300 gives
    // 700.7, so the panel starts at 700.
    return static_cast<int32_t>(screenWidth - static_cast<float>(panelOffset));
}

void HidePanelControls(EditorControls& c)
{
    // Each entry views one group of controls; a group left out of this list is not reset by this
    // call.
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
    EditorState& editor = drawing.context.editor;
    PanelPainter& painter = drawing.painter;
    EditorControls& controls = editor.controls;
    const IntRect& panel = editor.panel;
    const float px = float(panel.x), py = float(panel.y);

    // A failed background draw ends the panel before any control is placed.
    if (!painter.Picture(EditorBitmap::PanelBackground, px, py, float(panel.w), float(panel.h), 0, 1, true))
        return false;
    // Each tick box's frame is its flag in editor.serviceTicks, so the box shows its state; the
    // test button always uses frame 0.
    for (int i = 0; i < kServiceTicks; ++i)
        painter.Button(controls.serviceTickBoxes[size_t(i)], px + kServiceTickX[i], py + kServiceY,
                       kSideButton, kPanelRowHeight, kBlack, editor.serviceTicks[size_t(i)]);
    painter.Button(controls.testButton, px + kTestButtonX, py + kServiceY, kWideButton, kPanelRowHeight,
                   kBlack, 0);

    const int tab = editor.currentTab;
    // A tab outside 0 .. kEditTabs - 1 gets no frame picture, but the tab buttons below are still
    // drawn. The frame picture is picked by its offset from TabFrame0.
    if (tab >= 0 && tab < kEditTabs) {
        const IntRect& frame = editor.tabFrame;
        const auto picture = EditorBitmap(int(EditorBitmap::TabFrame0) + tab);
        if (!painter.Picture(picture, px + frame.x, py + frame.y, float(frame.w), float(frame.h), 0, 1, true))
            return false;
    }
    // Tab t goes to column t % 5 and row t / 5: tab 7 is at x = 8 + 61 * 2 = 130, y = 45 + 25 * 1
    // = 70.
    for (int t = 0; t < kEditTabs; ++t)
        painter.Button(controls.tabButtons[size_t(t)], px + kTabX + kTabColumnStep * (t % kTabColumns),
                       py + kTabY + kTabRowStep * (t / kTabColumns), kWideButton, kPanelRowHeight, kBlack, 0);
    // Tabs from kWithKinds on have no kinds, so the strip, kind buttons and item row are not drawn
    // for them.
    if (tab < 0 || tab >= edit_tab::kWithKinds) return true;

    const int kind = editor.tabKind[size_t(tab)];
    // Each kind is a fifth of the strip picture's width: kind 3 samples u from 0.6 to 0.8.
    const float uLeft = kStripColumn * float(kind);
    if (!painter.Picture(EditorBitmap(int(EditorBitmap::KindStrip0) + tab), px + kStripX, py + kStripY,
                         kStripWidth, kStripHeight, uLeft, uLeft + kStripColumn, false))
        return false;
    // The kind buttons' picture has a column per tab.
    for (int k = 0; k < kEditKinds; ++k)
        painter.Button(controls.kindButtons[size_t(k)], px + kKindX + kTabColumnStep * k, py + kKindY,
                       kWideButton, kPanelRowHeight, kWhite, uint8_t(tab));

    // The item row's field, next and previous controls are drawn for item 0 whatever the page's
    // current item is.
    const ItemRow& itemRow = PanelItemRow();
    for (const PanelRow* row : {&itemRow.field, &itemRow.next, &itemRow.previous})
        DrawPanelRow(drawing, *row, 0);
    return true;
}

bool RenderEditTab(PanelDrawing& drawing)
{
    const EditorState& editor = drawing.context.editor;
    const int tab = editor.currentTab;
    // Coins is tested before the range check, so it gets its own drawing wherever it stands among
    // the tabs.
    if (tab == edit_tab::kCoins) return RenderCoinsTab(drawing);
    // The Switches tab is the grid's; Publish has no page.
    if (tab < 0 || tab >= edit_tab::kSwitches) return true;
    // Only the page's non-value rows are drawn here; RenderValueRows draws the others. A kind with
    // no page draws nothing.
    if (const PanelPage* page = CurrentPage(editor)) DrawPageRows(drawing, *page, false);
    return true;
}

bool RenderSwitchGrid(PanelDrawing& drawing)
{
    const EditorState& editor = drawing.context.editor;
    if (editor.currentTab != edit_tab::kSwitches) return true;
    if (const PanelPage* page = CurrentPage(editor)) DrawPageRows(drawing, *page, false);
    return true;
}

bool RenderValueRows(PanelDrawing& drawing)
{
    EditorState& editor = drawing.context.editor;
    const int tab = editor.currentTab;
    // The same tabs as RenderEditTab's page range; the Switches grid and later tabs have no value
    // rows drawn here.
    if (tab < 0 || tab >= edit_tab::kSwitches) return true;
    if (const PanelPage* page = CurrentPage(editor)) {
        DrawPageRows(drawing, *page, true);
        return true;
    }
    // A kind of tabs 0 to 3 without components still shows the rows, empty: they are the same controls at the
    // same places on every page of these tabs, and nothing acts on them here.
    if (tab >= edit_tab::kCoins) return true;
    // With no page for the kind, the value rows come from the Lamps tab's kind 0 page. Each row's
    // text is cleared so no earlier number shows, and it is painted with frame 0.
    for (const PanelRow& row : PageOf(edit_tab::kLamps, 0)->rows) {
        if (!IsValueRow(row, editor.controls)) continue;
        row.control.In(editor.controls).text.Clear();
        PaintRow(drawing, row, 0);
    }
    return true;
}

bool IsValueRow(const PanelRow& row, EditorControls& controls)
{
    const ControlState* control = &row.control.In(controls);
    const auto& common = controls.commonFields;
    // The controls are compared by address, so this holds only while Position(0) through
    // Subtract(3) are consecutive in commonFields in that order.
    return control >= &common[common_field::Position(0)] && control <= &common[common_field::Subtract(3)];
}

void DrawPanelRow(PanelDrawing& drawing, const PanelRow& row, int item)
{
    PanelContext& context = drawing.context;
    if (IsTextBox(row)) {
        // The text is set before PaintRow, so the box paints this frame's value.
        if (const std::optional<std::string> text = ShownText(row, context, item))
            row.control.In(context.editor.controls).text.Set(text->c_str());
        PaintRow(drawing, row, 0);
    } else {
        // Tick rows take their frame from TickFrame for this item; other buttons use frame 0.
        PaintRow(drawing, row, row.role == RowRole::Tick ? TickFrame(row, context, item) : 0);
    }
}

void DrawPageRows(PanelDrawing& drawing, const PanelPage& page, bool valueRows)
{
    // The item is fetched once per page and shared by every row, so all rows show the same record.
    const int item = PageItem(page, drawing.context.editor);
    for (const PanelRow& row : page.rows)
        if (IsValueRow(row, drawing.context.editor.controls) == valueRows) DrawPanelRow(drawing, row, item);
}
