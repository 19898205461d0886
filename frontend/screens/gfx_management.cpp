#include "frontend/screens/gfx_management.h"

#include "frontend/engine/camera.h"
#include "frontend/engine/render_device.h"

bool GfxManagement::Initialize(RenderDevice* renderDevice, Camera* camera, Input*, Timer*, Position*,
                               platform::Window*, const Matrix&, float, float, uint8_t, uint8_t, uint8_t) {
  renderDevice_ = renderDevice;
  camera_ = camera;
  return true;
}

bool GfxManagement::SetState(uint8_t newState) {
  state_ = newState;
  return true;
}

bool GfxManagement::Frame(float) { return true; }

bool GfxManagement::Render() {
  renderDevice_->BeginScene(0, 0, 0, 1);
  camera_->Render();
  renderDevice_->EndScene();
  return true;
}

void GfxManagement::Shutdown() {}
