#include "frontend/editor/editor_mouse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frontend/controls/mouse_state.h"
#include "frontend/editor/edge_bands.h"
#include "frontend/editor/layout_point.h"
#include "frontend/game/play_controls.h"

namespace {

constexpr float kLightCentreReach = 5.0f;  // screen pixels around a light centre that grab it

LayoutRect RectOf(const LampRecord& lamp)
{
    return {lamp.x, lamp.y, lamp.w, lamp.h};
}

LayoutPoint LightCentre(const LampRecord& lamp)
{
    return {lamp.lightCentreX * lamp.w + lamp.x, lamp.lightCentreY * lamp.h + lamp.y};
}

}  // namespace

void EditorMouse::HandleEditMouse(const InputSnapshot& input)
{
    Pointer p;
    p.x = input.mouseX;
    p.y = input.mouseY;
    p.shift = input.ShiftDown();
    p.control = input.ControlDown();
    if (const std::optional<LayoutPoint> point = MouseInLayout(game_.records.view, p.x, p.y)) {
        p.lx = point->x;
        p.ly = point->y;
        p.onLayout = true;
    }

    if (input.rightDown)  // the left button waits while the right one is held
        RightButton(p, input.leftDown);
    else if (input.leftDown)
        game_.mouseLatch == 0 ? Press(p) : Drag(p);
    else if (game_.mouseLatch != 0)
        Release();
    else
        Hover(p);
}

void EditorMouse::RightButton(const Pointer& p, bool leftDown)
{
    if (RightButtonOnLamp(p)) return;  // cursor and latch as they were
    game_.cursorType = cursor_type::kNormal;
    game_.mouseLatch = leftDown ? 1 : 0;
}

// Works on the current hit lamp's layer while the Lamps tab shows lamps. Repeats every frame the button is held.
bool EditorMouse::RightButtonOnLamp(const Pointer& p)
{
    if (SelectedLamp() == nullptr || !p.onLayout) return false;
    LampRecord* lamp = CurrentHitLamp();
    int32_t px = 0, py = 0;
    const bool onMap =
        lamp != nullptr && lamp->onImage < kLampLayers && WholePixel(p.lx, px) && WholePixel(p.ly, py);
    if (p.shift) {
        const std::optional<IntRect> region =
            onMap ? lampMaps_.LampRegionBounds(lamp->onImage, px, py) : std::nullopt;
        if (!region) return false;
        lamp->x = static_cast<float>(region->x);
        lamp->y = static_cast<float>(region->y);
        lamp->w = static_cast<float>(region->w);
        lamp->h = static_cast<float>(region->h);
        return true;
    }
    if (!onMap || !lampMaps_.IsLampPixel(lamp->onImage, px, py)) {
        game_.lampsPopUp.Hide();
        return false;
    }
    if (!OnScreenRect(p, RectOf(*lamp))) return false;
    game_.lampsPopUp.Open(p.x, p.y, px, py, lamp->onImage);
    return true;
}

void EditorMouse::Press(const Pointer& p)
{
    game_.mouseLatch = 1;
    if (!p.onLayout) {
        game_.cursorType = cursor_type::kNormal;
        return;
    }
    const std::optional<PickedComponent> selected = SelectedComponent(editor_);
    if (LampRecord* lamp = SelectedLamp(); lamp != nullptr && p.control) {
        // The light-centre grab; the press goes on.
        const LayoutPoint centre = LightCentre(*lamp);
        editor_.drag.active = 1;
        editor_.drag.offsetX = p.lx - centre.x;
        editor_.drag.offsetY = p.ly - centre.y;
        game_.cursorType = cursor_type::kLightCentre;
    }
    if (p.shift && selected && GrabSelectedEdge(p, *selected)) return;
    if (InsidePanel(p)) {
        game_.cursorType = cursor_type::kNormal;
        return;
    }
    if (PressLamps(p) || PressOtherFamilies(p)) return;

    const LayoutRect viewRect = game_.records.viewRect;
    if (OnScreenRect(p, viewRect)) {
        // Nothing picked, but the view rectangle is there: the Details tab moves it. The tab stays.
        if (p.shift && selected && selected->family->id == ComponentKind::ViewRect) StartMove(p, viewRect);
        return;
    }
    game_.cursorType = cursor_type::kNormal;
}

