// Engine drawing through GL (offscreen): shader programs, quads, rotation, blending, sprite rows, text, lines.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "core/files/png_writer.h"
#include "core/files/safe_file.h"
#include "frontend/engine/bitmap.h"
#include "frontend/engine/input.h"
#include "frontend/engine/context_drawing.h"
#include "frontend/engine/menu_button.h"
#include "frontend/engine/menu_text_box.h"
#include "frontend/engine/crosshair.h"
#include "frontend/engine/outline_frame.h"
#include "frontend/engine/text.h"
#include "frontend/engine/texture_cache.h"
#include "frontend/pictures/spare_bitmaps.h"
#include "frontend/render/disc_reel_shader.h"
#include "frontend/render/lamp_array_shader.h"
#include "frontend/render/meters.h"
#include "frontend/render/prism_shader.h"
#include "frontend/render/shader_set.h"
#include "gl_fixture.h"
#include "program_runner.h"

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A bitmap of an image with its top half red and its bottom half blue.
class Drawing : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        const std::string path = root + "/halves.png";
        WriteImage(path, 2, 2, [](int, int y) { return y == 0 ? kRed : kBlue; });
        ASSERT_TRUE(bitmap.Initialize(kWidth, kHeight, path.c_str(), 40, 40));
    }
    void TearDown() override { bitmap.Shutdown(); }
    Bitmap bitmap;
};

using ShaderPrograms = GlTest;

// Initialises a shader with `tree`/Zelko as the working directory; standard error is captured.
bool InitializeInTree(const std::string& tree, const std::function<bool()>& initialize, std::string& errors)
{
    if (chdir((tree + "/Zelko").c_str()) != 0) return false;
    testing::internal::CaptureStderr();
    const bool initialized = initialize();
    errors = testing::internal::GetCapturedStderr();
    return initialized;
}

TEST_F(ShaderPrograms, AllEightLinkWithTheirBlockSizes)
{
    struct Case {
        const char* name;
        std::unique_ptr<ShaderBase> shader;
        const ShaderFiles& files;
        std::function<bool(ShaderBase&)> initialize;
    };
    auto textured = [](ShaderBase& s) {
        return static_cast<TexturedShader&>(s).InitializeShader(window, 2, 16);
    };
    Case cases[] = {
        {"color", std::make_unique<ColorShader>(), ColorShader::kFiles,
         [](ShaderBase& s) { return static_cast<ColorShader&>(s).InitializeShader(window); }},
        {"texture", std::make_unique<TextureShader>(), TextureShader::kFiles, textured},
        {"font", std::make_unique<FontShader>(), FontShader::kFiles,
         [](ShaderBase& s) { return static_cast<FontShader&>(s).InitializeShader(window, 1, 1); }},
        {"Lamp", std::make_unique<LampShader>(), LampShader::kFiles, textured},
        {"Flo", std::make_unique<FloShader>(), FloShader::kFiles, textured},
        {"Prism", std::make_unique<PrismShader>(), PrismShader::kFiles, textured},
        {"Reel", std::make_unique<ReelShader>(), ReelShader::kFiles, textured},
        {"Disc Reel", std::make_unique<DiscReelShader>(), DiscReelShader::kFiles, textured},
    };
    const size_t vertexSizes[] = {192, 192, 192, 192, 192, 192, 192, 208};
    const size_t pixelSizes[] = {16, 16, 32, 2064, 1040, 80, 1040, 1040};
    int i = 0;
    for (Case& c : cases) {
        ASSERT_TRUE(c.initialize(*c.shader)) << c.name;
        for (auto [block, expected] :
             {std::pair{"MatrixBuffer", vertexSizes[i]}, std::pair{"PixelBuffer", pixelSizes[i]}}) {
            const GLuint index = glGetUniformBlockIndex(c.shader->Program(), block);
            ASSERT_NE(index, GL_INVALID_INDEX) << c.name << " " << block;
            GLint size = 0;
            glGetActiveUniformBlockiv(c.shader->Program(), index, GL_UNIFORM_BLOCK_DATA_SIZE, &size);
            EXPECT_EQ(size, static_cast<GLint>(expected)) << c.name << " " << block;
        }
        EXPECT_EQ(c.files.vertexBlockSize, vertexSizes[i]) << c.name;
        EXPECT_EQ(c.files.pixelBlockSize, pixelSizes[i]) << c.name;
        c.shader->Shutdown();
        ++i;
    }
}

