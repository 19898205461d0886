/*
 * Wraps the engine's bitmap drawing and the bitmap and button setup so each menu screen needs one
 * call apiece, and turns a failed load into a message box on the window plus a false result that
 * the screen's Initialize can pass up.
 */
#include "frontend/screens/screen_drawing.h"

#include "frontend/engine/context_drawing.h"
#include "platform/message_box.h"

bool DrawImage(const ScreenContext& context, DeviceContext* deviceContext, Bitmap& bitmap, float x, float y,
               float width, float height)
{
    return DrawBitmap(context, deviceContext, bitmap, x, y, width, height, 0, 1, 0, 1);
}

bool CreateImage(Bitmap& bitmap, platform::Window* window, float screenWidth, float screenHeight,
                 const char* file, float width, float height, const char* failure)
{
    if (bitmap.Initialize(screenWidth, screenHeight, file, width, height)) return true;
    platform::ShowMessageBox(window, "Error", failure);
    return false;
}

bool CreateButton(MenuButton& button, const ScreenContext& context, platform::Window* window, float x,
                  float y, float width, float height, float screenWidth, float screenHeight, const char* file,
                  const char* failure)
{
    // The context is set before Initialize, so the button carries the screen's context whether
    // Initialize succeeds or fails.
    button.context = context;
    if (button.Initialize(window, x, y, width, height, screenWidth, screenHeight, file, 0, 1)) return true;
    platform::ShowMessageBox(window, "Error", failure);
    return false;
}