bool EditorMouse::GrabSelectedEdge(const Pointer& p, const PickedComponent& selected)
{
    if (!selected.family->edges || !BandsActive(*selected.family)) return false;
    const LayoutRect rect = selected.Rect(game_.records);
    const Band band = BandAt(game_.records.view, rect, p.x, p.y, true);
    if (band == Band::None || band == Band::Inside) return false;
    GrabEdge(band, rect, {p.lx, p.ly}, editor_.drag);
    game_.cursorType = CursorOf(band);
    return true;
}

// Every lamp under the mouse goes into the hit list, which holds the first kLampHitSlots of them; repeated
// plain clicks step through it, a Shift click keeps its place. With Control only the first lamp counts: a
// switch button closes its switch, and nothing is selected.
bool EditorMouse::PressLamps(const Pointer& p)
{
    editor_.lampHitCount = 0;
    for (int i = 0; i < kLampCount && editor_.lampHitCount < kLampHitSlots; ++i) {
        if (!OnScreenRect(p, RectOf(game_.records.lamps[i]))) continue;
        editor_.lampHits[editor_.lampHitCount++] = static_cast<uint16_t>(i);
        if (p.control) break;
    }
    if (editor_.lampHitCount == 0) return false;
    if (!p.shift && !p.control) ++editor_.currentLampHit;
    // Past the list (a shorter list than the last one, or the step off its end) it starts again.
    if (editor_.currentLampHit >= editor_.lampHitCount) editor_.currentLampHit = 0;

    if (p.control) {
        const LampRecord& lamp = game_.records.lamps[editor_.lampHits[0]];
        if (lamp.isSwitchButton) {
            game_.machineInput.HoldSwitch(lamp.switchNumber);
            game_.cursorType = cursor_type::kSwitchButtonPressed;
        }
        return true;
    }
    const ComponentFamily& lamps = FamilyOf(ComponentKind::Lamp);
    const int index = editor_.lampHits[editor_.currentLampHit];
    panel_.SelectEditTab(lamps.tab, lamps.kind);
    editor_.selectedIndex[lamps.tab][lamps.kind] = index;
    if (p.shift) StartMove(p, lamps.rect(game_.records, index));
    panel_.RefreshLampFields();
    return true;
}

bool EditorMouse::PressOtherFamilies(const Pointer& p)
{
    for (const ComponentFamily& family : kComponentFamilies) {
        if (family.search != PressSearch::FirstHit) continue;
        const int index = FirstHit(family, game_.records, p.x, p.y);
        if (index == kNoComponent) continue;
        if (family.id == ComponentKind::CoinLamp && p.control) {
            // A coin slot as in play mode, not a selection.
            game_.machineInput.InsertCoin(index);
            game_.cursorType = cursor_type::kCoinSlotPressed;
            return true;
        }
        Select(family, index);
        if (p.shift) StartMove(p, family.rect(game_.records, index));
        if (family.refreshesLampFields) panel_.RefreshLampFields();
        return true;
    }
    return false;
}

void EditorMouse::Select(const ComponentFamily& family, int index)
{
    if (family.id == ComponentKind::Reel) {
        // The Reels tab shows the reel's type as its kind and keeps the selection in kind 0's entry.
        const uint32_t type = game_.records.reels[index].type;
        panel_.SelectEditTab(family.tab, static_cast<int>(std::min<uint32_t>(type, INT32_MAX)));
        editor_.selectedIndex[family.tab][0] = index;
        panel_.ShowReelType();
        return;
    }
    panel_.SelectEditTab(family.tab, family.kind);
    editor_.selectedIndex[family.tab][family.kind] = index;
}

void EditorMouse::StartMove(const Pointer& p, const LayoutRect& rect)
{
    editor_.drag.active = 1;
    editor_.drag.offsetX = p.lx - rect.x;
    editor_.drag.offsetY = p.ly - rect.y;
    game_.cursorType = cursor_type::kMove;
}

void EditorMouse::Drag(const Pointer& p)
{
    game_.cursorType = cursor_type::kNormal;  // unless something follows the mouse
    if (!p.onLayout) return;
    if (LampRecord* lamp = SelectedLamp();
        lamp != nullptr && p.control && editor_.drag.active && OnScreenRect(p, RectOf(*lamp))) {
        DragLightCentre(p, *lamp);
        return;
    }
    if (!p.shift) return;  // letting go of Shift pauses the drag; its flags stay until the release
    if (const std::optional<PickedComponent> selected = SelectedComponent(editor_))
        DragSelected(p, *selected);
}

