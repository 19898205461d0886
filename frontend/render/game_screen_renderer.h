// The game screen's GL side: the loading screen, the layout's pictures and the editor's objects, made as the
// game screen asks while a layout opens, and the frame drawn while it runs.
#pragma once

#include "frontend/editor/editor_state.h"
#include "frontend/engine/screen_context.h"
#include "frontend/game/game_screen_graphics.h"
#include "frontend/game/game_state.h"
#include "frontend/render/editor_widgets.h"
#include "frontend/render/layout_graphics.h"
#include "frontend/render/loading_screen.h"
#include "frontend/render/machine_renderer.h"
#include "frontend/render/shader_set.h"

namespace platform {
class Window;
}

class GameScreenRenderer : public GameScreenGraphics {
public:
    // `cursor` is the screen manager's cursor strip, drawn by the loading screen.
    GameScreenRenderer(const ScreenContext& context, ShaderSet& shaders, platform::Window* window,
                       Bitmap* cursor, GameState& game, EditorState& editor);
    ~GameScreenRenderer() override;

    [[nodiscard]] bool InitializeLoadingText() override;
    void DrawLoadingFrame(int progress) override;
    [[nodiscard]] bool InitializeLayoutImage(int image, const std::string& path, float width,
                                             float height) override;
    [[nodiscard]] bool InitializeLampsFrame() override;
    [[nodiscard]] bool InitializeLampsCrosshair() override;
    [[nodiscard]] bool InitializeMeters(const std::string& path, float width, float height) override;
    void CreateEditorGroup(int group) override;
    [[nodiscard]] bool InitializeEditorControl(int index, const std::string& path, float width,
                                               float height) override;
    [[nodiscard]] bool InitializeOutline(int index) override;
    [[nodiscard]] bool InitializeEditorBitmap(int bitmap, const std::string& path, float width,
                                              float height) override;
    [[nodiscard]] bool InitializeCoinsPopUp(const std::string& path) override;
    [[nodiscard]] bool InitializeLampsPopUp(const std::string& firstPath,
                                            const std::string& secondPath) override;
    [[nodiscard]] bool ReloadLayoutImage(int image, const std::string& path, float width,
                                         float height) override;
    [[nodiscard]] bool ReloadControlImage(const ControlState& control, const std::string& path, float width,
                                          float height) override;
    // The machine, then the editor over it.
    [[nodiscard]] bool Render(TechClass& tech) override;
    void Shutdown() override;

    LayoutGraphics& Layout() { return layout_; }
    EditorWidgets& Widgets() { return widgets_; }

private:
    // The editor outline and crosshair start with no place and a 256 x 256 size, so the first draw builds them.
    void PrepareLineObject(LineObject& object) const;

    ScreenContext context_;
    ShaderSet& shaders_;
    GameState& game_;
    EditorState& editor_;
    LayoutGraphics layout_;
    MachineFrame machine_;
    LoadingScreen loading_;
    EditorWidgets widgets_;
};
