/*
 * Helpers shared by buttons and text boxes. CreateSheetAndLabel loads the sheet image, then the
 * label's text with the camera's current view matrix. The drawing helpers pick one horizontal band
 * of the sheet by mouse state. DrawSheetRowAndLabel draws that band with the Z buffer off, then
 * the label with blending, and does not turn the Z buffer back on.
 */
#include "frontend/engine/sprite_sheet.h"

#include "frontend/engine/camera.h"
#include "frontend/engine/context_drawing.h"
#include "frontend/engine/render_device.h"
#include "platform/message_box.h"

namespace {

// Each state's band is a fifth of the sheet's height in v, so states 0 to 4 cover v from 0 to 1.
constexpr float kRowHeight = 0.2f;  // five rows, one per mouse state

}  // namespace

bool CreateSheetAndLabel(const ScreenContext& context, platform::Window* window, float width, float height,
                         float screenWidth, float screenHeight, const char* texture, uint32_t fontType,
                         Bitmap& image, Text& text)
{
    if (!image.Initialize(screenWidth, screenHeight, texture, width, height)) return false;
    Matrix view;
    // Text keeps this view matrix as its base view for every later draw.
    context.camera->GetViewMatrix(view);
    if (!text.Initialize(window, screenWidth, screenHeight, view, fontType)) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the Text object.");
        return false;
    }
    return true;
}

bool DrawSheetRow(const ScreenContext& context, DeviceContext* deviceContext, Bitmap& image, float x, float y,
                  float width, float height, uint8_t state, float uLeft, float uRight)
{
    // Example: state 2 gives v from 0.4 to 0.6.
    const float vTop = state * kRowHeight;
    return DrawBitmap(context, deviceContext, image, x, y, width, height, uLeft, uRight, vTop,
                      vTop + kRowHeight);
}

bool DrawSheetRowAndLabel(const ScreenContext& context, DeviceContext* deviceContext, Bitmap& image,
                          Text& text, float x, float y, float width, float height, uint8_t state, float uLeft,
                          float uRight, const float extra[4])
{
    context.renderDevice->TurnZBufferOff();
    // A failed row returns before alpha blending is turned on.
    if (!DrawSheetRow(context, deviceContext, image, x, y, width, height, state, uLeft, uRight)) return false;
    context.renderDevice->TurnOnAlphaBlending();
    // The result is held so blending is turned off even when the text fails to draw.
    const bool drawn = DrawText(context, deviceContext, text, extra);
    context.renderDevice->TurnOffAlphaBlending();
    return drawn;
}
