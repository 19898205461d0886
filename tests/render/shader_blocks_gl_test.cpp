// A shader writes a uniform block only when its bytes change, and a changed block shows at once.
#include <gtest/gtest.h>

#include "frontend/engine/bitmap.h"
#include "tests/render/machine_fixture.h"

using ShaderBlocks = MachineGlTest;

// BlockWrites counts uniform block uploads: repeating red must add none, switching to blue exactly
// one, and red after blue must still show red.
TEST_F(ShaderBlocks, ARepeatedBlockIsNotWrittenAgainAndANewOneShows)
{
    Bitmap white;
    LoadFlat(white, {255, 255, 255, 255});
    const float red[4] = {1, 0, 0, 1}, blue[4] = {0, 0, 1, 1};
    TextureShader& shader = shaders->texture;
    const auto draw = [&](float x, const float colour[4]) {
        ASSERT_TRUE(white.Render(device->GetDeviceContext(), x, 0, 0, 1, 0, 1, 10, 10, 0, 0));
        ASSERT_TRUE(
            shader.Render(device->GetDeviceContext(), 6, world, view, ortho, white.GetTexture(), colour));
    };
    draw(0, red);
    const int written = shader.BlockWrites();
    draw(20, red);
    EXPECT_EQ(shader.BlockWrites(), written);
    draw(40, blue);
    EXPECT_EQ(shader.BlockWrites(), written + 1);
    // Pixels are read after all four draws; each quad is drawn 20 pixels after the last, so x = 5,
    // 25, 45 and 65 each read one draw's colour.
    draw(60, red);
    EXPECT_PIXEL(5, 5, (Rgba{255, 0, 0, 255}));
    EXPECT_PIXEL(25, 5, (Rgba{255, 0, 0, 255}));
    EXPECT_PIXEL(45, 5, (Rgba{0, 0, 255, 255}));
    EXPECT_PIXEL(65, 5, (Rgba{255, 0, 0, 255}));
    white.Shutdown();
}
