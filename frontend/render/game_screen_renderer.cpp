#include "frontend/render/game_screen_renderer.h"

#include "frontend/editor/editor_control_table.h"
#include "frontend/engine/context_drawing.h"
#include "frontend/engine/render_device.h"
#include "frontend/render/meters.h"

namespace {

constexpr float kLineObjectStartSize = 256;

}  // namespace

GameScreenRenderer::GameScreenRenderer(const ScreenContext& context, ShaderSet& shaders,
                                       platform::Window* window, Bitmap* cursor, GameState& game,
                                       EditorState& editor)
    : context_(context),
      shaders_(shaders),
      game_(game),
      loading_(context, window, cursor),
      widgets_(context, window, editor)
{
}

GameScreenRenderer::~GameScreenRenderer()
{
    Shutdown();
}

bool GameScreenRenderer::InitializeLoadingText()
{
    widgets_.SetScreenSize(game_.screenWidth, game_.screenHeight);
    return loading_.Initialize(game_.screenWidth, game_.screenHeight);
}

void GameScreenRenderer::DrawLoadingFrame(int progress)
{
    loading_.Render(game_, layout_.loadBack, layout_.loadBar, progress);
}

bool GameScreenRenderer::InitializeLayoutImage(int image, const std::string& path, float width, float height)
{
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
    if (!layout_.meterDigits) layout_.meterDigits = std::make_unique<Meters>();
    return layout_.meterDigits->Initialize(context_, width, height, path.c_str(), game_.screenWidth,
                                           game_.screenHeight);
}

void GameScreenRenderer::CreateEditorGroup(int group)
{
    constexpr int kMetersGroup = 7;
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
    if (image < 0 || image >= kLayoutImageCount) return false;
    return layout_.InLoadOrder()[size_t(image)]->Reload(game_.screenWidth, game_.screenHeight, path.c_str(),
                                                        width, height);
}

bool GameScreenRenderer::ReloadControlImage(const ControlState& control, const std::string& path, float width,
                                            float height)
{
    return widgets_.ReloadImage(control, path, width, height);
}

bool GameScreenRenderer::Render(const TechClass& /*tech*/)
{
    RenderDevice& device = *context_.renderDevice;
    const ViewTransform& view = game_.records.view;
    device.TurnZBufferOff();
    device.TurnOnAlphaBlending2();
    const float size = view.ToScreenSize(kLayoutSize);
    const bool drawn = DrawBitmap(context_, device.GetDeviceContext(), layout_.lampsOff, view.ToScreenX(0),
                                  view.ToScreenY(0), size, size, 0, 1, 0, 1);
    device.TurnOffAlphaBlending();
    return drawn;
}

void GameScreenRenderer::Shutdown()
{
    widgets_.Shutdown();
    layout_.Shutdown();
    loading_.Shutdown();
}