// The pixel block of the lamp-array shaders: the count (always 2 for the Reel shader), then the arrays a, b, c, d.
TEST_F(ShaderPrograms, LampArrayBlocksCarryTheCountAndTheArrays)
{
    Float4 arrays[4][32];
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 32; ++i) arrays[k][i] = {float(k), float(i), 0.5f, 1};
    auto render = [&](auto& shader) {
        return shader.Render(device->GetDeviceContext(), 0, world, view, ortho, nullptr, arrays[0], 7,
                             arrays[1], arrays[2], arrays[3], nullptr);
    };
    LampShader lamp;
    FloShader flo;
    ReelShader reel;
    for (TexturedShader* shader : {static_cast<TexturedShader*>(&lamp), static_cast<TexturedShader*>(&flo),
                                   static_cast<TexturedShader*>(&reel)})
        ASSERT_TRUE(shader->InitializeShader(window, 2, 16));
    struct Case {
        const char* name;
        TexturedShader& shader;
        std::function<bool()> render;
        int arraySize;
        uint32_t header;
    };
    Case cases[] = {{"Lamp", lamp, [&] { return render(lamp); }, 32, 7},
                    {"Flo", flo, [&] { return render(flo); }, 16, 7},
                    {"Reel", reel, [&] { return render(reel); }, 16, 2}};
    for (Case& c : cases) {
        ASSERT_TRUE(c.render()) << c.name;
        // Writing the block leaves its buffer bound to the generic uniform binding too.
        GLint buffer = 0;
        glGetIntegerv(GL_UNIFORM_BUFFER_BINDING, &buffer);
        glBindBuffer(GL_UNIFORM_BUFFER, GLuint(buffer));
        const size_t size = 16 + 4 * size_t(c.arraySize) * sizeof(Float4);
        std::vector<uint8_t> block(size);
        const void* mapped = glMapBufferRange(GL_UNIFORM_BUFFER, 0, GLsizeiptr(size), GL_MAP_READ_BIT);
        ASSERT_NE(mapped, nullptr) << c.name;
        std::memcpy(block.data(), mapped, size);
        glUnmapBuffer(GL_UNIFORM_BUFFER);
        glBindBuffer(GL_UNIFORM_BUFFER, 0);
        uint32_t header = 0;
        std::memcpy(&header, block.data(), sizeof header);
        EXPECT_EQ(header, c.header) << c.name;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(std::memcmp(block.data() + 16 + size_t(k * c.arraySize) * sizeof(Float4), arrays[k],
                                  size_t(c.arraySize) * sizeof(Float4)),
                      0)
                << c.name << " array " << k;
        c.shader.Shutdown();
    }
    while (glGetError() != GL_NO_ERROR) {
    }  // drawing no vertex input is an error, which later initialisations must not see
}

TEST_F(ShaderPrograms, MissingFileIsReported)
{
    const std::string tree = MakeTemporaryFolder();
    MakeRunTree(tree, {"Prism.ps"});
    PrismShader prism;
    std::string errors;
    EXPECT_FALSE(InitializeInTree(
        tree, [&] { return prism.InitializeShader(window, 1, 1); }, errors));
    ASSERT_EQ(chdir((root + "/Zelko").c_str()), 0);
    EXPECT_NE(errors.find("Missing Shader File: ../Components/Prism.ps"), std::string::npos) << errors;
}

// The set stops at the first shader that fails, naming it, after the ones before it were made.
TEST_F(ShaderPrograms, TheSetReportsTheFirstShaderThatFails)
{
    const std::string tree = MakeTemporaryFolder();
    MakeRunTree(tree, {"Prism.ps", "Reel.vs"});
    ShaderSet shaders;
    std::string errors;
    EXPECT_FALSE(InitializeInTree(
        tree, [&] { return shaders.Initialize(window, 1, 1); }, errors));
    ASSERT_EQ(chdir((root + "/Zelko").c_str()), 0);
    EXPECT_NE(shaders.flo.Program(), 0u);
    EXPECT_EQ(shaders.prism.Program(), 0u);
    EXPECT_EQ(shaders.reel.Program(), 0u);
    EXPECT_EQ(errors,
              "Missing Shader File: ../Components/Prism.ps\n"
              "Error: Could not initialize the Prism shader object.\n");
    shaders.Shutdown();
    EXPECT_EQ(shaders.texture.Program(), 0u);
}

