// An open edit panel over a fresh layout, a recording fake core, and a stand-in for the drawing that places
// every control where the panel is drawn this frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frontend/editor/edit_panel.h"
#include "frontend/editor/edit_typing.h"
#include "frontend/editor/panel_selection.h"
#include "tests/game/fake_cores.h"

// What the panel starts outside itself.
struct RecordingHooks : EditPanelHooks {
    std::vector<std::string> calls;
    bool reelImportLoads = true;

    bool OpenReelImport(int reel) override
    {
        calls.push_back("OpenReelImport(" + std::to_string(reel) + ")");
        return reelImportLoads;
    }
    void AlignComponents(bool alignAll) override
    {
        calls.push_back(alignAll ? "AlignComponents(all)" : "AlignComponents");
    }
};

class PanelTest : public testing::Test {
protected:
    explicit PanelTest(int coreType = kCoreImpact)
    {
        LoadCore(tech, coreType);
        game->machine.coreType = uint8_t(coreType);
        game->screenWidth = kScreenWidth;
        game->editMode = game->panelOpening = 1;
        editor->controls.tabButtons[0].hit.state = mouse_state::kSelected;
        editor->controls.kindButtons[0].hit.state = mouse_state::kSelected;
        Frame(250.0f);  // fully out
        CoreCalls();
    }

    static constexpr int kScreenWidth = 1366;

    int PanelX() const { return kScreenWidth - editor->panelOffset; }

    // The panel as drawn: the tab buttons and service row always, the kind buttons and item row on tabs 0 to 4,
    // the current page's controls.
    void Draw()
    {
        const int px = PanelX();
        auto place = [](ControlState& c, int x, int y, int w) {
            c.x = float(x);
            c.y = float(y);
            c.w = float(w);
            c.h = float(kRowHeight);
        };
        EditorControls& controls = editor->controls;
        for (int t = 0; t < kEditTabs; ++t)
            place(controls.tabButtons[t], px + 8 + 61 * (t % 5), 45 + 25 * (t / 5), 60);
        for (int i = 0; i < kServiceTicks; ++i)
            place(controls.serviceTickBoxes[i], px + 76 * (i + 1), 120, 20);
        place(controls.testButton, px + 250, 120, 60);
        if (editor->currentTab < 5) {
            for (int k = 0; k < kEditKinds; ++k) place(controls.kindButtons[k], px + 8 + 61 * k, 178, 60);
            const ItemRow& item = PanelItemRow();
            for (const PanelRow* row : {&item.field, &item.next, &item.previous})
                place(row->control.In(controls), px + row->x, row->y, row->width);
        }
        if (const PanelPage* page = CurrentPage(*editor)) {
            for (const PanelRow& row : page->rows)
                place(row.control.In(controls), px + row.x, row.y, row.width);
        }
    }

    uint8_t Frame(float ms = 16.0f, int mouseX = 0, int mouseY = 0, bool leftDown = false)
    {
        InputSnapshot input;
        input.mouseX = mouseX;
        input.mouseY = mouseY;
        input.leftDown = leftDown;
        const uint8_t result = panel.Frame(input, ms);
        game->machineInput.ApplyTo(game->records, tech);  // as the game screen's frame ends
        panel.SendMeterEnable();
        TakeFrameCalls();
        return result;
    }

    // The core's calls since the last look. Unless `keepTestSwitchRelease` is set, the release of the test
    // button's switches that every frame sends while the button is up is left out.
    std::vector<std::string> CoreCalls()
    {
        TakeFrameCalls();
        std::vector<std::string> calls;
        calls.swap(calls_);
        return calls;
    }

    // Pressed and released over the control where it was last drawn; the result of the releasing frame.
    uint8_t Click(ControlState& control)
    {
        Draw();
        const int x = int(control.x) + 2, y = int(control.y) + 2;
        Frame(16.0f, x, y, true);
        Draw();
        const uint8_t result = Frame(16.0f, x, y, false);
        Draw();
        return result;
    }

    void Select(int tab, int kind, int item = 0)
    {
        SelectEditTab(game->records, *editor, tab, kind);
        SelectedIndexOf(*editor) = item;
        Draw();
    }

    // Types the characters (digits, letters, '.', '-') as their keys.
    void Type(const std::string& characters)
    {
        for (char c : characters) {
            int code = 0;
            while (code < 256 && TextLine::KeyToChar(uint8_t(code), false) != uint8_t(c)) ++code;
            ASSERT_LT(code, 256) << "no key types '" << c << "'";
            typing.TypeKey(uint8_t(code), false);
        }
    }

    bool keepTestSwitchRelease = false;

    std::unique_ptr<GameState> game = std::make_unique<GameState>();
    std::unique_ptr<EditorState> editor = std::make_unique<EditorState>();
    FakeCores cores;
    TechClass tech{cores.Opener("full")};
    RecordingHooks hooks;
    EditPanel panel{*game, *editor, tech, hooks};
    EditTyping typing{*game, *editor, tech};
    EditorControls& controls = editor->controls;

private:
    void TakeFrameCalls()
    {
        std::vector<std::string> calls;
        calls.swap(cores.Core().calls);
        static const std::vector<std::string> kReleases[] = {
            {"TurnSwitchOff(255)"}, {"TurnSwitchOff(63)", "TurnSwitchOff(255)"}, {"TurnSwitchOff(21)"}};
        const uint8_t core = game->machine.coreType;
        if (!keepTestSwitchRelease && core < 3) {
            for (const std::string& release : kReleases[core]) {
                const auto found = std::find(calls.begin(), calls.end(), release);
                if (found != calls.end()) calls.erase(found);
            }
        }
        calls_.insert(calls_.end(), calls.begin(), calls.end());
    }

    std::vector<std::string> calls_;
};
