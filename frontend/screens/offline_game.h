// The game screen (screen state 254): opens one layout, runs its machine frame by frame and closes it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frontend/editor/editor_control_table.h"
#include "frontend/editor/editor_state.h"
#include "frontend/engine/screen_context.h"
#include "frontend/game/emulation_step.h"
#include "frontend/game/game_screen_graphics.h"
#include "frontend/game/game_state.h"
#include "frontend/game/image_slot_pool.h"
#include "frontend/game/tech_class.h"
#include "frontend/screens/game_screen_logic.h"
#include "frontend/screens/screen.h"

// Makes the drawing side of one game screen over its state.
using GameScreenGraphicsFactory =
    std::function<std::unique_ptr<GameScreenGraphics>(GameState& game, EditorState& editor)>;

// Exactly one exists while a layout is open. Initialize loads the layout step by step, drawing a loading frame
// after each; Frame runs the machine; Render draws it; Shutdown saves the machine's RAM (when the opening got
// as far as loading it), unloads the core library and releases everything.
class OfflineGameClass : public Screen {
public:
    // `folder` is the layout's folder (ending in '/'), `file` its machine file; "../Config.txt" gives the
    // view scaling. `openCore` loads the core library (the real one unless a test says otherwise).
    OfflineGameClass(const ScreenContext& context, GameScreenGraphicsFactory makeGraphics, std::string folder,
                     std::string file, uint8_t fullscreen, CoreModuleOpener openCore = OpenCoreLibrary);
    ~OfflineGameClass() override;

    [[nodiscard]] bool Initialize(platform::Window* window, float screenWidth, float screenHeight) override;
    // A frame_result. The File menu's main menu item and Escape in edit mode ask the screen manager for the
    // main menu, which switches once Frame has returned.
    int Frame(float frameTimeMs) override;
    [[nodiscard]] bool Render(DeviceContext* context) override;
    void Shutdown() override;

    GameState& Game() { return *game_; }
    EditorState& Editor() { return *editor_; }
    ImageSlotPool& ImageSlots() { return imageSlots_; }
    TechClass* Tech() { return tech_.get(); }
    const std::string& CoreFolder() const { return coreFolder_; }
    // A window close taken from the queue while the layout loaded; the program ends once loading is over.
    bool CloseRequested() const { return closeRequested_; }

    // The loaders. Each measures its picture through the image pool, makes its object, reports a failure
    // ("Could not initialise ..." followed by the name, title "Error"), draws one loading frame and adds one
    // step of progress. A layout picture loaded before the loading screen's own two draws no frame.
    void LoadEditorControl(int index);
    void LoadEditorBitmap(int bitmap);
    void LoadLayoutBitmap(int image, const std::string& name);
    // Makes layout picture `image` again from its file (a region edit rewrote it), read afresh; when it cannot
    // be loaded the old picture stays. No loading frame.
    void ReloadLayoutBitmap(int image);

private:
    // Draws a loading frame at the current progress and handles at most one window event.
    void DrawLoadingFrame();
    // One loading step: a frame, then one more step of progress.
    void LoadingStep();
    void HandleOneWindowEvent();
    void Report(const std::string& text) const;
    // Measures the picture at `path`; false, with 0 x 0, when no image slot is free to measure it with or the
    // pool refuses the picture (it has reported why).
    [[nodiscard]] bool Probe(const std::string& path, float& width, float& height);
    // The same for the program's own editor artwork, measured once per picture at an opening: its ~500
    // controls share a few dozen pictures, which nothing rewrites while the program runs.
    [[nodiscard]] bool ProbeEditorArt(const std::string& path, float& width, float& height);

    void CreateEditorGroups();
    // Binds the core and gives it the layout's names and sound ROMs; false when a sound ROM is named and cannot
    // be loaded, which fails the opening.
    [[nodiscard]] bool LoadCore();
    // These report what they could not make and stop there; the layout opens without it (a layout need not
    // have meters, and play needs no editor).
    void InitializeEditor();
    void LoadLayoutGraphics();
    // Makes one layout picture's object from `name` in the layout folder (`again`: the object exists and keeps
    // its picture when the file cannot be loaded), reporting a failure.
    void MakeLayoutBitmap(int image, const std::string& name, bool again = false);
    // The File menu's main menu item and Escape in edit mode: the screen manager switches once Frame is over.
    void LeaveToMainMenu();

    ScreenContext context_;
    GameScreenGraphicsFactory makeGraphics_;
    CoreModuleOpener openCore_;
    platform::Window* window_ = nullptr;
    std::unique_ptr<GameState> game_;
    std::unique_ptr<EditorState> editor_;
    std::vector<EditorControl> editorControls_;
    ImageSlotPool imageSlots_;
    std::unique_ptr<TechClass> tech_;
    EmulationStep step_;
    std::unique_ptr<GameScreenGraphics> graphics_;
    std::unique_ptr<GameScreenLogic> logic_;  // made once the layout's data is loaded
    std::string coreFolder_;    // the layout folder; every layout file is named coreFolder_ + name
    std::string coreFileName_;  // the machine file
    uint32_t romFolderCount_ = 0;
    bool ramLoaded_ = false;  // the opening got as far as giving the core the layout's RAM
    bool closeRequested_ = false;
    bool drawnSincePoll_ = false;  // the records were drawn since the last polling of the core
    std::unordered_map<std::string, std::pair<float, float>> editorArtSizes_;  // by path, once measured
};