TEST_F(ShaderPrograms, CompileErrorGoesToShaderErrorTxtReplacingTheOldOne)
{
    const std::string tree = MakeTemporaryFolder();
    MakeRunTree(tree);
    std::ofstream(tree + "/Components/texture.ps") << "#version 330 core\nvoid main() { undeclared = 1; }\n";
    std::ofstream(tree + "/Zelko/shader-error.txt")
        << "an older message that is much longer than the new one";
    TextureShader shader;
    std::string errors;
    EXPECT_FALSE(InitializeInTree(
        tree, [&] { return shader.InitializeShader(window, 1, 1); }, errors));
    ASSERT_EQ(chdir((root + "/Zelko").c_str()), 0);
    const std::string log = ReadAll(tree + "/Zelko/shader-error.txt");
    EXPECT_NE(log.find("undeclared"), std::string::npos) << log;
    EXPECT_EQ(log.find("older message"), std::string::npos) << log;
    EXPECT_NE(
        errors.find("../Components/texture.ps: Error compiling shader.  Check shader-error.txt for message."),
        std::string::npos)
        << errors;
}

TEST_F(Drawing, QuadAtOriginLandsTopLeftWithTheImagesTopRowUp)
{
    ASSERT_TRUE(bitmap.Render(device->GetDeviceContext(), 0, 0, 0, 1, 0, 1, 40, 40, 0, 0));
    DrawTextured(bitmap, bitmap.GetTexture());
    EXPECT_PIXEL(0, 0, kRed);
    EXPECT_PIXEL(39, 0, kRed);
    EXPECT_PIXEL(0, 39, kBlue);
    EXPECT_PIXEL(39, 39, kBlue);
    EXPECT_PIXEL(40, 10, (Rgba{0, 0, 0, 255}));
    EXPECT_PIXEL(10, 40, (Rgba{0, 0, 0, 255}));
}

TEST_F(Drawing, RotationIsClockwiseAboutTheCentre)
{
    ASSERT_TRUE(bitmap.Render(device->GetDeviceContext(), 100, 50, 0, 1, 0, 1, 40, 40, 1, 90));
    DrawTextured(bitmap, bitmap.GetTexture());
    // The red top half is now the right half of the square (100..139, 50..89).
    EXPECT_PIXEL(135, 55, kRed);
    EXPECT_PIXEL(135, 85, kRed);
    EXPECT_PIXEL(104, 55, kBlue);
    EXPECT_PIXEL(104, 85, kBlue);
}

TEST_F(Drawing, TextureRectangleChoosesTheSpriteRow)
{
    // Only the bottom half of the image (v 0.5 to 1) over the whole quad.
    ASSERT_TRUE(bitmap.Render(device->GetDeviceContext(), 0, 0, 0, 1, 0.5f, 1, 40, 40, 0, 0));
    DrawTextured(bitmap, bitmap.GetTexture());
    EXPECT_PIXEL(20, 2, kBlue);
}

TEST_F(Drawing, AlphaBlendingMixesWithWhatIsThere)
{
    ASSERT_TRUE(bitmap.Render(device->GetDeviceContext(), 0, 0, 0, 1, 0, 1, 40, 40, 0, 0));
    DrawTextured(bitmap, bitmap.GetTexture());
    const std::string path = root + "/half-white.png";
    WriteImage(path, 1, 1, [](int, int) { return Rgba{255, 255, 255, 128}; });
    Bitmap veil;
    ASSERT_TRUE(veil.Initialize(kWidth, kHeight, path.c_str(), 40, 40));
    device->TurnOnAlphaBlending();
    ASSERT_TRUE(veil.Render(device->GetDeviceContext(), 0, 0, 0, 1, 0, 1, 40, 40, 0, 0));
    DrawTextured(veil, veil.GetTexture());
    device->TurnOffAlphaBlending();
    EXPECT_PIXEL(5, 5, (Rgba{255, 128, 128, 255}));
    EXPECT_PIXEL(5, 35, (Rgba{128, 128, 255, 255}));
    veil.Shutdown();
}

