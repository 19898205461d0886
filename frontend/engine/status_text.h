// The status line of the screen manager and the loading screen.
#pragma once

#include "frontend/engine/text.h"

extern const FontFiles kStatusFontFiles;

// A Text in the status font with no design-space scaling and a maximum width of 5000.
class StatusText : public Text {
public:
    bool Initialize(platform::Window* window, float screenWidth, float screenHeight, const Matrix& baseView);
    bool UpdateSentence(Sentence* sentence, const char* s, float x, float y, float red, float green,
                        float blue, DeviceContext* context, float glyphHeight);
};
