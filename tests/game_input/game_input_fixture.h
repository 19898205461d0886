// A game state in play, a fake SYSTEM6 core that records every call, and the editor's side as recording fakes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/game/edit_mode_keys.h"
#include "frontend/game/edit_mode_mouse.h"
#include "frontend/game/game_state.h"
#include "frontend/game/input_snapshot.h"
#include "frontend/game/lamp_region_actions.h"
#include "frontend/game/top_menu.h"
#include "tests/game/fake_cores.h"

// Everything the editor is asked, in order.
struct RecordingEditor : EditModeKeys, EditModeMouse, LampRegionActions {
    std::vector<std::string> calls;

    void FocusNextField() override { calls.push_back("FocusNextField"); }
    void TypeKey(uint8_t scanCode, bool shift) override
    {
        calls.push_back("TypeKey(" + std::to_string(scanCode) + (shift ? ",shift)" : ")"));
    }
    void Backspace() override { calls.push_back("Backspace"); }
    void HandleEditMouse(const InputSnapshot&) override { calls.push_back("HandleEditMouse"); }
    void RefreshLampFields() override { calls.push_back("RefreshLampFields"); }
    void MoveLampRegion() override { calls.push_back("MoveLampRegion"); }
    void CopyLampRegion() override { calls.push_back("CopyLampRegion"); }
    void EditLampRegion() override { calls.push_back("EditLampRegion"); }
};

class GameInputTest : public testing::Test {
protected:
    GameInputTest()
    {
        LoadCore(tech, kCoreImpact);
        cores.Core().calls.clear();
        InitializeTopMenu(state->topMenu);
        // The pop-up menus' grids of the shipped pictures, in a 1280 x 800 window.
        state->coinsPopUp.Initialize(204, 312, 1280, 800);
        state->lampsPopUp.Initialize(204, 72, 1280, 800, 204, 192);
        // Layout units drawn at twice their size, shifted: every hit goes through the view.
        state->records.view = ViewTransform{10.0f, 20.0f, 2.0f, 5.0f, -5.0f};
    }

    // The end of a game screen frame: the switches and coins asked for reach the core.
    void ApplyMachineInput() { state->machineInput.ApplyTo(state->records, tech); }

    // The core's calls since the last look.
    std::vector<std::string> TakeCalls()
    {
        std::vector<std::string> calls;
        calls.swap(cores.Core().calls);
        return calls;
    }

    InputSnapshot Snapshot(int mouseX = 2000, int mouseY = 2000, bool leftDown = false,
                           bool rightDown = false)
    {
        InputSnapshot input;
        input.keys = keys;
        input.mouseX = mouseX;
        input.mouseY = mouseY;
        input.leftDown = leftDown;
        input.rightDown = rightDown;
        return input;
    }

    // A lamp whose screen rectangle is (30, 30) to (50, 50) with the view above.
    template <class Record>
    static void Place(Record& record)
    {
        record.x = 5.0f;
        record.y = 10.0f;
        record.w = 10.0f;
        record.h = 10.0f;
    }

    // Mechanism `mech`'s lamp output `output` wired to coin lamp `coinLamp`, its coin codes 10 + slot.
    void Wire(int mech, int output, int coinLamp)
    {
        CoinMechRecord& record = state->records.coinMechs[mech];
        record.lampEnable[output] = 1;
        record.lampGroup[output] = uint16_t(coinLamp);
        for (int slot = 0; slot < kCoinSlots; ++slot) record.coinValue[slot] = uint8_t(10 + slot);
    }

    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    FakeCores cores;
    TechClass tech{cores.Opener("full")};
    RecordingEditor editor;
    int leaves = 0;  // the times the main menu was asked for
    LeaveToMainMenu leave = [this] { ++leaves; };
    uint8_t keys[256] = {};
};