TEST_F(Drawing, IdenticalDrawsUploadOnce)
{
    DeviceContext* context = device->GetDeviceContext();
    ASSERT_TRUE(bitmap.Render(context, 10, 10, 0, 1, 0, 1, 40, 40, 0, 0));
    ASSERT_TRUE(bitmap.Render(context, 10, 10, 0, 1, 0, 1, 40, 40, 0, 0));
    EXPECT_EQ(bitmap.UploadCount(), 1);
    ASSERT_TRUE(bitmap.Render(context, 10, 10, 0, 1, 0, 1, 40, 40, 1, 0));  // only the rotation flag changed
    ASSERT_TRUE(bitmap.Render(context, 10, 10, 0, 1, 0, 1, 40, 40, 1, 0.5f));
    EXPECT_EQ(bitmap.UploadCount(), 3);
}

TEST_F(Drawing, AFailedUploadIsRetriedByTheSameDraw)
{
    Bitmap late;
    late.SetSizes(kWidth, kHeight, 40, 40);
    DeviceContext* context = device->GetDeviceContext();
    EXPECT_FALSE(late.Render(context, 60, 0, 0, 1, 0, 1, 40, 40, 0, 0));  // no buffer yet: the upload fails
    ASSERT_TRUE(late.InitializeBuffers());
    ASSERT_TRUE(late.Render(context, 60, 0, 0, 1, 0, 1, 40, 40, 0, 0));
    EXPECT_EQ(late.UploadCount(), 1);
    DrawTextured(late, bitmap.GetTexture());
    EXPECT_PIXEL(70, 5, kRed);
    late.Shutdown();
}

// The software renderer draws on threads of its own: a presentation may leave the frame it presents undrawn, never
// the one before it, or frames and the memory they hold pile up in the driver.
TEST_F(Drawing, APresentationLeavesNoEarlierFrameUndrawn)
{
    const std::pair<const char*, void (RenderDevice::*)()> presentations[] = {
        {"EndScene", &RenderDevice::EndScene}, {"PresentAtOnce", &RenderDevice::PresentAtOnce}};
    DeviceContext* context = device->GetDeviceContext();
    for (const auto& [name, present] : presentations) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(bitmap.Render(context, 0, 0, 0, 1, 0, 1, kWidth, kHeight, 0, 0));
        for (int layer = 0; layer < 200; ++layer) DrawTextured(bitmap, bitmap.GetTexture());
        const GLsync earlier = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        (device->*present)();
        device->BeginScene(0, 0, 0, 1);
        DrawTextured(bitmap, bitmap.GetTexture());
        (device->*present)();
        EXPECT_EQ(glClientWaitSync(earlier, 0, 0), static_cast<GLenum>(GL_ALREADY_SIGNALED));
        glDeleteSync(earlier);
        device->BeginScene(0, 0, 0, 1);
    }
}

TEST_F(Drawing, ColourShaderDrawsOutlinesFromPositionOnlyBuffers)
{
    Input input;
    OutlineFrame frame;
    frame.screenWidth = kWidth;
    frame.screenHeight = kHeight;
    frame.input = &input;
    ASSERT_TRUE(frame.InitializeBuffers());
    ASSERT_TRUE(frame.Render(device->GetDeviceContext(), 50.5f, 50.5f, 20, 20));
    const float green[4] = {0, 1, 0, 1};
    ASSERT_TRUE(
        colorShader->Render(device->GetDeviceContext(), frame.GetIndexCount(), world, view, ortho, green));
    EXPECT_PIXEL(60, 50, (Rgba{0, 255, 0, 255}));  // top edge
    EXPECT_PIXEL(50, 60, (Rgba{0, 255, 0, 255}));  // left edge
    EXPECT_PIXEL(60, 60, (Rgba{0, 0, 0, 255}));    // inside stays empty

    // Hit test on the last drawn rectangle, right and bottom edges included.
    input.mouseX = 70;
    input.mouseY = 70;
    frame.UpdateMouseState();
    EXPECT_EQ(frame.GetMouseState(), 1);
    frame.Shutdown();
}

