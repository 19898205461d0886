/*
 * Sets up one hidden window, render device, camera and three shaders per test suite, which every
 * GL test shares through static members. The setup happens inside a temporary run tree whose Zelko
 * folder becomes the working directory. SetUpTestSuite builds the tree and writes the fixture
 * fonts before any GL object exists, then creates the window, the device, the camera and its
 * matrices, and the shaders, in that order. TearDownTestSuite accepts pointers left null by a
 * setup that stopped early. Pixel reads the back buffer, and WriteImage writes images, both with
 * row 0 at the top, so tests compare drawn and written pictures in the same coordinates.
 */
#include "gl_fixture.h"

#include <FreeImage.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frontend/engine/bitmap.h"
#include "program_runner.h"

std::string GlTest::root;
platform::Window* GlTest::window = nullptr;
RenderDevice* GlTest::device = nullptr;
Camera* GlTest::camera = nullptr;
TextureShader* GlTest::textureShader = nullptr;
ColorShader* GlTest::colorShader = nullptr;
FontShader* GlTest::fontShader = nullptr;
Matrix GlTest::world, GlTest::view, GlTest::ortho;

void WriteImage(const std::string& path, int width, int height, const std::function<Rgba(int, int)>& at);

namespace {

// Hand-made fonts: every glyph 8 pixels wide over its own 4-column cell of an all-white texture.
void WriteFixtureFont(const std::string& dataPath, const std::string& texturePath)
{
    std::ofstream data(dataPath);
    // The 95 lines cover character codes 32 to 126. Glyph i spans columns 4i to 4i+4 of the
    // 380-wide texture, given as fractions of 380; for example, '!' (i = 1) runs from 4/380 to
    // 8/380, and 95 cells of 4 columns fill exactly 380.
    for (int i = 0; i < 95; ++i)
        data << 32 + i << ' ' << static_cast<char>(32 + i) << ' ' << (4.0 * i) / 380 << ' '
             << (4.0 * i + 4) / 380 << " 8\n";
    WriteImage(texturePath, 380, 4, [](int, int) { return Rgba{255, 255, 255, 255}; });
}

}  // namespace

void MakeRunTree(const std::string& root, const std::vector<std::string>& leaveOut)
{
    namespace fs = std::filesystem;
    // Zelko stays empty; Components/Menu/General is where the set-up writes the fixture fonts.
    fs::create_directories(root + "/Zelko");
    fs::create_directories(root + "/Components/Menu/General");
    for (const fs::directory_entry& entry : fs::directory_iterator(ZELKO_SHADER_SOURCE_DIR)) {
        const std::string name = entry.path().filename().string();
        // Overwriting lets a tree that already holds these files be rebuilt.
        if (std::find(leaveOut.begin(), leaveOut.end(), name) == leaveOut.end())
            fs::copy_file(entry.path(), root + "/Components/" + name, fs::copy_options::overwrite_existing);
    }
}

void GlTest::SetUpTestSuite()
{
    // Passing 0 keeps a video driver already chosen in the environment, while the message-box
    // switch is always forced on.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ZELKO_NO_MESSAGEBOX", "1", 1);
    root = MakeTemporaryFolder();
    MakeRunTree(root);
    const std::string general = root + "/Components/Menu/General/";
    WriteFixtureFont(general + "zelkofontdata.txt", general + "zelkofont.dds");
    WriteFixtureFont(general + "zelkofont3data.txt", general + "zelkofont3.png");
    // Relative "../Components/" paths now resolve inside this tree.
    ASSERT_EQ(chdir((root + "/Zelko").c_str()), 0);

    ASSERT_TRUE(platform::InitializeVideo());
    window = new platform::Window();
    ASSERT_TRUE(window->Create("engine test", kWidth, kHeight, false));
    device = new RenderDevice();
    ASSERT_TRUE(device->Initialize(kWidth, kHeight, true, window, false, 1000.0f, 0.1f));
    camera = new Camera();
    camera->SetPosition(0, 0, -10);
    // The camera renders before its view matrix is read, so the matrix reflects the position just
    // set.
    camera->Render();
    device->GetWorldMatrix(world);
    camera->GetViewMatrix(view);
    device->GetOrthoMatrix(ortho);
    // With depth testing off for the whole suite, a later draw covers an earlier one at the same
    // place.
    device->TurnZBufferOff();
    textureShader = new TextureShader();
    ASSERT_TRUE(textureShader->InitializeShader(window, 0, 1));  // point sampling: exact texels
    colorShader = new ColorShader();
    ASSERT_TRUE(colorShader->InitializeShader(window));
    fontShader = new FontShader();
    ASSERT_TRUE(fontShader->InitializeShader(window, 0, 1));
}

void GlTest::TearDownTestSuite()
{
    // An ASSERT failure in set-up returns early and leaves later shaders null; these are skipped
    // by the check, and deleting null does nothing.
    for (ShaderBase* shader : std::initializer_list<ShaderBase*>{textureShader, colorShader, fontShader}) {
        if (shader != nullptr) shader->Shutdown();
        delete shader;
    }
    textureShader = nullptr;
    colorShader = nullptr;
    fontShader = nullptr;
    delete camera;
    if (device != nullptr) device->Shutdown();
    delete device;
    delete window;
    device = nullptr;
    window = nullptr;
    platform::ShutdownVideo();
}

ScreenContext GlTest::MakeContext(Input* input)
{
    ScreenContext context;
    context.camera = camera;
    context.renderDevice = device;
    context.textureShader = textureShader;
    context.fontShader = fontShader;
    context.input = input;
    return context;
}

Rgba GlTest::Pixel(int x, int y)
{
    Rgba pixel{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL rows count from the bottom, so y = 0 reads row 199 of 200.
    glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

void WriteImage(const std::string& path, int width, int height, const std::function<Rgba(int, int)>& at)
{
    FIBITMAP* image = FreeImage_Allocate(width, height, 32);
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(image, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const Rgba c = at(x, y);
            // The FI_RGBA offsets place each channel in FreeImage's byte order for the platform.
            row[x * 4 + FI_RGBA_RED] = c.r;
            row[x * 4 + FI_RGBA_GREEN] = c.g;
            row[x * 4 + FI_RGBA_BLUE] = c.b;
            row[x * 4 + FI_RGBA_ALPHA] = c.a;
        }
    }
    FreeImage_Save(FIF_PNG, image, path.c_str(), PNG_DEFAULT);
    FreeImage_Unload(image);
}

bool Near(Rgba a, Rgba b, int tolerance)
{
    // Alpha is not compared.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Rgba c)
{
    char text[32];
    // 32 bytes holds the longest result, "(255, 255, 255)".
    std::snprintf(text, sizeof text, "(%d, %d, %d)", c.r, c.g, c.b);
    return text;
}

void GlTest::DrawTextured(Bitmap& bitmap, const Texture* texture)
{
    const float white[4] = {1, 1, 1, 1};
    // A failing ASSERT here returns only from DrawTextured; the calling test keeps running.
    ASSERT_TRUE(textureShader->Render(device->GetDeviceContext(), bitmap.GetIndexCount(), world, view, ortho,
                                      texture, white));
}
