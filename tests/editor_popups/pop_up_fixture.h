// A game screen's editor over a small fixture layout, with the import pop-ups' frame step, scripted file
// dialogs and a drawing side that records every picture it is asked to show again.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frontend/editor/import_pop_ups.h"
#include "frontend/game/layout_picture_names.h"
#include "tests/editor_tools/artwork_fixture.h"

// Records "layout <file> <w>x<h>" and "<control> <file> <w>x<h>"; a file named in `failing` does not load.
class RecordingPictures : public PictureReloads {
public:
    explicit RecordingPictures(const EditorControls& controls) : controls_(controls) {}

    bool ReloadLayoutImage(int image, const std::string& path, float width, float height) override
    {
        return Record("layout " + LayoutImageName(image), path, width, height);
    }
    bool ReloadControlImage(const ControlState& control, const std::string& path, float width,
                            float height) override
    {
        return Record(NameOf(control), path, width, height);
    }

    std::vector<std::string> calls;
    std::set<std::string> failing;

private:
    std::string NameOf(const ControlState& control) const
    {
        if (&control == &controls_.reelPreviews[reel_preview::kBand]) return "band preview";
        if (&control == &controls_.reelPreviews[reel_preview::kMask]) return "mask preview";
        for (size_t i = 0; i < controls_.symbolBitmaps.size(); ++i)
            if (&control == &controls_.symbolBitmaps[i]) return "symbol " + std::to_string(i);
        return "another control";
    }
    bool Record(const std::string& what, const std::string& path, float width, float height)
    {
        const std::string file = fs::path(path).filename().string();
        calls.push_back(what + " " + file + " " + std::to_string(int(width)) + "x" +
                        std::to_string(int(height)));
        return failing.count(file) == 0;
    }

    const EditorControls& controls_;
};

// The message boxes shown while `work` runs, as "<title>: <text>".
template <class Work>
std::vector<std::string> Messages(Work work)
{
    testing::internal::CaptureStderr();
    work();
    std::istringstream logged(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(logged, line);)
        if (line.rfind("Error: ", 0) == 0 || line.rfind("Zelko - Error!: ", 0) == 0) lines.push_back(line);
    return lines;
}

using Lines = std::vector<std::string>;

class PopUpTest : public testing::Test {
protected:
    void SetUp() override
    {
        game->screenWidth = 1280;
        game->screenHeight = 800;
    }

    // The pop-ups' step over file dialogs that give `answers` (one line each), in order.
    void Start(const std::string& answers = "")
    {
        dialog = std::make_unique<platform::FileDialog>(DialogScript(layout.tree, answers), nullptr);
        popUps = std::make_unique<ImportPopUps>(*game, PopUpTools{*editor, layout.images, *dialog, pictures});
    }

    // One frame with the mouse at (x, y); true when a pop-up took it.
    bool Frame(int x, int y, bool leftDown)
    {
        InputSnapshot input;
        input.keys = keys;
        input.mouseX = x;
        input.mouseY = y;
        input.leftDown = leftDown;
        return popUps->Frame(input);
    }
    // A press and a release over the control, as last drawn; the messages shown meanwhile.
    Lines Click(const ControlState& control)
    {
        const int x = int(control.x) + 1, y = int(control.y) + 1;
        return Messages([&] {
            Frame(x, y, true);
            Frame(x, y, false);
        });
    }
    // Where the drawing would have put a control.
    static void Place(ControlState& control, float x, float y, float w = 60, float h = 24)
    {
        control.x = x;
        control.y = y;
        control.w = w;
        control.h = h;
    }

    LayoutFixture layout;
    std::unique_ptr<GameState> game = std::make_unique<GameState>();
    std::unique_ptr<EditorState> editor = std::make_unique<EditorState>();
    EditorControls& controls = editor->controls;
    RecordingPictures pictures{editor->controls};
    std::unique_ptr<platform::FileDialog> dialog;
    std::unique_ptr<ImportPopUps> popUps;
    uint8_t keys[256] = {};
};
