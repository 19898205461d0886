// An editor in edit mode over a layout seen through a scaled and shifted view, a fake SYSTEM6 core that records
// its calls, and recording fakes of the edit panel and the lamp maps.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/editor/edit_panel_selection.h"
#include "frontend/editor/editor_mouse.h"
#include "frontend/editor/lamp_map_queries.h"
#include "tests/game/fake_cores.h"

// Selects as the panel does for the kinds used here, and records every call.
struct RecordingPanel : EditPanelSelection {
    explicit RecordingPanel(EditorState& state) : editor(state) {}

    void SelectEditTab(int tab, int kind) override
    {
        calls.push_back("SelectEditTab(" + std::to_string(tab) + "," + std::to_string(kind) + ")");
        editor.currentTab = tab;
        editor.tabKind[tab] = kind;
    }
    void ShowReelType() override { calls.push_back("ShowReelType"); }
    void RefreshLampFields() override { calls.push_back("RefreshLampFields"); }

    EditorState& editor;
    std::vector<std::string> calls;
};

// One lamp region per layer: every point of a rectangle, edges included.
struct FakeLampMaps : LampMapQueries {
    bool IsLampPixel(int layer, int x, int y) override
    {
        asked.push_back({layer, x, y});
        return Holds(layer, x, y);
    }
    std::optional<IntRect> LampRegionBounds(int layer, int x, int y) override
    {
        asked.push_back({layer, x, y});
        if (!Holds(layer, x, y)) return std::nullopt;
        return regions[layer];
    }
    bool Holds(int layer, int x, int y) const
    {
        const std::optional<IntRect>& r = regions[layer];
        return r && x >= r->x && x <= r->x + r->w && y >= r->y && y <= r->y + r->h;
    }

    struct Question {
        int layer, x, y;
        bool operator==(const Question&) const = default;
    };
    std::optional<IntRect> regions[kLampLayers];
    std::vector<Question> asked;
};

class EditorMouseTest : public testing::Test {
protected:
    // Layout point (x, y) is drawn at screen (2x + 20, 2y + 10).
    static constexpr ViewTransform kView{10.0f, 20.0f, 2.0f, 5.0f, -5.0f};
    static int ScreenX(float x) { return static_cast<int>(kView.ToScreenX(x)); }
    static int ScreenY(float y) { return static_cast<int>(kView.ToScreenY(y)); }

    EditorMouseTest()
    {
        LoadCore(tech, kCoreImpact);
        TakeCoreCalls();
        game->editMode = 1;
        game->records.view = kView;
        game->lampsPopUp.Initialize(204, 72, 1280, 800, 204, 192);  // the shipped grids, a 1280 x 800 window
    }

    enum Keys { kPlain = 0, kShift = 1, kControl = 2 };

    // One frame of the editor mouse at layout point (x, y).
    void Frame(float x, float y, bool left, int keys = kPlain, bool right = false)
    {
        uint8_t pressed[256] = {};
        if (keys & kShift) pressed[InputSnapshot::kLeftShift] = 0x80;
        if (keys & kControl) pressed[InputSnapshot::kRightControl] = 0x80;
        InputSnapshot input;
        input.keys = pressed;
        input.mouseX = ScreenX(x);
        input.mouseY = ScreenY(y);
        input.leftDown = left;
        input.rightDown = right;
        mouse.HandleEditMouse(input);
        game->machineInput.ApplyTo(game->records, tech);
    }
    // A press and its release at one point.
    void Click(float x, float y, int keys = kPlain)
    {
        Frame(x, y, true, keys);
        Frame(x, y, false, keys);
    }

    std::vector<std::string> TakeCoreCalls()
    {
        std::vector<std::string> calls;
        calls.swap(cores.Core().calls);
        return calls;
    }

    static void Place(float& x, float& y, float& w, float& h, LayoutRect rect)
    {
        x = rect.x;
        y = rect.y;
        w = rect.w;
        h = rect.h;
    }
    void PlaceLamp(int index, LayoutRect rect)
    {
        LampRecord& lamp = game->records.lamps[index];
        Place(lamp.x, lamp.y, lamp.w, lamp.h, rect);
    }
    LayoutRect LampRect(int index) const
    {
        const LampRecord& lamp = game->records.lamps[index];
        return {lamp.x, lamp.y, lamp.w, lamp.h};
    }

    std::unique_ptr<GameState> game = std::make_unique<GameState>();
    std::unique_ptr<EditorState> editor = std::make_unique<EditorState>();
    FakeCores cores;
    TechClass tech{cores.Opener("full")};
    RecordingPanel panel{*editor};
    FakeLampMaps maps;
    EditorMouse mouse{*game, *editor, panel, maps};
};

inline bool operator==(const LayoutRect& a, const LayoutRect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

inline std::ostream& operator<<(std::ostream& out, const LayoutRect& r)
{
    return out << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}
