/*
 * Sets up a GL test fixture with one ShaderSet shared across the suite, and for each test a fresh
 * GameState, LayoutGraphics and MachineFrame. The frame is wired to the device, camera and those
 * shaders, with the whole layout inside the view. The helpers write each picture to its own PNG
 * file and load it into a bitmap.
 */
#include "tests/render/machine_fixture.h"

#include <string>

// Created once per suite and shared by every test's frame.
ShaderSet* MachineGlTest::shaders = nullptr;

namespace {

int pictureSerial = 0;

}  // namespace

void MachineGlTest::SetUpTestSuite()
{
    GlTest::SetUpTestSuite();
    shaders = new ShaderSet();
    ASSERT_TRUE(shaders->Initialize(window, 0, 1));  // point sampling: exact texels
}

void MachineGlTest::TearDownTestSuite()
{
    // The shaders are released and deleted before the base suite is torn down.
    if (shaders != nullptr) shaders->Shutdown();
    delete shaders;
    shaders = nullptr;
    GlTest::TearDownTestSuite();
}

void MachineGlTest::SetUp()
{
    GlTest::SetUp();
    state = std::make_unique<GameState>();
    state->screenWidth = kWidth;
    state->screenHeight = kHeight;
    state->records.view = {0, 0, kScale, 0, 0};
    // The view covers the whole layout, so every record counts as inside the view unless a test
    // narrows it.
    state->records.viewRect = {0, 0, kLayoutSize, kLayoutSize};
    graphics = std::make_unique<LayoutGraphics>();
    frame = std::make_unique<MachineFrame>();
    frame->context = device->GetDeviceContext();
    frame->device = device;
    frame->camera = camera;
    frame->shaders = shaders;
}

void MachineGlTest::TearDown()
{
    // The frame is shut down first, then the graphics.
    frame->Shutdown();
    graphics->Shutdown();
}

void MachineGlTest::Load(Bitmap& bitmap, int width, int height, const std::function<Rgba(int, int)>& at)
{
    // A new name each time: a texture is cached by its path while a bitmap holds it.
    const std::string path = root + "/picture" + std::to_string(pictureSerial++) + ".png";
    WriteImage(path, width, height, at);
    ASSERT_TRUE(bitmap.Initialize(kWidth, kHeight, path.c_str(), static_cast<float>(width),
                                  static_cast<float>(height)));
}

void MachineGlTest::LoadFlat(Bitmap& bitmap, Rgba colour)
{
    Load(bitmap, 4, 4, [colour](int, int) { return colour; });
}

void MachineGlTest::LoadMissing(Bitmap& bitmap)
{
    // The bitmap gets sizes and buffers but no picture, as when the artwork file is missing.
    bitmap.Shutdown();
    bitmap.SetSizes(kWidth, kHeight, 4, 4);
    ASSERT_TRUE(bitmap.InitializeBuffers());
}

bool Brighter(Rgba a, Rgba b, int by)
{
    // Every colour channel of `a` must be at least `by` above `b`'s; alpha is ignored. For
    // example, 250 against 60 by 100 holds, since 250 ≥ 160.
    return a.r >= b.r + by && a.g >= b.g + by && a.b >= b.b + by;
}
