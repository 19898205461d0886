// The objects that hold GL names: none can be copied (two copies would release the same names), each moves its
// names to the new owner and leaves the source empty, so releasing the source afterwards takes nothing from the
// new owner.
#include <gtest/gtest.h>

#include <type_traits>

#include "frontend/engine/crosshair.h"
#include "frontend/engine/frame_queue.h"
#include "frontend/engine/menu_button.h"
#include "frontend/engine/menu_text_box.h"
#include "frontend/engine/outline_frame.h"
#include "frontend/engine/status_text.h"
#include "frontend/engine/texture.h"
#include "frontend/engine/vertex_buffers.h"
#include "frontend/render/editor_widgets.h"
#include "frontend/render/loading_screen.h"
#include "frontend/render/meters.h"
#include "frontend/render/quad_batch.h"
#include "tests/render/machine_fixture.h"

namespace {

// True when T can neither be copy-constructed nor copy-assigned.
template <class T>
constexpr bool kNotCopied = !std::is_copy_constructible_v<T> && !std::is_copy_assignable_v<T>;

// On top of that, both move construction and move assignment must be declared noexcept.
template <class T>
constexpr bool kMoveOnly =
    kNotCopied<T>&& std::is_nothrow_move_constructible_v<T>&& std::is_nothrow_move_assignable_v<T>;

// Every class that holds GL names itself.
static_assert(kMoveOnly<VertexBuffers>);
static_assert(kMoveOnly<Texture>);
static_assert(kMoveOnly<FrameQueue>);
static_assert(kMoveOnly<ColorShader>);
static_assert(kMoveOnly<TextureShader>);
static_assert(kMoveOnly<FontShader>);
static_assert(kMoveOnly<LampShader>);
static_assert(kMoveOnly<FloShader>);
static_assert(kMoveOnly<ReelShader>);
static_assert(kMoveOnly<PrismShader>);
static_assert(kMoveOnly<DiscReelShader>);
// The drawables built on them.
static_assert(kMoveOnly<Bitmap>);
static_assert(kMoveOnly<QuadBatch>);
static_assert(kMoveOnly<Crosshair>);
static_assert(kMoveOnly<OutlineFrame>);
static_assert(kMoveOnly<Sentence>);
static_assert(kMoveOnly<ShaderSet>);
// Objects made of them, never copied.
static_assert(kNotCopied<Text>);
static_assert(kNotCopied<StatusText>);
static_assert(kNotCopied<MenuButton>);
static_assert(kNotCopied<MenuTextBox>);
static_assert(kNotCopied<Meters>);
static_assert(kNotCopied<LayoutGraphics>);
static_assert(kNotCopied<MachineFrame>);
static_assert(kNotCopied<EditorWidgets>);
static_assert(kNotCopied<LoadingScreen>);
static_assert(kNotCopied<RenderDevice>);

// The two test colours are told apart in the read-back pixels: a moved-from object that drew would
// show the wrong one.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

using GlOwners = MachineGlTest;

}  // namespace

TEST_F(GlOwners, AMovedBitmapDrawsAfterItsSourceIsShutDown)
{
    DeviceContext* context = device->GetDeviceContext();
    Bitmap source;
    LoadFlat(source, kRed);
    Bitmap moved(std::move(source));
    // The move leaves the source without a texture, so its Shutdown below has nothing of the new
    // owner's to release.
    EXPECT_EQ(source.GetTexture(), nullptr);
    source.Shutdown();
    // The quad is placed at pixel (0, 0), 20 x 20, so pixel (10, 10) falls inside it.
    ASSERT_TRUE(moved.Render(context, 0, 0, 0, 1, 0, 1, 20, 20, 0, 0));
    DrawTextured(moved, moved.GetTexture());
    EXPECT_PIXEL(10, 10, kRed);

    // Assigned over a bitmap of its own, which is let go first.
    Bitmap target;
    LoadFlat(target, kGreen);
    // Move assignment over a green bitmap: the green texture is let go, and the red one takes its
    // place.
    target = std::move(moved);
    moved.Shutdown();
    // The quad moves to x 40, so pixel (50, 10) lies inside it. Red there proves the moved texture
    // won over the green.
    ASSERT_TRUE(target.Render(context, 40, 0, 0, 1, 0, 1, 20, 20, 0, 0));
    DrawTextured(target, target.GetTexture());
    EXPECT_PIXEL(50, 10, kRed);
    target.Shutdown();
    // No GL error may follow the sequence of moves and repeated releases.
    target.Shutdown();  // releases once
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GlOwners, AMovedTextureAndShaderDrawAfterTheirSourcesAreReleased)
{
    Bitmap quad;
    LoadFlat(quad, kGreen);
    ASSERT_TRUE(quad.Render(device->GetDeviceContext(), 0, 0, 0, 1, 0, 1, 20, 20, 0, 0));
    // The bytes are in BGRA order, so this 1 x 1 texture is red.
    const uint8_t red[4] = {0, 0, 255, 255};  // BGRA
    Texture source;
    ASSERT_TRUE(source.CreateFromPixels(1, 1, red));
    Texture moved(std::move(source));
    // A moved-from texture holds name 0 and a moved-from shader program 0, so Release and Shutdown
    // on the sources free nothing in use.
    EXPECT_EQ(source.Id(), 0u);
    source.Release();

    TextureShader shader;
    ASSERT_TRUE(shader.InitializeShader(window, 0, 1));
    TextureShader movedShader(std::move(shader));
    EXPECT_EQ(shader.Program(), 0u);
    shader.Shutdown();
    const float white[4] = {1, 1, 1, 1};
    // The quad's indices are drawn through the moved shader with the moved texture and a white
    // tint, so the pixel shows the texture's own red.
    ASSERT_TRUE(movedShader.Render(device->GetDeviceContext(), quad.GetIndexCount(), world, view, ortho,
                                   &moved, white));
    EXPECT_PIXEL(10, 10, kRed);
    movedShader.Shutdown();
    moved.Release();
    quad.Shutdown();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GlOwners, MovedQuadsOutlinesAndFencesOutliveTheirSources)
{
    QuadBatch batch;
    // One 20 x 20 quad at (0, 0) goes into the batch; Upload then makes its buffers.
    batch.Add({0, 0, 0, 1, 0, 1, 20, 20, 0, 0}, kWidth, kHeight);
    ASSERT_TRUE(batch.Upload());
    QuadBatch movedBatch(std::move(batch));
    batch.Release();
    Bitmap picture;
    LoadFlat(picture, kRed);
    // The moved batch's buffers are bound in place of the bitmap's own, so red at (10, 10) shows
    // those buffers outlived the source's Release.
    movedBatch.Bind(device->GetDeviceContext(), 0);
    DrawTextured(picture, picture.GetTexture());
    EXPECT_PIXEL(10, 10, kRed);
    movedBatch.Release();
    picture.Shutdown();

    OutlineFrame outline;
    // InitializeBuffers relies on the screen size, so it is set first.
    outline.screenWidth = kWidth, outline.screenHeight = kHeight;
    ASSERT_TRUE(outline.InitializeBuffers());
    OutlineFrame movedOutline(std::move(outline));
    outline.Shutdown();
    EXPECT_TRUE(movedOutline.Render(device->GetDeviceContext(), 5, 5, 30, 30))
        << "its buffers are still there";
    movedOutline.Shutdown();

    FrameQueue queue;
    // Presented is called before the move, so the source already holds a fence for the move to
    // hand over.
    queue.Presented();
    FrameQueue movedQueue(std::move(queue));
    queue.Release();
    movedQueue.Presented();  // waits on the fence the move handed over
    movedQueue.Release();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