class Widgets : public GlTest {
protected:
    Input input;
    ScreenContext context = MakeContext(&input);
};

TEST_F(Widgets, ButtonDrawsTheRowOfItsState)
{
    const Rgba rows[5] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}, {0, 255, 255, 255}};
    const std::string sheet = root + "/sheet.dds";
    WriteImage(sheet, 4, 5, [&](int, int y) { return rows[y]; });
    MenuButton button;
    button.context = context;
    ASSERT_TRUE(button.Initialize(window, 20, 30, 64, 40, kWidth, kHeight, sheet.c_str(), 0, 1));
    const float extra[4] = {0, 0, 0, 1};
    for (uint8_t state = 0; state < 5; ++state) {
        button.SetMouseState(state);
        ASSERT_TRUE(button.Render(device->GetDeviceContext(), extra));
        EXPECT_PIXEL(50, 50, rows[state]) << "state " << int(state);
    }
    device->TurnOffAlphaBlending();
    // A press and a release over the button make one click.
    button.SetMouseState(0);
    input.mouseX = 84;  // right edge, inclusive
    input.mouseY = 70;
    input.mouseState.buttons[0] = 0x80;
    button.UpdateMouseState();
    input.mouseState.buttons[0] = 0;
    button.UpdateMouseState();
    EXPECT_TRUE(button.WasClicked());
    EXPECT_FALSE(button.WasClicked());
}

// Every user of an image file shares one texture, which goes with its last user.
TEST_F(Widgets, OneTexturePerImageFileSharedByButtonsBitmapsAndTexts)
{
    const std::string sheet = root + "/shared.png";
    WriteImage(sheet, 4, 5, [](int, int) { return Rgba{9, 9, 9, 255}; });
    const size_t before = SharedTextures().LiveCount();
    MenuButton buttons[3];
    for (MenuButton& button : buttons) {
        button.context = context;
        ASSERT_TRUE(button.Initialize(window, 0, 0, 8, 8, kWidth, kHeight, sheet.c_str(), 0, 1));
    }
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.Initialize(kWidth, kHeight, sheet.c_str(), 8, 8));
    Text text;
    ASSERT_TRUE(text.Initialize(window, kWidth, kHeight, view, 0));
    // The sheet and the button font (the three labels and the text): two textures for five users and four fonts.
    EXPECT_EQ(SharedTextures().LiveCount(), before + 2);
    EXPECT_EQ(bitmap.GetTexture(), SharedTextures().Acquire(sheet).get());
    EXPECT_EQ(text.GetFont()->GetTexture(), buttons[2].GetText()->GetFont()->GetTexture());

    for (MenuButton& button : buttons) button.Shutdown();
    EXPECT_EQ(SharedTextures().LiveCount(), before + 2);  // the bitmap and the text still use them
    bitmap.Shutdown();
    text.Shutdown();
    EXPECT_EQ(SharedTextures().LiveCount(), before);
}

