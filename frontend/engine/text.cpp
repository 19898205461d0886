/*
 * Text loads a font and keeps one sentence, a growable vertex buffer, with the current characters
 * in line_. Initialize or InitializeWithFont comes first: it stores the screen size and base view,
 * loads the font and creates the sentence. SetText and UpdateSentence copy the string, grow the
 * buffer when needed and rebuild every vertex in screen-centred coordinates. RenderSentence binds
 * that buffer and draws it with the font's texture, and Shutdown releases both.
 */
#include "frontend/engine/text.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "frontend/engine/font_shader.h"
#include "platform/message_box.h"

const FontFiles kFontFiles[2] = {
    {"../Components/Menu/General/zelkofontdata.txt", "../Components/Menu/General/zelkofont.dds"},
    {"../Components/Menu/General/zelkofont3data.txt", "../Components/Menu/General/zelkofont3.png"},
};

bool Text::Initialize(platform::Window* window, float screenWidth, float screenHeight, const Matrix& baseView,
                      uint32_t fontType)
{
    // Only types 0 and 1 index kFontFiles; a higher type fails with the same message as a failed
    // load.
    if (fontType > 1) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the font object.");
        return false;
    }
    return InitializeWithFont(window, screenWidth, screenHeight, baseView, kFontFiles[fontType]);
}

bool Text::InitializeWithFont(platform::Window* window, float screenWidth, float screenHeight,
                              const Matrix& baseView, const FontFiles& files)
{
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    baseView_ = baseView;
    // A later call replaces the previous font, and InitializeSentence replaces the sentence.
    font_ = std::make_unique<Font>(screenWidth, screenHeight);
    if (!font_->LoadFontData(files.data) || !font_->LoadTexture(files.texture) || !InitializeSentence()) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the font object.");
        return false;
    }
    return true;
}

bool Text::InitializeSentence()
{
    // The line is emptied and a fresh sentence starts with room for kFirstRoom characters.
    line_.Clear();
    sentence_ = std::make_unique<Sentence>();
    return sentence_->buffers.Create(sentence_->vertexCount, true);
}

void Text::Shutdown()
{
    if (font_) font_->Shutdown();
    font_.reset();
    if (sentence_) sentence_->buffers.Release();
    sentence_.reset();
}

bool Text::SetText(const char* s, DeviceContext* context, const float rgb[3], float x, float y, int maxWidth,
                   float glyphHeight, uint8_t scale)
{
    return UpdateSentence(sentence_.get(), s, x, y, rgb[0], rgb[1], rgb[2], context, maxWidth, glyphHeight,
                          scale);
}

bool Text::UpdateSentence(Sentence* sentence, const char* s, float x, float y, float red, float green,
                          float blue, DeviceContext* /*context*/, int maxWidth, float glyphHeight,
                          uint8_t scale)
{
    // A text whose font failed to load keeps its line and draws nothing.
    if (sentence == nullptr || !font_) return line_.Set(s);
    sentence->red = red;
    sentence->green = green;
    sentence->blue = blue;
    const size_t length = std::strlen(s);
    // A string longer than maxLength fails after the colour has changed, while the line and buffer
    // keep the previous text.
    if (length > static_cast<size_t>(sentence->maxLength) || !line_.Set(s)) return false;
    if (!MakeRoom(*sentence, static_cast<int>(length))) return false;
    // The whole buffer is rewritten, so slots past the line's characters stay zeroed vertices.
    std::vector<TexturedVertex> vertices(sentence->vertexCount, TexturedVertex{0, 0, 0, 0, 0});
    // x is shifted by half the screen width and y is flipped about half the height. With an 800 x
    // 600 screen, (0, 0) becomes (-400, 300).
    font_->BuildVertexArray(vertices.data(), line_.c_str(), x - screenWidth_ / 2, screenHeight_ / 2 - y,
                            glyphHeight, scale != 0, maxWidth);
    return sentence->buffers.Upload(vertices.data(), vertices.size() * sizeof(TexturedVertex));
}

bool Text::MakeRoom(Sentence& sentence, int length)
{
    // Room is counted in characters, at six vertices each.
    const int room = sentence.vertexCount / 6;
    if (length <= room) return true;
    // Growth at least doubles and is capped at maxLength. With room 16, a 20-character line grows
    // the room to 32 and a 40-character line to 40.
    const int grown = std::min(sentence.maxLength, std::max(length, 2 * room));
    // The index count follows the vertex count, and the buffer is created anew, since the caller
    // fills it at once.
    sentence.vertexCount = sentence.indexCount = grown * 6;
    return sentence.buffers.Create(sentence.vertexCount, true);
}

bool Text::RenderSentence(Sentence* sentence, DeviceContext* context, FontShader* shader, const Matrix& world,
                          const Matrix& ortho, const float extra[4])
{
    // A sentence or font that is missing draws nothing and still reports true, as does a shader
    // whose parameters were not set.
    if (sentence == nullptr || !font_) return true;
    sentence->buffers.Bind(context, Topology::TriangleList);
    const float colour[4] = {sentence->red, sentence->green, sentence->blue, 1.0f};
    if (shader->SetShaderParameters(world, baseView_, ortho, font_->GetTexture(), colour, extra))
        shader->RenderShader(context, sentence->indexCount);
    return true;
}