void EditorMouse::DragLightCentre(const Pointer& p, LampRecord& lamp)
{
    game_.cursorType = cursor_type::kLightCentre;
    // The centre is a fraction of the lamp's size: an empty side has none.
    if (lamp.w == 0 || lamp.h == 0) return;
    const float fx = (p.lx - editor_.drag.offsetX - lamp.x) / lamp.w;
    const float fy = (p.ly - editor_.drag.offsetY - lamp.y) / lamp.h;
    if (std::isnan(fx) || std::isnan(fy)) return;
    lamp.lightCentreX = std::clamp(fx, 0.0f, 1.0f);
    lamp.lightCentreY = std::clamp(fy, 0.0f, 1.0f);
    panel_.RefreshLampFields();
}

// The first grabbed edge decides, else a move; move-only families take no edge.
void EditorMouse::DragSelected(const Pointer& p, const PickedComponent& selected)
{
    const ComponentFamily& family = *selected.family;
    const DragState& drag = editor_.drag;
    LayoutRect rect = selected.Rect(game_.records);
    if (const Band edge = family.edges ? DragEdge(drag, {p.lx, p.ly}, rect) : Band::None;
        edge != Band::None) {
        game_.cursorType = CursorOf(edge);
    } else if (drag.active) {
        rect.x = p.lx - drag.offsetX;
        rect.y = p.ly - drag.offsetY;
        game_.cursorType = family.moveCursor;
    } else {
        return;
    }
    family.store(game_.records, selected.index, rect);
}

void EditorMouse::Release()
{
    DragState& drag = editor_.drag;
    drag.active = drag.top = drag.right = drag.bottom = drag.left = 0;
    drag.offsetX = drag.offsetY = 0;
    game_.cursorType = cursor_type::kNormal;
    game_.mouseLatch = 0;
}

void EditorMouse::Hover(const Pointer& p)
{
    game_.mouseLatch = 0;
    game_.cursorType = cursor_type::kNormal;
    if (!p.onLayout) return;
    const ViewTransform& view = game_.records.view;
    if (const LampRecord* lamp = SelectedLamp(); lamp != nullptr && p.control) {
        const LayoutPoint centre = LightCentre(*lamp);
        const float cx = view.ToScreenX(centre.x);
        const float cy = view.ToScreenY(centre.y);
        const float mx = static_cast<float>(p.x);
        const float my = static_cast<float>(p.y);
        if (cx - kLightCentreReach <= mx && mx <= cx + kLightCentreReach && cy - kLightCentreReach <= my &&
            my <= cy + kLightCentreReach) {
            game_.cursorType = cursor_type::kLightCentre;
            return;
        }
    }
    if (!p.shift) return;
    const std::optional<PickedComponent> selected = SelectedComponent(editor_);
    if (selected && BandsActive(*selected->family))
        game_.cursorType =
            CursorOf(BandAt(view, selected->Rect(game_.records), p.x, p.y, selected->family->edges));
}

LampRecord* EditorMouse::SelectedLamp() const
{
    const std::optional<PickedComponent> selected = SelectedComponent(editor_);
    if (!selected || selected->family->id != ComponentKind::Lamp) return nullptr;
    return &game_.records.lamps[selected->index];
}

LampRecord* EditorMouse::CurrentHitLamp() const
{
    if (editor_.currentLampHit >= kLampHitSlots) return nullptr;
    const uint16_t lamp = editor_.lampHits[editor_.currentLampHit];
    return lamp < kLampCount ? &game_.records.lamps[lamp] : nullptr;
}

bool EditorMouse::BandsActive(const ComponentFamily& family) const
{
    return family.id != ComponentKind::Reel || editor_.tabKind[family.tab] == 0;
}

bool EditorMouse::InsidePanel(const Pointer& p) const
{
    const IntRect& panel = editor_.panel;
    return editor_.panelDrawn != 0 && InsideWithIntegerEdges(p.x, p.y, panel.x, panel.y, panel.w, panel.h);
}

bool EditorMouse::OnScreenRect(const Pointer& p, const LayoutRect& rect) const
{
    return ScreenRectHolds(game_.records.view, rect.x, rect.y, rect.w, rect.h, p.x, p.y);
}