// A file rewritten while it is shown: the bitmap made again from it reads it afresh, while another bitmap that
// still shows the old picture keeps it until it lets it go; a new file that cannot be loaded changes nothing.
TEST_F(Widgets, ABitmapMadeAgainFromARewrittenFileShowsTheNewPictureAndKeepsTheOldOneWhenItCannotLoad)
{
    constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
    const std::string file = root + "/rewritten.png";
    WriteImage(file, 4, 4, [&](int, int) { return kRed; });
    const size_t before = SharedTextures().LiveCount();
    Bitmap shown, remade;
    ASSERT_TRUE(shown.Initialize(kWidth, kHeight, file.c_str(), 4, 4));
    ASSERT_TRUE(remade.Initialize(kWidth, kHeight, file.c_str(), 4, 4));
    const std::weak_ptr<const Texture> old = SharedTextures().Acquire(file);
    auto draw = [&](Bitmap& bitmap) {
        ASSERT_TRUE(bitmap.Render(device->GetDeviceContext(), 10, 10, 0, 1, 0, 1, 20, 20, 0, 0));
        DrawTextured(bitmap, bitmap.GetTexture());
    };

    WriteImage(file, 8, 2, [&](int, int) { return kGreen; });
    ASSERT_TRUE(remade.Reload(kWidth, kHeight, file.c_str(), 8, 2));
    EXPECT_EQ(remade.ImageWidth(), 8);
    draw(remade);
    EXPECT_PIXEL(20, 20, kGreen);
    draw(shown);
    EXPECT_PIXEL(20, 20, kRed) << "the other user keeps the picture it was given";
    EXPECT_EQ(SharedTextures().Acquire(file).get(), remade.GetTexture()) << "later users get the new picture";
    EXPECT_EQ(SharedTextures().LiveCount(), before + 1);

    std::ofstream(file, std::ios::trunc) << "not a picture";
    EXPECT_FALSE(remade.Reload(kWidth, kHeight, file.c_str(), 1, 1));
    EXPECT_EQ(remade.ImageWidth(), 8);
    draw(remade);
    EXPECT_PIXEL(20, 20, kGreen) << "a failed load keeps the picture shown";

    EXPECT_FALSE(old.expired());
    shown.Shutdown();
    EXPECT_TRUE(old.expired()) << "the old picture goes with its last user";
    remade.Shutdown();
    EXPECT_EQ(SharedTextures().LiveCount(), before);
}

// A picture of one colour (a blank lamp layer) takes one texel of texture memory and draws as the whole picture
// would; the texture still tells the picture's size.
TEST_F(Widgets, APictureOfOneColourTakesOneTexelAndDrawsAsTheWholePicture)
{
    constexpr Rgba kBlue{0, 0, 255, 255};
    const std::string file = root + "/blank.png";
    WriteImage(file, 64, 32, [&](int, int) { return kBlue; });
    Texture texture;
    ASSERT_TRUE(texture.LoadFromFile(file));
    EXPECT_EQ(texture.Width(), 64);
    EXPECT_EQ(texture.Height(), 32);
    GLint texels[2] = {};
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texels[0]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &texels[1]);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(texels[0] * texels[1], 1);

    Bitmap bitmap;
    ASSERT_TRUE(bitmap.Initialize(kWidth, kHeight, file.c_str(), 64, 32));
    ASSERT_TRUE(bitmap.Render(device->GetDeviceContext(), 10, 10, 0.25f, 0.75f, 0.1f, 0.9f, 40, 20, 0, 0));
    DrawTextured(bitmap, bitmap.GetTexture());
    EXPECT_PIXEL(12, 12, kBlue);
    EXPECT_PIXEL(48, 28, kBlue);
    bitmap.Shutdown();
}

// The program's own PNG of `width` x `height` pixels, row 0 at the top, each row `rowColour(y)`.
std::vector<uint8_t> OwnPng(int width, int height, const std::function<Rgba(int)>& rowColour)
{
    std::vector<uint8_t> row(size_t(width) * 4);
    return files::EncodePng(uint32_t(width), uint32_t(height), [&](uint32_t y) {
        const Rgba c = rowColour(int(y));
        for (size_t x = 0; x < row.size(); x += 4)
            row[x] = c.b, row[x + 1] = c.g, row[x + 2] = c.r, row[x + 3] = c.a;
        return row.data();
    });
}

