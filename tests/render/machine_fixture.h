// Machine drawing read back from an offscreen window: the GL fixture with every shader of the machine, the
// game state and the layout's bitmaps, and flat-colour pictures written for each test.
#pragma once

#include <functional>
#include <memory>

#include "frontend/game/game_state.h"
#include "frontend/render/layout_graphics.h"
#include "frontend/render/machine_renderer.h"
#include "frontend/render/shader_set.h"
#include "tests/frontend/gl_fixture.h"

class MachineGlTest : public GlTest {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    // Layout units to pixels: the 4096-unit artwork covers 256 x 256 pixels from the window's top-left corner.
    static constexpr float kScale = 1.0f / 16;

    void SetUp() override;
    void TearDown() override;

    // Writes a picture of width x height pixels and loads it into `bitmap`.
    void Load(Bitmap& bitmap, int width, int height, const std::function<Rgba(int, int)>& at);
    void LoadFlat(Bitmap& bitmap, Rgba colour);
    // As a picture whose file failed to load: the bitmap has its buffers but no texture.
    void LoadMissing(Bitmap& bitmap);
    bool Render() { return RenderMachine(*frame, *state, *graphics); }

    static ShaderSet* shaders;
    std::unique_ptr<GameState> state;
    std::unique_ptr<LayoutGraphics> graphics;
    std::unique_ptr<MachineFrame> frame;
};

// Brighter by at least `by` in every colour channel.
bool Brighter(Rgba a, Rgba b, int by);
