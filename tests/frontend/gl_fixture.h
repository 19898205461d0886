#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontend/engine/camera.h"
#include "frontend/engine/render_device.h"
#include "frontend/engine/screen_context.h"
#include "frontend/engine/color_shader.h"
#include "frontend/engine/font_shader.h"
#include "frontend/engine/texture_shader.h"
#include "platform/window.h"

struct Rgba {
    uint8_t r, g, b, a;
};

// A hidden 320 x 200 window with its GL context and render device, the texture, font and colour shaders, and a
// temporary run tree whose Zelko/ folder is the working directory (so "../Components/" is the tree's own,
// holding the shader files and the fixture fonts written here).
class GlTest : public testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 200;

    void SetUp() override { device->BeginScene(0, 0, 0, 1); }

    // The engine pointers a widget or screen needs, with the given input.
    static ScreenContext MakeContext(Input* input);

    // Back-buffer pixel (x, y), origin top-left.
    static Rgba Pixel(int x, int y);
    static void DrawTextured(class Bitmap& bitmap, const Texture* texture);

    static std::string root;  // the temporary run tree
    static platform::Window* window;
    static RenderDevice* device;
    static Camera* camera;
    static TextureShader* textureShader;
    static ColorShader* colorShader;
    static FontShader* fontShader;
    static Matrix world, view, ortho;
};

// Every colour channel within `tolerance` of the other's; "(r, g, b)" for a message.
bool Near(Rgba a, Rgba b, int tolerance = 2);
std::string Describe(Rgba c);

#define EXPECT_PIXEL(x, y, colour)         \
    EXPECT_TRUE(Near(Pixel(x, y), colour)) \
        << "pixel (" << (x) << ", " << (y) << ") is " << Describe(Pixel(x, y))

// Writes a PNG (whatever its name says) from a colour per pixel, row 0 at the top.
void WriteImage(const std::string& path, int width, int height, const std::function<Rgba(int, int)>& at);

// Builds a run tree at `root` with the shader sources in Components/ (those named in `leaveOut` left out) and
// an empty Zelko/ folder.
void MakeRunTree(const std::string& root, const std::vector<std::string>& leaveOut = {});