// Plain PNG files (the demo's layers among them) are handed to their textures a band of rows at a time, and a
// palette of one colour as that colour: no buffer of the picture's size is made. A picture of one colour takes
// one texel; bands of one colour before the first that differs are filled with it. Each draws as the whole
// picture: 320 x 4000 pixels shown on 320 x 200, each window row over 20 picture rows.
TEST_F(Widgets, PlainPicturesReachTheirTexturesWithoutABufferOfTheirSize)
{
    constexpr int kSide = 320, kTall = 4000;
    constexpr uint8_t kBlueBgra[4] = {255, 0, 0, 255};
    const struct Case {
        const char* name;
        std::vector<uint8_t> png;
        bool oneTexel;
        Rgba rows1010And3010, row3950;
    } cases[] = {
        {"a palette of one colour", files::EncodeOneColourPng(kSide, kTall, kBlueBgra), true, kBlue, kBlue},
        {"RGBA of one colour", OwnPng(kSide, kTall, [](int) { return kRed; }), true, kRed, kRed},
        {"another colour in its last rows",
         OwnPng(kSide, kTall, [](int y) { return y < 3900 ? kRed : kBlue; }), false, kRed, kBlue},
        {"another colour in its first row", OwnPng(kSide, kTall, [](int y) { return y == 0 ? kBlue : kRed; }),
         false, kRed, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = root + "/plain.png";
        ASSERT_TRUE(files::ReplaceFile(file, c.png.data(), c.png.size()));
        ReleaseSpareBitmaps();
        Bitmap bitmap;
        ASSERT_TRUE(bitmap.Initialize(kWidth, kHeight, file.c_str(), kSide, kTall));
        EXPECT_EQ(SpareBitmapCount(), 0u) << "a buffer of the picture's size was made and kept";
        const Texture& texture = *bitmap.GetTexture();
        EXPECT_EQ(texture.Width(), kSide);
        EXPECT_EQ(texture.Height(), kTall);
        GLint texels[2] = {};
        glBindTexture(GL_TEXTURE_2D, texture.Id());
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texels[0]);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &texels[1]);
        glBindTexture(GL_TEXTURE_2D, 0);
        EXPECT_EQ(texels[0] * texels[1], c.oneTexel ? 1 : kSide * kTall);
        device->BeginScene(0, 0, 0, 1);
        ASSERT_TRUE(bitmap.Render(device->GetDeviceContext(), 0, 0, 0, 1, 0, 1, kWidth, kHeight, 0, 0));
        DrawTextured(bitmap, bitmap.GetTexture());
        EXPECT_PIXEL(160, 50, c.rows1010And3010);
        EXPECT_PIXEL(160, 150, c.rows1010And3010);
        EXPECT_PIXEL(160, 197, c.row3950);
        bitmap.Shutdown();
    }
}

