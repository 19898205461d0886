#pragma once

#include <cstdint>

#include "frontend/engine/matrix.h"

class Camera;
class Input;
struct Position;
class RenderDevice;
class Timer;
namespace platform {
class Window;
}

// Screen manager. For now it clears the screen and presents each frame; the screens come later.
class GfxManagement {
 public:
  bool Initialize(RenderDevice* renderDevice, Camera* camera, Input* input, Timer* timer, Position* position,
                  platform::Window* window, const Matrix& baseView, float screenWidth, float screenHeight,
                  uint8_t fullscreen, uint8_t filterType, uint8_t filterModifier);
  bool SetState(uint8_t newState);
  bool Frame(float frameTimeMs);
  bool Render();
  void Shutdown();

 private:
  RenderDevice* renderDevice_ = nullptr;
  Camera* camera_ = nullptr;
  uint8_t state_ = 255;
};
