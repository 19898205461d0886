/*
 * StatusText fixes two things Text leaves open. Initialize loads the status font, and
 * UpdateSentence always passes a maximum width of 5000 and scale 0, so the font builds vertices
 * without design-space scaling.
 */
#include "frontend/engine/status_text.h"

const FontFiles kStatusFontFiles = {"../Components/Menu/General/fontdata.txt",
                                    "../Components/Menu/General/font.dds"};

bool StatusText::Initialize(platform::Window* window, float screenWidth, float screenHeight,
                            const Matrix& baseView)
{
    return InitializeWithFont(window, screenWidth, screenHeight, baseView, kStatusFontFiles);
}

bool StatusText::UpdateSentence(Sentence* sentence, const char* s, float x, float y, float red, float green,
                                float blue, DeviceContext* context, float glyphHeight)
{
    return Text::UpdateSentence(sentence, s, x, y, red, green, blue, context, 5000, glyphHeight, 0);
}