// Images are read through the bounded reader: a folder or a pipe named like an image loads nothing, at once.
TEST_F(Widgets, AnImagePathThatIsNoRegularFileLoadsNothing)
{
    const std::string folder = MakeTemporaryFolder();
    ASSERT_EQ(mkdir((folder + "/folder.png").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo((folder + "/pipe.png").c_str(), 0644), 0);
    for (const char* name : {"folder.png", "pipe.png", "missing.png"}) {
        Bitmap bitmap;
        EXPECT_FALSE(bitmap.Initialize(kWidth, kHeight, (folder + "/" + name).c_str(), 8, 8)) << name;
        bitmap.Shutdown();
    }
}

// One missing image must not end a frame: a button, text box or bitmap without its image (and so without its
// label) draws nothing, reports success and takes a label text.
TEST_F(Widgets, AControlWhoseImageFailedDrawsNothingAndSucceeds)
{
    const std::string missing = root + "/missing.png";
    const float extra[4] = {0, 0, 0, 1};
    const float rgb[3] = {1, 1, 1};
    DeviceContext* deviceContext = device->GetDeviceContext();
    MenuButton button;
    MenuTextBox field;
    Bitmap bitmap;
    button.context = field.context = context;
    EXPECT_FALSE(button.Initialize(window, 0, 0, 64, 40, kWidth, kHeight, missing.c_str(), 0, 1));
    EXPECT_FALSE(field.Initialize(window, 0, 0, 64, 40, kWidth, kHeight, missing.c_str()));
    EXPECT_FALSE(bitmap.Initialize(kWidth, kHeight, missing.c_str(), 64, 40));
    EXPECT_TRUE(button.GetText()->SetText("12", deviceContext, rgb, 0, 0, 1000, 16, 0));
    EXPECT_STREQ(button.GetText()->GetText(), "12");
    EXPECT_TRUE(button.Render(deviceContext, extra));
    EXPECT_TRUE(button.RenderFrame(deviceContext, 0, 0, 64, 40, extra, 1));
    EXPECT_TRUE(field.Render(deviceContext, 0, 0, 64, 40, extra));
    EXPECT_TRUE(DrawBitmap(context, deviceContext, bitmap, 0, 0, 64, 40, 0, 1, 0, 1));
    EXPECT_PIXEL(10, 10, (Rgba{0, 0, 0, 255}));
    bitmap.Shutdown();
}

// A meter draws its counter's eight digits from the strip of ten, rightwards, tinted by its level (0.25 at
// least); digit d is the strip's tenth from v = d / 10.
TEST_F(Widgets, MeterDigitsComeFromTheirRowOfTheStripTinted)
{
    const std::string strip = root + "/digits.png";
    WriteImage(strip, 1, 10, [](int, int y) { return Rgba{static_cast<uint8_t>(20 * y + 20), 200, 0, 255}; });
    Meters meters;
    ASSERT_TRUE(meters.Initialize(context, 1, 10, strip.c_str(), kWidth, kHeight));
    DeviceContext* deviceContext = device->GetDeviceContext();
    ASSERT_TRUE(meters.Render(deviceContext, 7, 10, 20, 10, 10, 0.1f));  // 00000007 at the minimum tint
    EXPECT_PIXEL(85, 25, (Rgba{40, 50, 0, 255})) << "digit 7: row 7 (red 160) at a quarter";
    EXPECT_PIXEL(15, 25, (Rgba{5, 50, 0, 255})) << "leading zero: row 0 (red 20)";
    ASSERT_TRUE(meters.Render(deviceContext, 123456789, 10, 60, 10, 10, 1.0f));  // the last eight digits
    EXPECT_PIXEL(15, 65, (Rgba{60, 200, 0, 255})) << "2 first";
    EXPECT_PIXEL(85, 65, (Rgba{200, 200, 0, 255})) << "9 last";
    EXPECT_FLOAT_EQ(meters.digitWidth, 10);
    meters.Shutdown();
}

TEST_F(Widgets, GlyphsDrawWhereTheTextSays)
{
    Text text;
    ASSERT_TRUE(text.Initialize(window, kWidth, kHeight, view, 1));
    const float rgb[3] = {1, 1, 0};
    ASSERT_TRUE(text.SetText("AB", device->GetDeviceContext(), rgb, 40, 30, 1000, 16, 0));
    const float extra[4] = {0, 0, 0, 1};
    ASSERT_TRUE(text.Render(device->GetDeviceContext(), fontShader, world, ortho, extra));
    const Rgba yellow{255, 255, 0, 255};
    const Rgba black{0, 0, 0, 255};
    EXPECT_PIXEL(40, 30, yellow);  // 'A': 40..47 across, 30..45 down
    EXPECT_PIXEL(47, 45, yellow);
    EXPECT_PIXEL(48, 38, black);   // the one-pixel gap
    EXPECT_PIXEL(49, 38, yellow);  // 'B'
    EXPECT_PIXEL(57, 38, black);
    EXPECT_PIXEL(44, 46, black);
    EXPECT_PIXEL(39, 38, black);
    EXPECT_FALSE(
        text.SetText(std::string(151, 'x').c_str(), device->GetDeviceContext(), rgb, 0, 0, 1000, 16, 0));
    EXPECT_STREQ(text.GetText(), "AB");
    text.Shutdown();
}

// A text starts with room for a short line: a longer one that follows is drawn to its last glyph, and so is a
// short one after it.
TEST_F(Widgets, ALongerTextAfterAShortOneIsDrawnWhole)
{
    Text text;
    ASSERT_TRUE(text.Initialize(window, kWidth, kHeight, view, 1));
    const float rgb[3] = {1, 1, 0};
    const float extra[4] = {0, 0, 0, 1};
    const Rgba yellow{255, 255, 0, 255};
    const Rgba black{0, 0, 0, 255};
    auto show = [&](const std::string& line) {
        device->BeginScene(0, 0, 0, 1);
        ASSERT_TRUE(text.SetText(line.c_str(), device->GetDeviceContext(), rgb, 10, 30, 1000, 16, 0));
        ASSERT_TRUE(text.Render(device->GetDeviceContext(), fontShader, world, ortho, extra));
    };
    show("A");
    show(std::string(33, 'A'));  // 'A' is 8 wide with a 1-pixel gap: the 33rd spans 298..305
    EXPECT_PIXEL(298, 38, yellow);
    EXPECT_PIXEL(306, 38, black);
    show("AA");
    EXPECT_PIXEL(19, 38, yellow);
    EXPECT_PIXEL(28, 38, black) << "nothing is left of the longer line";
    text.Shutdown();
}

}  // namespace
