/*
 * Implements the game screen's graphics side: it owns the layout's pictures, the machine frame,
 * the loading screen and the editor widgets, and forwards each load request from the game screen
 * to the object that holds the picture. The constructor fills the machine frame from the screen
 * context once. Render draws the machine, then the editor, then the pop-ups and top menu, each
 * over the last, stopping at the first failure. Shutdown releases everything and runs again from
 * the destructor.
 */
#include "frontend/render/game_screen_renderer.h"

#include "frontend/editor/editor_control_table.h"
#include "frontend/engine/render_device.h"
#include "frontend/render/editor_renderer.h"
#include "frontend/render/meters.h"
#include "frontend/render/pop_up_renderer.h"

namespace {

constexpr float kLineObjectStartSize = 256;

}  // namespace

GameScreenRenderer::GameScreenRenderer(const ScreenContext& context, ShaderSet& shaders,
                                       platform::Window* window, Bitmap* cursor, GameState& game,
                                       EditorState& editor)
    : context_(context),
      shaders_(shaders),
      game_(game),
      editor_(editor),
      loading_(context, window, cursor),
      widgets_(context, window, editor)
{
    machine_.device = context.renderDevice;
    // Without a render device the frame gets a null device context instead of a call through a
    // null pointer.
    machine_.context = context.renderDevice ? context.renderDevice->GetDeviceContext() : nullptr;
    machine_.camera = context.camera;
    machine_.shaders = &shaders;
    // Counts as drawn when no meter digits exist, so a layout without meters does not fail the
    // machine frame.
    machine_.drawMeter = [this](DeviceContext* deviceContext, uint32_t value, float x, float y,
                                float digitWidth, float digitHeight, float level) {
        return !layout_.meterDigits ||
               layout_.meterDigits->Render(deviceContext, value, x, y, digitWidth, digitHeight, level);
    };
}

GameScreenRenderer::~GameScreenRenderer()
{
    Shutdown();
}

bool GameScreenRenderer::InitializeLoadingText()
{
    // The editor widgets load every control, bitmap and pop-up at the screen size stored here, so
    // this must run before any of those loads.
    widgets_.SetScreenSize(game_.screenWidth, game_.screenHeight);
    return loading_.Initialize(game_.screenWidth, game_.screenHeight);
}

void GameScreenRenderer::DrawLoadingFrame(int progress)
{
    // A loading frame that could not be drawn is only a frame missed; loading goes on.
    (void)loading_.Render(game_, layout_.loadBack, layout_.loadBar, progress);
}

bool GameScreenRenderer::InitializeLayoutImage(int image, const std::string& path, float width, float height)
{
    // The load back and bar have their own ids; any other id indexes the load-order list, where
    // at() throws for one out of range.
    Bitmap* bitmap = image == layout_image::kLoadBack  ? &layout_.loadBack
                     : image == layout_image::kLoadBar ? &layout_.loadBar
                                                       : layout_.InLoadOrder().at(image);
    return bitmap->Initialize(game_.screenWidth, game_.screenHeight, path.c_str(), width, height);
}

void GameScreenRenderer::PrepareLineObject(LineObject& object) const
{
    object.screenWidth = game_.screenWidth;
    object.screenHeight = game_.screenHeight;
    object.x = object.y = -1;
    object.width = object.height = kLineObjectStartSize;
    object.input = context_.input;
}

bool GameScreenRenderer::InitializeLampsFrame()
{
    PrepareLineObject(layout_.lampsFrame);
    return layout_.lampsFrame.InitializeBuffers();
}

bool GameScreenRenderer::InitializeLampsCrosshair()
{
    PrepareLineObject(layout_.lampsCrosshair);
    return layout_.lampsCrosshair.InitializeBuffers();
}

bool GameScreenRenderer::InitializeMeters(const std::string& path, float width, float height)
{
    // Made here only if CreateEditorGroup has not already made it for the meters group.
    if (!layout_.meterDigits) layout_.meterDigits = std::make_unique<Meters>();
    return layout_.meterDigits->Initialize(context_, width, height, path.c_str(), game_.screenWidth,
                                           game_.screenHeight);
}

void GameScreenRenderer::CreateEditorGroup(int group)
{
    constexpr int kMetersGroup = 7;
    // Group 7 replaces any meter digits already made with a fresh, unloaded set before its
    // controls are created.
    if (group == kMetersGroup) layout_.meterDigits = std::make_unique<Meters>();
    widgets_.CreateGroup(group);
}

bool GameScreenRenderer::InitializeEditorControl(int index, const std::string& path, float width,
                                                 float height)
{
    return widgets_.InitializeControl(index, path, width, height);
}

bool GameScreenRenderer::InitializeOutline(int index)
{
    return widgets_.InitializeOutline(index);
}

bool GameScreenRenderer::InitializeEditorBitmap(int bitmap, const std::string& path, float width,
                                                float height)
{
    return widgets_.InitializeBitmap(bitmap, path, width, height);
}

bool GameScreenRenderer::InitializeCoinsPopUp(const std::string& path)
{
    return widgets_.InitializeCoinsPopUp(path);
}

bool GameScreenRenderer::InitializeLampsPopUp(const std::string& firstPath, const std::string& secondPath)
{
    return widgets_.InitializeLampsPopUp(firstPath, secondPath);
}

bool GameScreenRenderer::ReloadLayoutImage(int image, const std::string& path, float width, float height)
{
    // Unlike InitializeLayoutImage, an out-of-range id returns false, and the load back and bar
    // ids get no special case: the id always indexes the load-order list.
    if (image < 0 || image >= kLayoutImageCount) return false;
    return layout_.InLoadOrder()[size_t(image)]->Reload(game_.screenWidth, game_.screenHeight, path.c_str(),
                                                        width, height);
}

bool GameScreenRenderer::ReloadControlImage(const ControlState& control, const std::string& path, float width,
                                            float height)
{
    return widgets_.ReloadImage(control, path, width, height);
}

bool GameScreenRenderer::Render(TechClass& tech)
{
    // Looked up afresh each frame; null while the control's image object has not been created.
    machine_.alphaDot = widgets_.Image(editor_.controls.alphaDotImage);
    if (!RenderMachine(machine_, game_, layout_)) return false;
    if (!RenderEditor(context_, shaders_.color, layout_, widgets_, game_, editor_, tech)) return false;
    // The pop-ups get a fresh editor frame, made even when RenderEditor drew no panel.
    EditorFrame frame = MakeEditorFrame(context_, shaders_.color);
    PopUpDrawing drawing{frame, widgets_, game_, editor_};
    return RenderPopUps(drawing) && RenderTopMenu(drawing);
}

void GameScreenRenderer::Shutdown()
{
    machine_.Shutdown();
    widgets_.Shutdown();
    layout_.Shutdown();
    loading_.Shutdown();
}
